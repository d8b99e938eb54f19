#include "app/attention.h"

#include "pet/pet.h"
#include "runtime/qt/urgency.h"
#include "runtime/qt/view.h"

namespace zvrkotin::app {

void askForAttention(forms::qt::View& view, pet& main) {
  view.watch(main.problem, [&view, &main](forms::Prop what) {
    if (what != forms::Prop::visible || !main.problem.visible()) return;
    QWidget* window = view.window(main);
    if (window && (window->isMinimized() || !window->isActiveWindow())) {
      forms::qt::askForAttention(window);
    }
  });
}

}  // namespace zvrkotin::app

// An input of the player runs at a defined instant of the scheduler: after every tick due by
// then, and it is told with that instant, as the journal records it for an exact replay.
#include <QAction>
#include <QLineEdit>
#include <QtTest/QTest>
#include <optional>

#include "petview.h"

namespace {

struct Heard {
  std::int64_t instant;
  std::string input;
  std::optional<std::int64_t> nextDue;  // the scheduler's next tick as the input ran
};

// The pet's window and widgets, for the inputs of the table.
class PetInputs : public PetView {
 public:
  forms::qt::FormWindow& petWindow() { return window(); }
  QWidget* petWidget(const forms::Control& control) { return widget(control); }
  zvrkotin::pet& thePet() { return pet(); }
};

struct Input {
  const char* name;
  std::function<void(PetInputs&)> act;  // what the player does
  std::string told;                     // what the view tells of it
};

void PrintTo(const Input& input, std::ostream* out) {
  *out << input.name;
}

class InputInstant : public PetInputs, public ::testing::WithParamInterface<Input> {};

// Ticks fall due while the event loop is held up (a handler, a busy machine): the input still
// runs after each of them, at the instant the clock caught up to.
TEST_P(InputInstant, RunsAfterEveryTickDueByItsInstant) {
  forms::Scheduler& scheduler = game_.scheduler();
  std::vector<std::pair<std::int64_t, std::int64_t>> late;
  scheduler.setLateRunObserver(
      [&](std::int64_t wake, std::int64_t firstDue) { late.emplace_back(wake, firstDue); });
  std::vector<Heard> heard;
  view_->onInput = [&](std::int64_t instant, const std::string& input) {
    heard.push_back({instant, input, scheduler.nextDue()});
  };
  // The walking timers (70 and 100 ms) fall due meanwhile, and nothing runs them.
  const std::int64_t before = scheduler.now();
  const std::int64_t heldUntil = view_->clock().now() + 250;
  while (view_->clock().now() < heldUntil) {
  }
  ASSERT_EQ(scheduler.now(), before);

  GetParam().act(*this);

  ASSERT_FALSE(heard.empty()) << GetParam().name << " was not told";
  const Heard& input = heard.back();
  EXPECT_EQ(input.input, GetParam().told);
  EXPECT_GE(input.instant, heldUntil);
  ASSERT_TRUE(input.nextDue.has_value());
  EXPECT_GT(*input.nextDue, input.instant) << "a tick due by the input's instant had not run";
  // The catch-up ran its ticks late, and said so for the journal, at the input's instant.
  ASSERT_FALSE(late.empty());
  EXPECT_EQ(late.front().first, input.instant);
  EXPECT_LE(late.front().second, before + 100);
  scheduler.setLateRunObserver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputInstant,
    ::testing::Values(Input{"Click", [](PetInputs& t) { t.petWindow().click(t.thePet().Command1); },
                            "click pet.Command1"},
                      Input{"Typing",
                            [](PetInputs& t) {
                              auto* box = qobject_cast<QLineEdit*>(t.petWidget(t.thePet().ime1));
                              box->selectAll();
                              QTest::keyClick(box, Qt::Key_A);
                            },
                            "type pet.ime1 a"},
                      Input{"Password",
                            [](PetInputs& t) {
                              QTest::keyClicks(t.petWidget(t.thePet().passwd), "x");
                            },
                            "secret pet.passwd"},
                      Input{"CloseBox", [](PetInputs& t) { t.petWindow().close(); }, "close pet"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

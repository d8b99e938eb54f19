#include "runtime/qt/speech.h"

#include <QAccessible>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "runtime/application.h"
#include "runtime/qt/accessible.h"
#include "runtime/qt/metrics.h"
#include "runtime/qt/widgets.h"
#include "runtime/qt/window.h"

namespace forms::qt {

namespace {

bool isDecoration(const Control& control, const QWidget* widget) {
  switch (control.kind()) {
    case Kind::label:
    case Kind::button:
    case Kind::textBox:
      return false;
    case Kind::shape: {
      const auto* shape = dynamic_cast<const ShapeWidget*>(widget);
      return !shape || !shape->track();
    }
    case Kind::image: {
      const auto* image = dynamic_cast<const ImageWidget*>(widget);
      return !image || (!image->clickable() && control.speech.name.empty());
    }
    case Kind::line:
    case Kind::timer:
    case Kind::menu:
      break;
  }
  return true;
}

void notify(QWidget* widget, QAccessible::Event type) {
  QAccessibleEvent event(widget, type);
  QAccessible::updateAccessibility(&event);
}

// Sentences told together: each keeps its own closing mark, or gets a full stop.
QString joined(const QStringList& news) {
  QString text;
  for (const QString& sentence : news) {
    if (!text.isEmpty()) text += ' ';
    text += sentence;
    if (!sentence.endsWith('.') && !sentence.endsWith('!') && !sentence.endsWith('?')) text += '.';
  }
  return text;
}

}  // namespace

long wholePercent(const ShapeWidget& bar) {
  return std::lround(bar.percent());
}

int levelsAbove(const Control& bar, double percent) {
  const std::vector<double>& levels = bar.speech.levels;
  return int(std::count_if(levels.begin(), levels.end(),
                           [percent](double level) { return percent < level * 100; }));
}

Announcer::Announcer(QWidget* window, const QString& news)
    : QWidget(window), text_(new QLabel(news, this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  resize(0, 0);
  hide();
  // Made in a live window, it may have been given a plain interface while only its QWidget was
  // built; a screen reader must find a notification.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(this);
  if (face && face->role() != QAccessible::Notification) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  }
}

QString Announcer::news() const {
  return text_->text();
}

WindowSpeech::WindowSpeech(FormWindow& window)
    : window_(window), language_(form().app().language()) {
  for (const Control* control : form().controls()) {
    const QWidget* widget = window_.widget(*control);
    if (!widget || isDecoration(*control, widget)) continue;
    found_.insert(control, inWindow(*control));
    if (const auto* bar = dynamic_cast<const ShapeWidget*>(widget)) {
      percent_.insert(static_cast<const Shape*>(control), wholePercent(*bar));
      band_.insert(control, levelsAbove(*control, bar->percent()));
    }
    if (control->speech.expanded) expanded_.emplace_back(control, control->speech.expanded());
  }
  held_.assign(form().speech.conditions.size(), false);
}

WindowSpeech::~WindowSpeech() {
  qDeleteAll(news_);
}

Form& WindowSpeech::form() const {
  return *window_.form();
}

// Where the game has the control, which is where its widget is, unless it is a picture of a
// window that cannot be seen, which moves only when the window shows again.
bool WindowSpeech::inWindow(const Control& control) const {
  return shownWithin(control, window_.client()->size());
}

const std::vector<QWidget*>& WindowSpeech::found() const {
  if (!orderStale_) return order_;
  std::vector<const Control*> shown;
  for (const Control* control : form().controls()) {
    if (found_.value(control)) shown.push_back(control);
  }
  std::stable_sort(shown.begin(), shown.end(), [](const Control* a, const Control* b) {
    return a->top() != b->top() ? a->top() < b->top() : a->left() < b->left();
  });
  order_.clear();
  for (const Control* control : shown) order_.push_back(window_.widget(*control));
  orderStale_ = false;
  return order_;
}

// A control that comes into view or goes out of it enters or leaves the tree. Qt says itself
// when a control is shown or hidden; a control that moves into the window or out of it, or that
// the window's edge reaches, is told here.
void WindowSpeech::follow(const Control& control, bool moved) {
  auto it = found_.find(&control);
  if (it == found_.end()) return;
  const bool now = inWindow(control);
  if (now || it.value()) orderStale_ = true;  // it may also have moved within the reading order
  if (now == it.value()) return;
  it.value() = now;
  QWidget* widget = window_.widget(control);
  if (auto* bar = dynamic_cast<ShapeWidget*>(widget)) {
    percent_.insert(static_cast<const Shape*>(&control), wholePercent(*bar));
    band_.insert(&control, levelsAbove(control, bar->percent()));
  }
  if (now) {
    notify(widget, QAccessible::ObjectCreated);
    if (moved) notify(widget, QAccessible::ObjectShow);
  } else {
    if (moved) notify(widget, QAccessible::ObjectHide);
    notify(widget, QAccessible::ObjectDestroyed);
  }
}

// A bar in view that has levels tells its name and value when it has fallen below one of them by
// the end of an event, and says nothing in between (a refill, as at a newborn's birth, is no
// warning); one without tells its value when its whole percent changes. Out of view a
// bar says nothing.
void WindowSpeech::barMoved(const Shape& bar) {
  auto it = percent_.find(&bar);
  if (it == percent_.end() || !found_.value(&bar)) return;
  auto* widget = static_cast<ShapeWidget*>(window_.widget(bar));
  if (!bar.speech.levels.empty()) {
    if (std::find(moved_.begin(), moved_.end(), &bar) == moved_.end()) moved_.push_back(&bar);
    return;
  }
  const long percent = wholePercent(*widget);
  if (percent == it.value()) return;
  it.value() = percent;
  QAccessibleValueChangeEvent event(widget, double(percent));
  QAccessible::updateAccessibility(&event);
}

void WindowSpeech::controlChanged(Control& control, Prop what) {
  if (what == Prop::visible || what == Prop::geometry) follow(control, what == Prop::geometry);
  if (what == Prop::geometry && control.kind() == Kind::shape) {
    barMoved(static_cast<const Shape&>(control));
  }
  // A label changed while its window loads or stays hidden has no news in it.
  if (what == Prop::caption && control.speech.told == Told::onChange && form().visible() &&
      std::find(changed_.begin(), changed_.end(), &control) == changed_.end()) {
    changed_.push_back(static_cast<const Label*>(&control));
  }
}

void WindowSpeech::windowResized() {
  for (auto it = found_.cbegin(); it != found_.cend(); ++it) follow(*it.key(), true);
}

// What a told label says now: its caption in its sentence, or nothing for a hidden label or a
// number it is not told at.
QString WindowSpeech::told(const Label& label) const {
  if (!label.visible()) return {};
  QString caption = QString::fromStdString(label.caption());
  const std::vector<int>& at = label.speech.toldAt;
  if (!at.empty()) {
    bool isNumber = false;
    const int number = caption.toInt(&isNumber);
    if (!isNumber || std::find(at.begin(), at.end(), number) == at.end()) return {};
  }
  if (label.speech.name.empty()) return caption;
  return QString::fromStdString(label.speech.name.in(language_)).replace("{}", caption);
}

void WindowSpeech::tellLanguage() {
  const Language now = form().app().language();
  if (now == language_) return;
  language_ = now;
  for (auto it = found_.cbegin(); it != found_.cend(); ++it) {
    if (!it.key()->speech.name.empty()) notify(window_.widget(*it.key()), QAccessible::NameChanged);
  }
}

void WindowSpeech::tellStates() {
  for (auto& [control, told] : expanded_) {
    const bool now = control->speech.expanded();
    if (now == told) continue;
    told = now;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(window_.widget(*control), changed);
    QAccessible::updateAccessibility(&event);
  }
}

// A bar's need and value, as the player reads them in the panel: "Nahranjen: 30%".
QString WindowSpeech::barNews(const Shape& bar) const {
  const auto* widget = static_cast<const ShapeWidget*>(window_.widget(bar));
  const Label* label = labelOf(bar);
  const QString name = label ? QString::fromStdString(label->caption()) : QString();
  return QString("%1 %2%").arg(name).arg(wholePercent(*widget));
}

void WindowSpeech::eventEnded() {
  tellLanguage();
  tellStates();
  QStringList news;
  auto add = [&news](const QString& text) {
    if (!text.isEmpty() && !news.contains(text)) news << text;
  };
  auto say = [this, &add](const Words& words) { add(QString::fromStdString(words.in(language_))); };
  const bool shown = form().visible();
  if (shown) {
    for (const Label* label : changed_) add(told(*label));
    if (clicked_) {
      for (const Control* control : form().controls()) {
        if (control->kind() == Kind::label && control->speech.told == Told::afterClick) {
          add(told(*static_cast<const Label*>(control)));
        }
      }
    }
    if (clickedControl_) say(clickedControl_->speech.clicked);
  }
  changed_.clear();
  clicked_ = false;
  clickedControl_ = nullptr;
  // A condition is told when it begins or ends; one that changed while the window was hidden is
  // not news.
  const std::vector<FormSpeech::Condition>& conditions = form().speech.conditions;
  for (size_t i = 0; i < conditions.size(); ++i) {
    const FormSpeech::Condition& condition = conditions[i];
    const bool holds = condition.holds();
    if (shown && holds && !held_[i]) say(condition.begins());
    if (shown && !holds && held_[i] && condition.ends) say(condition.ends());
    held_[i] = holds;
  }
  for (const Shape* bar : moved_) {
    const auto* widget = static_cast<const ShapeWidget*>(window_.widget(*bar));
    const int band = levelsAbove(*bar, widget->percent());
    if (shown && found_.value(bar) && band > band_.value(bar)) add(barNews(*bar));
    band_.insert(bar, band);
  }
  moved_.clear();
  if (news.isEmpty()) return;
  announce(joined(news));
}

void WindowSpeech::announce(const QString& news) {
  // Most windows never have news; a window with news keeps the last few for a reader that lags.
  constexpr size_t kept = 8;
  if (news_.size() == kept) {
    delete news_.front();
    news_.pop_front();
  }
  news_.push_back(new Announcer(&window_, news));
  news_.back()->show();
}

bool WindowSpeech::tellSummary() {
  const std::function<Words()>& summary = form().speech.summary;
  if (!summary || !form().visible()) return false;
  announce(QString::fromStdString(summary().in(language_)));
  return true;
}

}  // namespace forms::qt

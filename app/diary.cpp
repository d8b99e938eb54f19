/*
 * Shows the pet's life in a dialog, as a chart and as a summary a screen reader can speak. The
 * journal file is read anew by refresh when the dialog is built, each minute after, and at each
 * later request from the menu. LifeChart turns it into samples and events, which the painted Chart
 * and summary both read through the shared chart_ field. Chart paints a small image scaled up
 * sharp, then numbers the events above it. Summary lists each need's lowest and current
 * percentage, then the events with their clock times.
 */
#include "app/diary.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "game/game.h"
#include "runtime/qt/view.h"
#include "runtime/qt/window.h"

namespace zvrkotin {

namespace {

// The chart's art, in its own pixels, each drawn as a square of two logical pixels.
constexpr int artWidth = 200;
constexpr int artHeight = 64;
// Each art pixel becomes a 2 by 2 square of widget pixels, so the chart widget is 400 by 144: 200
// wide, and 64 plus the 8-pixel top margin high.
constexpr int artPixel = 2;
constexpr int marginTop = 8;  // room for the events' numbers above the plot

// The need bars' colours would all be the same light blue: each need has a colour of its own,
// bright on the scene's black.
const QColor needColours[LifeChart::needCount] = {QColor(255, 176, 48), QColor(255, 255, 64),
                                                  QColor(64, 208, 255), QColor(96, 232, 96),
                                                  QColor(255, 112, 208)};
const QColor frameColour(192, 192, 192);  // the scene's frame
const QColor eventColour(128, 128, 255);  // the game's light blue

struct Words {
  const char* needs[LifeChart::needCount];
  const char* title;
  const char* lowest;
  const char* now;
  const char* events;
  const char* noEvents;
  const char* noSamples;
};
// Both word sets list the needs in the same order as needColours, index for index.
constexpr Words serbian{{"Nahranjen", "Srecan", "Higijena", "Zdravlje", "Disciplina"},
                        "Dnevnik",
                        "najmanje",
                        "sada",
                        "Dogadjaji",
                        "Nema dogadjaja.",
                        "Dnevnik jos nema merenja: prvo stize posle minut igre."};
constexpr Words english{{"Fed", "Happy", "Hygiene", "Health", "Discipline"},
                        "Diary",
                        "lowest",
                        "now",
                        "Events",
                        "No events.",
                        "The diary has no readings yet: the first comes after a minute of play."};

QString eventText(const std::string& what, bool inEnglish) {
  struct Name {
    const char* key;
    const char* serbian;
    const char* english;
  };
  static const Name names[] = {
      {"named", "dobio ime", "named"},       {"fed", "nahranjen", "fed"},
      {"played", "igrao se", "played"},      {"bathed", "okupan", "bathed"},
      {"asleep", "zaspao", "fell asleep"},   {"awake", "probudio se", "woke up"},
      {"treated", "lecen", "treated"},       {"disciplined", "disciplinovan", "taught"},
      {"stroked", "pomazen", "stroked"},     {"ill", "razboleo se", "fell ill"},
      {"birthday", "rodjendan", "birthday"}, {"died", "uginuo", "died"},
      {"reset", "resetovan", "reset"}};
  // The key is the first word, and the rest keeps its leading space, so an entry "ill x" becomes
  // "razboleo se x" in Serbian. A key not in the table comes back as written.
  const std::string key = what.substr(0, what.find(' '));
  const std::string rest = what.size() > key.size() ? what.substr(key.size()) : "";
  for (const Name& name : names) {
    if (key == name.key)
      return QString::fromUtf8(inEnglish ? name.english : name.serbian) +
             QString::fromStdString(rest);
  }
  return QString::fromStdString(what);
}

QString clockText(std::int64_t ms) {
  // Whole minutes shown as hours:minutes, with seconds dropped: 3,900,000 ms is 65 minutes, shown
  // as "1:05".
  const std::int64_t minutes = ms / 60000;
  return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

int percent(float bar) {
  // A bar at half of fullNeed gives 50, rounded to the nearest whole percent.
  return static_cast<int>(std::lround(bar * 100 / LifeChart::fullNeed));
}

}  // namespace

// The plot: a pixel-art image of the needs' lines and the events' marks, enlarged sharp at any
// scale, and the events' numbers above it in the game's font.
class Diary::Chart : public QWidget {
 public:
  explicit Chart(const LifeChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
    setFixedSize(artWidth * artPixel, (artHeight + marginTop) * artPixel);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage art = drawArt();
    const QRect plot(0, marginTop * artPixel, artWidth * artPixel, artHeight * artPixel);
    painter.drawImage(plot, art);  // nearest neighbour, as the game's pictures (widgets.cpp)
    // Each event's number over its mark, where it has room; the list below names them all.
    painter.setPen(eventColour);
    // Labels are placed from left to right, and a label that would overlap the previous one is
    // skipped; the clamp keeps each label inside the widget at the edges.
    int freeFrom = 0;
    for (std::size_t i = 0; i < chart_.events.size(); ++i) {
      const QString number = QString::number(i + 1);
      const int width = painter.fontMetrics().horizontalAdvance(number) + 2;
      const int centre = xOf(chart_.events[i].at) * artPixel + artPixel / 2;
      const int left = std::clamp(centre - width / 2, 0, this->width() - width);
      if (left < freeFrom) continue;
      painter.drawText(QRect(left, 0, width, marginTop * artPixel), Qt::AlignCenter, number);
      freeFrom = left + width + 2;
    }
  }

 private:
  // Inside the frame, as yOf is: an event at the first minute would otherwise dot the frame.
  int xOf(std::int64_t at) const {
    // A zero length counts as one so that the division stays defined. x runs from 1 at the start
    // to artWidth - 2 at the full length; for example, 500 of 1000 gives 1 + 197 * 500 / 1000 =
    // 99.
    const std::int64_t span = std::max<std::int64_t>(chart_.length, 1);
    return 1 + static_cast<int>(at * (artWidth - 3) / span);
  }
  static int yOf(float need) {
    const float clamped = std::clamp(need, 0.0f, LifeChart::fullNeed);
    // A full need lands on row 1 and an empty one on row artHeight - 1 = 63; values outside
    // 0..fullNeed are clamped first.
    return static_cast<int>(std::lround((artHeight - 2) * (1 - clamped / LifeChart::fullNeed))) + 1;
  }

  QImage drawArt() const {
    QImage art(artWidth, artHeight, QImage::Format_RGB32);
    art.fill(Qt::black);
    QPainter painter(&art);
    // With antialiasing off, every line stays in whole pixels of a single colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(frameColour);
    painter.drawRect(0, 0, artWidth - 1, artHeight - 1);
    // Events: a dotted line from top to bottom.
    for (const LifeChart::Event& event : chart_.events) {
      const int x = xOf(event.at);
      // Only every other row is set, which makes the dots; the needs are drawn afterwards and
      // cover these dots where they cross.
      for (int y = 1; y < artHeight - 1; y += 2) art.setPixelColor(x, y, eventColour);
    }
    // Each need: a line of whole art pixels from sample to sample.
    for (std::size_t need = 0; need < LifeChart::needCount; ++need) {
      painter.setPen(needColours[need]);
      const auto& samples = chart_.samples;
      for (std::size_t i = 0; i < samples.size(); ++i) {
        const QPoint here(xOf(samples[i].at), yOf(samples[i].needs[need]));
        // The first sample is drawn as a point, so a chart with a single sample still shows each
        // need.
        if (i == 0) {
          painter.drawPoint(here);
        } else {
          painter.drawLine(QPoint(xOf(samples[i - 1].at), yOf(samples[i - 1].needs[need])), here);
        }
      }
    }
    return art;
  }

  const LifeChart& chart_;
};

Diary::Diary(QWidget* owner, Game& game, QString journal)
    : QWidget(owner, Qt::Dialog), game_(game), journal_(std::move(journal)) {
  // Closing deletes the dialog; offerDiary's QPointer then turns null, and the next request builds
  // a new dialog.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("diary"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  drawing_ = new Chart(chart_, this);
  legend_ = new QLabel(this);
  legend_->setTextFormat(Qt::RichText);
  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  summary_->setFixedWidth(drawing_->width());
  summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  // The summary is focusable and selectable, so keyboard and screen-reader users can reach and
  // read its text.
  summary_->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(drawing_);
  layout->addWidget(legend_);
  layout->addWidget(summary_);
  // Escape closes the diary, as it closes the game's other windows.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  minutes_ = new QTimer(this);
  // A refresh each minute picks up the journal's newer readings and the needs' current values
  // while the dialog stays open.
  minutes_->setInterval(60 * 1000);
  connect(minutes_, &QTimer::timeout, this, [this] { refresh(); });
  minutes_->start();
  refresh();
}

void Diary::refresh() {
  QFile file(journal_);
  std::string content;
  // A journal that cannot be opened leaves the content empty, and that empty text is what gets
  // parsed.
  if (file.open(QIODevice::ReadOnly)) content = file.readAll().toStdString();
  chart_ = LifeChart::fromJournal(parseJournal(content));
  const Words& words = game_.language() == forms::Language::english ? english : serbian;
  setWindowTitle(QString::fromUtf8(words.title));
  QString legend;
  for (std::size_t need = 0; need < LifeChart::needCount; ++need) {
    legend += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2 &nbsp;")
                  .arg(needColours[need].name(), QString::fromUtf8(words.needs[need]));
  }
  legend_->setText(legend);
  // The five placeholders match the five needs of needCount.
  legend_->setAccessibleName(
      QStringLiteral("%1, %2, %3, %4, %5")
          .arg(words.needs[0], words.needs[1], words.needs[2], words.needs[3], words.needs[4]));
  summary_->setText(summary());
  drawing_->setAccessibleName(QString::fromUtf8(words.title));
  drawing_->setAccessibleDescription(summary());
  drawing_->update();
}

QString Diary::summary() const {
  const bool inEnglish = game_.language() == forms::Language::english;
  const Words& words = inEnglish ? english : serbian;
  const std::array<float, 5> bars = game_.needs();
  QStringList lines;
  if (chart_.samples.empty()) lines << QString::fromUtf8(words.noSamples);
  for (std::size_t need = 0; need < LifeChart::needCount; ++need) {
    const float now = bars[need];
    // The current value can be below every journal sample, since the journal is written only each
    // minute, so it joins the minimum.
    const float lowest = std::min(chart_.lowest(need), now);
    lines << QStringLiteral("%1: %2 %3 %, %4 %5 %.")
                 .arg(words.needs[need], words.lowest)
                 .arg(percent(lowest))
                 .arg(words.now)
                 .arg(percent(now));
  }
  if (chart_.events.empty()) {
    lines << QString::fromUtf8(words.noEvents);
  } else {
    QStringList events;
    for (std::size_t i = 0; i < chart_.events.size(); ++i) {
      events << QStringLiteral("%1. %2 %3")
                    .arg(i + 1)
                    .arg(clockText(chart_.events[i].at),
                         eventText(chart_.events[i].what, inEnglish));
    }
    lines << QString::fromUtf8(words.events) + QStringLiteral(": ") +
                 events.join(QStringLiteral("; ")) + QStringLiteral(".");
  }
  return lines.join(QLatin1Char('\n'));
}

void offerDiary(Game& game, forms::qt::View& view, const QString& journal) {
  // The lambda owns the QPointer and the journal path, and being mutable lets it keep the dialog
  // between calls; the captured game and view must outlive it.
  game.onDiaryWanted = [&game, &view, journal, diary = QPointer<Diary>()]() mutable {
    if (!diary) {
      forms::Form* main = game.form("pet", false);
      // The dialog is owned by the pet window when that form exists, and is otherwise a top-level
      // dialog.
      diary = new Diary(main ? view.window(*main) : nullptr, game, journal);
    } else {
      diary->refresh();
    }
    diary->show();
    diary->raise();
    diary->activateWindow();
  };
}

}  // namespace zvrkotin

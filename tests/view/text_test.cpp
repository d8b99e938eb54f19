#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <cmath>

#include "basket/basket.h"
#include "petview.h"
#include "runtime/qt/textfit.h"
#include "windows/about.h"
#include "windows/freset.h"
#include "windows/pomoc.h"
#include "windows/pozadina.h"
#include "windows/rip.h"

// Every text of every window lies whole in its control, as drawn on the screen at the scale the
// tests run at (ctest runs them at 1x, 1.25x, 1.5x, 2x and 3x). Each text is drawn the way its
// widget draws it, but without the clip, and any ink that the clip would cut off is a fault.
namespace {

// The pixels of TEXT, drawn in ROOM with FLAGS at the screen's scale, that lie outside ROOM and
// are dark enough to be seen.
int inkOutside(const QFont& font, const QString& text, const QSize& room, int flags, qreal scale) {
  const int margin = 40;
  QImage image((room + QSize(2 * margin, 2 * margin)) * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(QPointF(margin, margin), room), flags | Qt::TextDontClip, text);
  painter.end();
  const QRect inside(QPoint(std::floor(margin * scale), std::floor(margin * scale)),
                     QPoint(std::ceil((margin + room.width()) * scale) - 1,
                            std::ceil((margin + room.height()) * scale) - 1));
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!inside.contains(x, y) && qAlpha(image.pixel(x, y)) >= 96) ++outside;
    }
  }
  return outside;
}

// A text as its widget draws it: the font, the text, the room and the layout flags.
struct Drawn {
  QFont font;
  QString text;
  QSize room;
  int flags;
};

Drawn drawn(const QLabel& label) {
  return {label.font(), label.text(), label.contentsRect().size(),
          int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0)};
}

Drawn drawn(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect room =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  return {button.font(), button.text(), room.size(), Qt::AlignCenter | Qt::TextShowMnemonic};
}

class TextView : public PetView {
 protected:
  void openEveryWindow() {
    change([&] {
      game_.rip().razlog.setCaption(
          "Zvrkotin by Vedun je pobegao od kuce. Poslednji put kada ste ga videli imao je 12.35 "
          "god.");
      game_.freset();
      game_.pozadina();
      game_.pomoc();
      game_.about();
      game_.basket();
    });
  }
  // Every label and button of every loaded window that does not lie whole in its control.
  void expectEveryTextWhole(const std::string& when) {
    for (forms::Form* form :
         {static_cast<forms::Form*>(&pet()), static_cast<forms::Form*>(&game_.rip()),
          static_cast<forms::Form*>(&game_.freset()), static_cast<forms::Form*>(&game_.pozadina()),
          static_cast<forms::Form*>(&game_.pomoc()), static_cast<forms::Form*>(&game_.about()),
          static_cast<forms::Form*>(&game_.basket())}) {
      forms::qt::FormWindow* window = view_->window(*form);
      const qreal scale = window->devicePixelRatioF();
      for (QWidget* widget : window->client()->findChildren<QWidget*>()) {
        Drawn text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
          text = drawn(*label);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
          text = drawn(*button);
        } else {
          continue;
        }
        EXPECT_EQ(inkOutside(text.font, text.text, text.room, text.flags, scale), 0)
            << when << ": " << widget->objectName().toStdString() << " \""
            << text.text.toStdString() << "\" at " << scale << "x in " << text.font.pixelSize()
            << " px, stretch " << text.font.stretch();
      }
    }
  }
};

TEST_F(TextView, EveryTextOfEveryWindowLiesWholeInItsControl) {
  openEveryWindow();
  expectEveryTextWhole("Serbian");
  change([&] {
    game_.freset().Label1.setCaption("Uneli ste pogresnu sifru...");
    pet().budjenjeza.setVisible(true);
  });
  expectEveryTextWhole("Serbian, wrong password");
  change([&] {
    pet().jezik_Click();
    game_.freset().Label1.setCaption("Wrong password...");
  });
  expectEveryTextWhole("English");
}

// A number too long for its label ends after its last whole character: the next one would be cut.
TEST_F(TextView, APercentageEndsAfterItsLastWholeCharacter) {
  const qreal scale = window().devicePixelRatioF();
  change([&] { pet().setHeight(zvrkotin::pet::tallHeight); });  // the need panel in sight
  for (const char* number : {"100", "99.78214", "84,74946", "5.010893", "0.2178649", "12"}) {
    change([&] { pet().gladproc.setCaption(number); });
    const auto* label = widget<QLabel>(pet().gladproc);
    const QString caption = number;
    Drawn text = drawn(*label);
    ASSERT_TRUE(caption.startsWith(text.text)) << number;
    EXPECT_GE(text.text.size(), std::min<qsizetype>(caption.size(), 3)) << number;
    EXPECT_EQ(inkOutside(text.font, text.text, text.room, text.flags, scale), 0) << number;
    if (text.text.size() < caption.size()) {
      const QString longer = caption.left(text.text.size() + 1);
      EXPECT_GT(inkOutside(text.font, longer, text.room, text.flags, scale), 0)
          << number << ": \"" << longer.toStdString() << "\" would fit at " << scale << "x";
    }
  }
}

}  // namespace

// A caption of one line is judged by measuring it alone. The narrowest room it is said to fit
// holds all its ink, also where a glyph reaches past its advance (the hook of a "j", the arm of
// an "f"); a room a pixel lower than the line never fits, nor does a "j" that starts at the left
// edge, whose hook would cross it.
TEST(TextFit, TheNarrowestRoomAOneLineCaptionFitsHoldsItsInk) {
  const qreal scale = qApp->primaryScreen()->devicePixelRatio();
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int height = int(std::ceil(QFontMetricsF(bold).height()));
  const struct {
    QString text;
    int align;
  } cases[] = {{"Nahrani", Qt::AlignLeft}, {"Nahrani", Qt::AlignHCenter},
               {"jaje", Qt::AlignHCenter}, {"jaje", Qt::AlignRight},
               {"Staff", Qt::AlignLeft},   {"Staff", Qt::AlignRight},
               {"W", Qt::AlignHCenter},    {"Ime ljubimca i sifra:", Qt::AlignRight}};
  for (const auto& c : cases) {
    const int flags = c.align | Qt::TextWordWrap;
    const std::string where = c.text.toStdString() + " aligned " + std::to_string(c.align);
    int width = 1;
    while (width < 400 && !forms::qt::fitsWhole(bold, c.text, {width, height}, flags)) ++width;
    ASSERT_LT(width, 400) << where;
    EXPECT_EQ(inkOutside(bold, c.text, {width, height}, flags, scale), 0) << where;
    EXPECT_LE(width, std::ceil(QFontMetricsF(bold).horizontalAdvance(c.text)) + 3) << where;
    EXPECT_FALSE(forms::qt::fitsWhole(bold, c.text, {width + 20, height - 1}, flags)) << where;
  }
  EXPECT_FALSE(forms::qt::fitsWhole(bold, "jaje", {400, height}, Qt::AlignLeft | Qt::TextWordWrap));
}

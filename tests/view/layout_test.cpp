#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "petview.h"
#include "runtime/qt/metrics.h"
#include "runtime/qt/widgets.h"

namespace {

using forms::Control;
using forms::Kind;

TEST_F(PetView, TheClientAreaIsTheOuterSizeLessTheClassicFrame) {
  struct Case {
    float height;
    int clientHeight;
  };
  for (const Case& c : {Case{3500, 189}, Case{6600, 396}, Case{6700, 403}}) {
    change([&] { pet().setHeight(c.height); });
    EXPECT_EQ(window().client()->size(), QSize(233, c.clientHeight)) << c.height;
    EXPECT_EQ(window().size(), QSize(233, c.clientHeight + 19)) << c.height;
    EXPECT_EQ(window().menuBar()->geometry(), QRect(0, 0, 233, 19));
    EXPECT_EQ(window().client()->y(), 19);
  }
}

TEST_F(PetView, NothingOfThePictureStoreCanBeSeenInEitherHeight) {
  window().show();
  for (float height : {3500.0f, 6600.0f}) {
    change([&] { pet().setHeight(height); });
    int stored = 0;
    for (Control* control : pet().controls()) {
      if (control->kind() == Kind::timer || control->kind() == Kind::menu) continue;
      if (control->left() < 3585) continue;
      ++stored;
      EXPECT_TRUE(widget(*control)->visibleRegion().isEmpty()) << control->path() << " " << height;
    }
    EXPECT_GT(stored, 20);
  }
  // The need panel is part of the tall window only.
  EXPECT_FALSE(widget(pet().glad)->visibleRegion().isEmpty());
  change([&] { pet().setHeight(3500); });
  EXPECT_TRUE(widget(pet().glad)->visibleRegion().isEmpty());
}

// Qt walks every widget it shows at every repaint of the window. A picture outside the client area
// (the picture store, the bed frames that take turns there while the pet sleeps, the need panel's
// warning while the panel is closed) is shown to Qt only once it comes into the area.
TEST_F(PetView, OnlyThePicturesInTheWindowAreShownToQt) {
  window().show();
  const QRect area = window().client()->rect();
  const auto shownOutside = [&] {
    std::string names;
    for (Control* control : pet().controls()) {
      if (control->kind() == Kind::image && !widget(*control)->isHidden() &&
          !forms::qt::pixelRect(control->rect()).intersects(area)) {
        names += control->name() + " ";
      }
    }
    return names;
  };
  EXPECT_EQ(shownOutside(), "");
  for (bool first : {true, false, true}) {
    change([&] {
      pet().krevet1.setVisible(first);
      pet().krevet2.setVisible(!first);
    });
  }
  EXPECT_EQ(shownOutside(), "");
  // Brought into the window, a stored picture shows where it belongs.
  change([&] {
    pet().hod1.setLeft(600);
    pet().hod1.setTop(600);
  });
  EXPECT_TRUE(widget(pet().hod1)->isVisible());
  EXPECT_EQ(widget(pet().hod1)->geometry(), forms::qt::pixelRect(pet().hod1.rect()));
  // The warning shows as the panel opens, unless the game has hidden it meanwhile.
  for (bool shown : {true, false}) {
    change([&] {
      pet().setHeight(3500);
      pet().warn.setVisible(shown);
    });
    change([&] { pet().setHeight(6600); });
    EXPECT_EQ(widget(pet().warn)->isVisible(), shown);
    EXPECT_EQ(widget(pet().warn)->geometry(), forms::qt::pixelRect(pet().warn.rect()));
  }
}

TEST_F(PetView, EveryCaptionFitsItsControlInTheShippedFont) {
  EXPECT_EQ(QFontInfo(widget(pet().Command5)->font()).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(widget(pet().Command5)->font()).pixelSize(), 11);
  for (Control* control : pet().controls()) {
    QString caption;
    int room = 0;
    if (auto* label = widget<QLabel>(*control)) {
      caption = label->text();
      room = label->width();
    } else if (auto* button = widget<QPushButton>(*control)) {
      caption = button->text();
      room = button->width() - 4;  // the button's frame
    } else {
      continue;
    }
    EXPECT_LE(widget(*control)->fontMetrics().horizontalAdvance(caption), room)
        << control->path() << " \"" << caption.toStdString() << "\"";
  }
}

// What the player sees of each widget, to find which ones a model change touched.
std::map<const QWidget*, QString> looks(const QWidget* client) {
  std::map<const QWidget*, QString> result;
  for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QString look = QString("%1 %2 %3 %4 %5 %6")
                       .arg(w->geometry().x())
                       .arg(w->geometry().y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(w->isVisibleTo(client))
                       .arg(w->isEnabled());
    if (auto* label = qobject_cast<const QLabel*>(w)) look += label->text();
    if (auto* button = qobject_cast<const QPushButton*>(w)) look += button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) look += edit->text();
    if (auto* image = dynamic_cast<const forms::qt::ImageWidget*>(w)) {
      look += QString::number(image->pixmap().cacheKey());
    }
    result[w] = look;
  }
  return result;
}

TEST_F(PetView, AModelChangeUpdatesExactlyItsWidget) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const Control& control;
    QString expected;  // the widget's new look
  };
  zvrkotin::pet& p = pet();
  change([&] { p.setHeight(zvrkotin::pet::tallHeight); });  // the need panel in sight
  const Case cases[] = {
      {"a bar's width", [&] { p.glad.setWidth(1000); }, p.glad, "72 200 67 17 1 1"},
      {"a percentage", [&] { p.srecaproc.setCaption("43.5"); }, p.srecaproc,
       "128 224 22 17 1 143.5"},
      {"an age row label", [&] { p.Label1[2].setCaption("Health:"); }, p.Label1[2],
       "8 272 57 17 1 1Health:"},
      {"a button's state", [&] { p.Command1.setEnabled(false); }, p.Command1,
       "8 16 49 17 1 0Nahrani"},
      {"a label's visibility", [&] { p.ime.setVisible(false); }, p.ime,
       "64 56 97 19 0 1Ime ljubimca i sifra:"},
      {"a text", [&] { p.ime1.setText("Zeka"); }, p.ime1, "64 72 97 19 1 1Zeka"},
      {"the pet's place", [&] { p.Image1.setLeft(1500); }, p.Image1, ""},
      {"a picture", [&] { p.drvo.setPicture(p.drvo3.picture()); }, p.drvo, ""},
  };
  for (const Case& c : cases) {
    const auto before = looks(window().client());
    change(c.change);
    const auto after = looks(window().client());
    const QWidget* changed = widget(c.control);
    for (const auto& [w, look] : after) {
      if (w == changed) {
        EXPECT_NE(look, before.at(w)) << c.what;
        if (!c.expected.isEmpty()) {
          EXPECT_EQ(look, c.expected) << c.what;
        }
      } else {
        EXPECT_EQ(look, before.at(w)) << c.what << ": " << w->objectName().toStdString();
      }
    }
  }
}

// A caption is fitted to its label, and a bar takes its width, when it can be seen: one changed
// below the short window shows, fitted, as the panel opens, and one changed while hidden as the
// label shows.
TEST_F(PetView, AChangeOutOfSightShowsWhenItComesIntoSight) {
  zvrkotin::pet& p = pet();
  change([&] {
    p.srecaproc.setCaption("43.5");
    p.glad.setWidth(1000);
    p.ime.setVisible(false);
    p.ime.setCaption("Ime:");
  });
  change([&] { p.setHeight(zvrkotin::pet::tallHeight); });
  EXPECT_EQ(widget<QLabel>(p.srecaproc)->text(), "43.5");
  EXPECT_EQ(widget(p.glad)->geometry(), forms::qt::pixelRect(p.glad.rect()));
  change([&] { p.ime.setVisible(true); });
  EXPECT_EQ(widget<QLabel>(p.ime)->text(), "Ime:");
  // At a fractional width the number ends after its last whole character.
  change([&] {
    p.setHeight(3500);
    p.srecaproc.setCaption("84.74946");
  });
  change([&] { p.setHeight(zvrkotin::pet::tallHeight); });
  EXPECT_TRUE(QString("84.74946").startsWith(widget<QLabel>(p.srecaproc)->text()));
  EXPECT_LT(widget<QLabel>(p.srecaproc)->text().size(), 8);
}

// Only a change that nothing shows waits: a button moved out of the window leaves it at once.
TEST_F(PetView, AControlMovedOutOfSightLeavesAtOnce) {
  zvrkotin::pet& p = pet();
  change([&] { p.Command1.setTop(p.height() + 1000); });
  EXPECT_EQ(widget(p.Command1)->geometry(), forms::qt::pixelRect(p.Command1.rect()));
  EXPECT_FALSE(widget(p.Command1)->geometry().intersects(window().client()->rect()));
}

TEST_F(PetView, ZOrderMovesAControlInFrontOfOrBehindTheOthers) {
  window().show();
  QWidget* sprite = widget(pet().Image1);
  const QPoint centre = sprite->geometry().center();
  ASSERT_EQ(window().client()->childAt(centre), sprite);
  change([&] { pet().Image1.zOrder(1); });
  EXPECT_EQ(window().client()->childAt(centre), widget(pet().poz));
  change([&] { pet().Image1.zOrder(0); });
  EXPECT_EQ(window().client()->childAt(centre), sprite);
}

TEST_F(PetView, TheMenuBarFollowsTheMenuItems) {
  QMenuBar* bar = window().menuBar();
  QStringList entries;
  for (QAction* action : bar->actions()) entries << action->text();
  EXPECT_EQ(entries, QStringList({"&Meni", "&Opcije", "&Pomoc", "&English"}));
  // An entry without items is a command on the bar itself.
  EXPECT_EQ(window().action(pet().jezik)->menu(), nullptr);
  EXPECT_EQ(window().action(pet().meni)->menu()->actions(),
            QList<QAction*>({window().action(pet().zatvori), window().action(pet().reset)}));
  change([&] {
    pet().use.setCaption("Help");
    pet().stan.setEnabled(false);
  });
  EXPECT_EQ(window().action(pet().use)->text(), "&Help");
  EXPECT_FALSE(window().action(pet().stan)->isEnabled());
}

TEST_F(PetView, TheWindowShowsTheCaptionAndIconOfTheModel) {
  change([&] { pet().setCaption("Zeka"); });
  EXPECT_EQ(window().windowTitle(), "Zeka");
  EXPECT_EQ(window().accessibleName(), "Zeka");
  QCoreApplication::processEvents();  // the icon follows as soon as the event loop runs
  EXPECT_FALSE(window().windowIcon().isNull());
  EXPECT_EQ(widget(pet().Command5)->accessibleName(), "Disciplina");
}

}  // namespace

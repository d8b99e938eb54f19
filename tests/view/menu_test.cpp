#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QtTest/QTest>

#include "petview.h"
#include "runtime/qt/menus.h"

namespace {

TEST(AccessKeys, EachCaptionGetsALetterNoEarlierSiblingHasTaken) {
  struct Case {
    QStringList captions;
    QStringList shown;
  };
  const Case cases[] = {
      {{"Meni", "Opcije", "Pomoc", "English"}, {"&Meni", "&Opcije", "&Pomoc", "&English"}},
      {{"Koriscenje", "O Autoru"}, {"&Koriscenje", "&O Autoru"}},
      // A first letter already taken: the next word's, then any letter.
      {{"Odabir", "Opcije stanista"}, {"&Odabir", "Opcije &stanista"}},
      {{"Exit", "Extra"}, {"&Exit", "E&xtra"}},
      // Keys are letters whatever their case; blanks and signs take none.
      {{"meni", "Meni"}, {"&meni", "M&eni"}},
      {{"? !", "A"}, {"? !", "&A"}},
      // An "&" of the caption shows as itself.
      {{"Rock & Roll", "R&B"}, {"&Rock && Roll", "R&&&B"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::qt::withAccessKeys(c.captions), c.shown) << c.captions.join('|').toStdString();
  }
}

// The menus in English have keys of their own, and the game's captions stay as they are.
TEST_F(PetView, TheMenusShowAccessKeysInBothLanguagesAndTheCaptionsStay) {
  auto shown = [&](std::initializer_list<const forms::MenuItem*> items) {
    QStringList texts;
    for (const forms::MenuItem* item : items) texts << window().action(*item)->text();
    return texts;
  };
  zvrkotin::pet& p = pet();
  EXPECT_EQ(shown({&p.meni, &p.opt, &p.help, &p.jezik}),
            QStringList({"&Meni", "&Opcije", "&Pomoc", "&English"}));
  EXPECT_EQ(shown({&p.zatvori, &p.reset, &p.stan, &p.use, &p.ab}),
            QStringList({"&Zatvori", "&Resetuj", "&Odabir stanista", "&Koriscenje", "&O Autoru"}));
  window().action(p.jezik)->trigger();
  EXPECT_EQ(shown({&p.meni, &p.opt, &p.help, &p.jezik}),
            QStringList({"&Menu", "&Options", "&Help", "&Srpski"}));
  EXPECT_EQ(shown({&p.zatvori, &p.reset, &p.stan, &p.use, &p.ab}),
            QStringList({"&Exit", "&Reset", "&Choose habitat", "&How to use", "&About author"}));
  EXPECT_EQ(p.meni.caption(), "Menu");
  EXPECT_EQ(p.ab.caption(), "About author");
  EXPECT_EQ(p.jezik.caption(), "Srpski");
}

// Whether the bar shows ENTRY marked, in the highlight colour.
bool marked(QMenuBar* bar, QAction* entry) {
  const QImage image = bar->grab(bar->actionGeometry(entry)).toImage();
  const QRgb highlight = bar->palette().highlight().color().rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == highlight) return true;
    }
  }
  return false;
}

// F10 opens the first menu. Escape closes it and leaves the keyboard in the bar, on the entry,
// which shows it; a second Escape gives the focus back to the window.
TEST_F(PetView, F10OpensTheFirstMenuAndEscapeLeavesNothingUnseen) {
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QWidget* before = window().focusWidget();
  QMenuBar* bar = window().menuBar();
  QAction* meni = window().action(pet().meni);
  EXPECT_FALSE(marked(bar, meni));
  QTest::keyClick(&window(), Qt::Key_F10);
  EXPECT_EQ(bar->activeAction(), meni);
  ASSERT_TRUE(meni->menu()->isVisible());
  QTest::keyClick(meni->menu(), Qt::Key_Escape);
  EXPECT_FALSE(meni->menu()->isVisible());
  EXPECT_TRUE(bar->hasFocus());
  EXPECT_TRUE(marked(bar, meni));
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_FALSE(bar->hasFocus());
  EXPECT_EQ(window().focusWidget(), before);
  EXPECT_FALSE(marked(bar, meni));
}

// With a menu open, Right and Left open the neighbouring menu with the entry marked and no item
// chosen, as F10 opens the first: the entry is the last to take the focus, so that a screen reader
// names the menu. Down then chooses its first item. The language, a command on the bar, is passed
// over, and the arrows go round at either end.
TEST_F(PetView, ArrowsOpenTheNeighbouringMenuWithNoItemChosen) {
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QMenuBar* bar = window().menuBar();
  QTest::keyClick(&window(), Qt::Key_F10);
  struct Step {
    Qt::Key key;
    const forms::MenuItem* entry;
  };
  zvrkotin::pet& p = pet();
  const Step steps[] = {{Qt::Key_Right, &p.opt},
                        {Qt::Key_Right, &p.help},
                        {Qt::Key_Right, &p.meni},
                        {Qt::Key_Left, &p.help},
                        {Qt::Key_Left, &p.opt}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.entry->caption());
    QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    QTest::keyClick(open, step.key);
    QAction* entry = window().action(*step.entry);
    EXPECT_EQ(bar->activeAction(), entry);
    ASSERT_TRUE(entry->menu()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), entry->menu());
    EXPECT_EQ(entry->menu()->activeAction(), nullptr);
  }
  QMenu* options = window().action(p.opt)->menu();
  QTest::keyClick(options, Qt::Key_Down);
  EXPECT_EQ(options->activeAction(), window().action(p.stan));
  // From a chosen item the arrows move on all the same.
  QTest::keyClick(options, Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), window().action(p.help));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTest::keyClick(bar, Qt::Key_Escape);
}

// The button for menu entries that do not fit reads its arrow only when drawn, and still has it,
// at the screen's scale too.
TEST_F(PetView, TheMenuBarsOverflowButtonKeepsItsArrow) {
  auto* overflow = window().menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
  ASSERT_NE(overflow, nullptr);
  const QIcon fusion = static_cast<QProxyStyle*>(QApplication::style())
                           ->baseStyle()
                           ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(fusion.pixmap(16, 1.0).isNull());
  EXPECT_EQ(overflow->icon().pixmap(16, 1.0).toImage(), fusion.pixmap(16, 1.0).toImage());
  const qreal scale = window().devicePixelRatioF();
  const QPixmap scaled = overflow->icon().pixmap(QSize(16, 16), scale);
  EXPECT_EQ(scaled.size(), fusion.pixmap(QSize(16, 16), scale).size());
  EXPECT_EQ(scaled.devicePixelRatio(), fusion.pixmap(QSize(16, 16), scale).devicePixelRatio());
}

}  // namespace

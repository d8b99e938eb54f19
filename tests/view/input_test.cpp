#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "petview.h"

namespace {

TEST_F(PetView, AClickOnTheFeedButtonFeedsThePet) {
  QTest::mouseClick(widget(pet().Command1), Qt::LeftButton);
  EXPECT_TRUE(pet().thas.enabled());
  EXPECT_TRUE(pet().akcija.visible());
  EXPECT_TRUE(widget(pet().akcija)->isVisibleTo(window().client()));
  // The scene disables the action buttons, and the view follows.
  EXPECT_FALSE(widget(pet().Command1)->isEnabled());
}

// A feed button that cannot be clicked, and how it came to be so.
enum class Unclickable { disabled, hidden, windowHidden };

class UnclickableButton : public PetView, public ::testing::WithParamInterface<Unclickable> {};

TEST_P(UnclickableButton, NeitherAClickNorItsWidgetReachesTheHandler) {
  change([&] {
    switch (GetParam()) {
      case Unclickable::disabled:
        pet().Command1.setEnabled(false);
        break;
      case Unclickable::hidden:
        pet().Command1.setVisible(false);
        break;
      case Unclickable::windowHidden:
        pet().hide();
        break;
    }
  });
  window().click(pet().Command1);
  static_cast<QPushButton*>(widget(pet().Command1))->click();
  EXPECT_FALSE(pet().thas.enabled());
}

INSTANTIATE_TEST_SUITE_P(Feed, UnclickableButton,
                         ::testing::Values(Unclickable::disabled, Unclickable::hidden,
                                           Unclickable::windowHidden));

// A click where the player sees the pet lands on whatever widget lies on top there.
TEST_F(PetView, AClickOnThePetStrokesItButOnlyWithTheLeftButton) {
  window().show();
  const QPoint centre = widget(pet().Image1)->geometry().center();
  QWidget* hit = window().client()->childAt(centre);
  ASSERT_NE(hit, nullptr);
  change([&] { pet().sreca.setWidth(1000); });
  QTest::mouseClick(hit, Qt::RightButton, {}, hit->mapFrom(window().client(), centre));
  EXPECT_EQ(pet().sreca.width(), 1000);
  QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window().client(), centre));
  EXPECT_GT(pet().sreca.width(), 1000);
}

TEST_F(PetView, EnterInATextBoxClicksTheDefaultButton) {
  auto* name = widget<QLineEdit>(pet().ime1);
  EXPECT_EQ(window().focusWidget(), name);  // first in the tab order
  name->selectAll();
  QTest::keyClicks(name, "Zeka");
  EXPECT_EQ(pet().ime1.text(), "Zeka");  // the player's edits reach the model as they are typed
  QTest::keyClick(widget(pet().passwd), Qt::Key_Return);
  EXPECT_EQ(pet().caption(), "Zeka");
  EXPECT_FALSE(pet().ime2.visible());
  EXPECT_FALSE(widget(pet().passwd)->isVisibleTo(window().client()));
  // With the naming entry gone, Enter clicks nothing.
  change([&] { pet().setCaption("Other"); });
  QTest::keyClick(window().client(), Qt::Key_Return);
  EXPECT_EQ(pet().caption(), "Other");
}

// What the player pastes into a box of the naming entry (Ctrl+V): the box shows what the pet keeps
// of it, one line without control characters, up to 255 characters.
TEST_F(PetView, APasteIntoTheNamingEntryKeepsOneLineOfPrintableCharacters) {
  struct Case {
    const char* what;
    QString pasted;
    QString kept;
  };
  const Case cases[] = {
      {"a line copied with its line break", "Rex\r\nTrue\r\n", "Rex"},
      {"several lines", "Rex\nsecond", "Rex"},
      {"control characters",
       QString::fromUtf8("A\tB\x7f"
                         "C\u202eD\u2066E"),
       "ABCDE"},
      {"300 two-byte characters", QString(300, QChar(0x10d)), QString(255, QChar(0x10d))},
  };
  for (forms::TextBox* box : {&pet().ime1, &pet().passwd}) {
    auto* edit = widget<QLineEdit>(*box);
    for (const Case& c : cases) {
      QGuiApplication::clipboard()->setText(c.pasted);
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(box->text(), c.kept.toStdString()) << box->name() << ": " << c.what;
      EXPECT_EQ(edit->text(), c.kept) << box->name() << ": " << c.what;
    }
  }
}

TEST_F(PetView, ThePasswordIsMasked) {
  auto* password = widget<QLineEdit>(pet().passwd);
  QTest::keyClicks(password, "abc");
  EXPECT_EQ(pet().passwd.text(), "abc");
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_EQ(password->displayText(), "***");
  EXPECT_EQ(widget<QLineEdit>(pet().ime1)->echoMode(), QLineEdit::Normal);
}

TEST_F(PetView, AMenuCommandReachesItsItemWhileItIsEnabled) {
  change([&] { pet().jezik.setEnabled(false); });
  window().click(pet().jezik);
  EXPECT_EQ(pet().jezik.caption(), "English");
  change([&] { pet().jezik.setEnabled(true); });
  window().action(pet().jezik)->trigger();
  EXPECT_EQ(pet().jezik.caption(), "Srpski");
  EXPECT_EQ(window().action(pet().jezik)->text(), "&Srpski");
}

TEST_F(PetView, TheCloseBoxUnloadsThePetWhichSavesAndEnds) {
  window().show();
  EXPECT_TRUE(view_->clock().armed());
  window().close();
  EXPECT_FALSE(view_->clock().armed());  // nothing wakes the process after the end
  EXPECT_TRUE(game_.ended());
  EXPECT_GT(QFile("Zvrkotin").size(), 0);
  EXPECT_FALSE(window().isVisible());
}

}  // namespace

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "petview.h"

namespace {

// A named pet: the naming entry is gone.
class NamedPetView : public PetView {
 protected:
  void SetUp() override {
    PetView::SetUp();
    change([&] { pet().ime2_Click(); });
  }
  void slide() {
    change([&] {
      while (pet().status.enabled()) pet().status_Timer();
    });
  }
};

TEST_F(PetView, AtTheFirstStartTypingReplacesTheDesignName) {
  auto* name = widget<QLineEdit>(pet().ime1);
  EXPECT_EQ(window().focusWidget(), name);
  EXPECT_EQ(name->selectedText(), "Zvrkotin by Vedun");
  QTest::keyClicks(name, "Ab");
  EXPECT_EQ(pet().ime1.text(), "Ab");
}

TEST_F(NamedPetView, StatusGetsTheFocusBackAndEnterInBetweenRunsNothing) {
  QWidget* status = widget(pet().Command4);
  status->setFocus();
  QTest::keyClick(status, Qt::Key_Space);
  ASSERT_TRUE(pet().status.enabled());
  EXPECT_NE(window().focusWidget(), widget(pet().Command5));
  const float discipline = pet().disciplina.width();
  QTest::keyClick(window().focusWidget(), Qt::Key_Return);
  QTest::keyClick(window().focusWidget(), Qt::Key_Space);
  EXPECT_EQ(pet().disciplina.width(), discipline);
  slide();
  EXPECT_EQ(window().focusWidget(), status);
}

TEST_F(NamedPetView, ADisabledButtonHandsTheFocusToNoOtherButtonAndGetsItBack) {
  QWidget* feed = widget(pet().Command1);
  feed->setFocus();
  QTest::keyClick(feed, Qt::Key_Space);
  ASSERT_TRUE(pet().thas.enabled());
  for (QPushButton* button : window().client()->findChildren<QPushButton*>()) {
    EXPECT_NE(window().focusWidget(), button) << button->text().toStdString();
  }
  QTest::keyClick(window().focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(pet().status.enabled());
  change([&] { pet().thas_Timer(); });  // the meal is over
  EXPECT_EQ(window().focusWidget(), feed);
}

TEST_F(NamedPetView, TabFromTheRestingFocusGoesToTheFirstControlThatTakesIt) {
  QWidget* status = widget(pet().Command4);
  status->setFocus();
  QTest::keyClick(status, Qt::Key_Space);  // the focus rests while the panel slides
  QTest::keyClick(window().focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window().focusWidget(), widget(pet().Command1));
  slide();  // "Status" is back, but the player has moved the focus on
  EXPECT_EQ(window().focusWidget(), widget(pet().Command1));
  // The meal disables the action buttons and takes the pet away: Shift+Tab finds "Status" last.
  QTest::keyClick(window().focusWidget(), Qt::Key_Space);
  QTest::keyClick(window().focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(window().focusWidget(), widget(pet().Command4));
}

}  // namespace

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/QTest>

#include "petview.h"

namespace {

using forms::Control;
using forms::Kind;

QAccessibleInterface* accessible(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(face, nullptr) << object->objectName().toStdString();
  return face;
}

QString name(QObject* object) {
  QAccessibleInterface* face = accessible(object);
  return face ? face->text(QAccessible::Name) : QString();
}

// The names of the entries a screen reader finds under a menu bar or a menu, depth first.
QStringList menuNames(QAccessibleInterface* menu) {
  QStringList names;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    if (item->role() != QAccessible::MenuItem) continue;
    names << item->text(QAccessible::Name);
    for (int j = 0; j < item->childCount(); ++j) names << menuNames(item->child(j));
  }
  return names;
}

TEST_F(PetView, EachStatBarTellsItsNeedAndItsValueInPercent) {
  zvrkotin::pet& p = pet();
  struct Case {
    forms::Shape& bar;
    const char* need;
    float width;
    double percent;
  };
  const Case cases[] = {
      {p.glad, "Nahranjen:", 1147.5f, 50},   {p.sreca, "Srecan:", 459, 20},
      {p.higijena, "Higijena:", 229.5f, 10}, {p.zdravlje, "Zdravlje:", 2295, 100},
      {p.disciplina, "Disciplina:", 0, 0},
  };
  change([&] {
    for (const Case& c : cases) c.bar.setWidth(c.width);
  });
  for (const Case& c : cases) {
    QAccessibleInterface* face = accessible(widget(c.bar));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::ProgressBar) << c.need;
    EXPECT_EQ(face->text(QAccessible::Name), c.need);
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr) << c.need;
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.percent) << c.need;
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);
    EXPECT_EQ(face->text(QAccessible::Value), QString("%1%").arg(c.percent)) << c.need;
  }
  // The tracks beneath the bars are no second set of bars.
  EXPECT_EQ(accessible(widget(p.Shape1[0]))->valueInterface(), nullptr);
  EXPECT_EQ(accessible(widget(p.Shape2))->valueInterface(), nullptr);
}

TEST_F(PetView, AStatBarFollowsItsNeedAndTheLanguageOfItsLabel) {
  QAccessibleValueInterface* value = accessible(widget(pet().sreca))->valueInterface();
  ASSERT_NE(value, nullptr);
  for (float width : {459.0f, 2295.0f, 0.0f}) {
    change([&] { pet().sreca.setWidth(width); });
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), width * 100 / 2295);
  }
  change([&] { pet().Label1[1].setCaption("Happy:"); });
  EXPECT_EQ(name(widget(pet().sreca)), "Happy:");
}

TEST_F(PetView, ButtonsBoxesMenusAndTheWindowAreNamedByTheirCaptions) {
  int buttons = 0;
  for (Control* control : pet().controls()) {
    if (control->kind() != Kind::button) continue;
    ++buttons;
    QAccessibleInterface* face = accessible(widget(*control));
    EXPECT_EQ(face->role(), QAccessible::Button) << control->path();
    EXPECT_EQ(face->text(QAccessible::Name),
              QString::fromStdString(static_cast<forms::CommandButton*>(control)->caption()));
  }
  EXPECT_EQ(buttons, 8);
  EXPECT_EQ(name(widget(pet().Command5)), "Disciplina");
  EXPECT_TRUE(accessible(widget(pet().ime2))->state().defaultButton);
  EXPECT_FALSE(accessible(widget(pet().Command1))->state().defaultButton);

  // The naming label names both boxes of the naming entry.
  for (const forms::TextBox* box : {&pet().ime1, &pet().passwd}) {
    EXPECT_EQ(name(widget(*box)), "Ime ljubimca i sifra:") << box->path();
    EXPECT_EQ(accessible(widget(*box))->role(), QAccessible::EditableText) << box->path();
  }

  EXPECT_EQ(menuNames(accessible(window().menuBar())),
            QStringList({"Meni", "Zatvori", "Resetuj", "Opcije", "Odabir stanista", "Pomoc",
                         "Koriscenje", "O Autoru", "English"}));
  change([&] { pet().setCaption("Zeka"); });
  EXPECT_EQ(name(&window()), "Zeka");
}

TEST_F(PetView, ThePetIsAButtonNamedAfterItThatStrokesIt) {
  change([&] {
    pet().setCaption("Zeka");
    pet().sreca.setWidth(1000);
  });
  QAccessibleInterface* face = accessible(widget(pet().Image1));
  EXPECT_EQ(face->role(), QAccessible::Button);
  EXPECT_EQ(face->text(QAccessible::Name), "Zeka");
  ASSERT_NE(face->actionInterface(), nullptr);
  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_GT(pet().sreca.width(), 1000);
  // The scenery is no button.
  EXPECT_NE(accessible(widget(pet().drvo))->role(), QAccessible::Button);
}

TEST_F(PetView, ThePasswordBoxNeverTellsItsText) {
  auto* password = widget<QLineEdit>(pet().passwd);
  QTest::keyClicks(password, "tajna");
  ASSERT_EQ(pet().passwd.text(), "tajna");
  QAccessibleInterface* face = accessible(password);
  EXPECT_TRUE(face->state().passwordEdit);
  EXPECT_TRUE(face->text(QAccessible::Value).isEmpty());
  EXPECT_EQ(face->textInterface(), nullptr);
  EXPECT_EQ(face->editableTextInterface(), nullptr);
  // The name box is an ordinary one.
  EXPECT_EQ(accessible(widget(pet().ime1))->text(QAccessible::Value), "Zvrkotin by Vedun");
}

TEST_F(PetView, TabWalksTheControlsInTheGamesOrderAndThenThePet) {
  window().show();
  // Lecenje is disabled and skipped; the pet, which takes clicks, comes last.
  const std::vector<const Control*> order = {&pet().ime1,     &pet().passwd,   &pet().Command1,
                                             &pet().Command2, &pet().Command6, &pet().Command7,
                                             &pet().Command4, &pet().Command5, &pet().ime2,
                                             &pet().Image1,   &pet().ime1};
  ASSERT_EQ(window().focusWidget(), widget(*order.front()));
  for (size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(window().focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window().focusWidget(), widget(*order[i])) << order[i]->path();
  }
}

TEST_F(PetView, SpaceClicksTheFocusedButtonOrPet) {
  window().show();
  widget(pet().Command5)->setFocus();
  change([&] { pet().disciplina.setWidth(1000); });
  QTest::keyClick(widget(pet().Command5), Qt::Key_Space);
  EXPECT_GT(pet().disciplina.width(), 1000);

  change([&] { pet().sreca.setWidth(1000); });
  widget(pet().Image1)->setFocus();
  QTest::keyClick(widget(pet().Image1), Qt::Key_Space);
  EXPECT_GT(pet().sreca.width(), 1000);
}

}  // namespace

// The diary: a menu item after the others, its window owned by the pet's, and the chart's data
// as text for screen readers, in both languages.
#include "app/diary.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest/QTest>

#include "petview.h"

namespace {

// Fixture for the diary: a pet's view with a journal file written into the working folder, then
// the diary offered and the pet's window shown.
class DiaryView : public PetView {
 protected:
  void SetUp() override {
    PetView::SetUp();
    QFile journal("Zvrkotin.journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    // Each line starts with an instant in milliseconds; the two needs records give the lowest
    // values, e.g. glad 1148 of 2295 (hygiene's full value in the second record) is 50 %. The
    // events at 500, 90500 and 130500 ms show as 0:00, 0:01 and 0:02, whole minutes with the rest
    // dropped.
    journal.write(
        "0 start 1.0 a\n"
        "500 life named Dino\n"
        "60500 needs glad 1148 sreca 2295 higijena 459 zdravlje 2000 disciplina 1000 godine 0.05 "
        "tezina 2\n"
        "90500 life fed\n"
        "120500 needs glad 1836 sreca 2200 higijena 2295 zdravlje 230 disciplina 1200 godine 0.1 "
        "tezina 2.2\n"
        "130500 life ill\n");
    journal.close();
    zvrkotin::offerDiary(game_, *view_, "Zvrkotin.journal");
    window().show();
  }
  QStringList optionItems() {
    QStringList texts;
    // Collects the options menu's item texts in menu order, so the tests can see the diary's item
    // comes after the others.
    for (QAction* item : window().action(pet().opt)->menu()->actions()) texts << item->text();
    return texts;
  }
  zvrkotin::Diary* open() {
    // Opening goes through the menu action, then looks the window up by its object name; exactly
    // one is expected, so a second open that made a new window fails here.
    window().action(pet().dnevnik)->trigger();
    const auto diaries = window().findChildren<QWidget*>("diary");
    EXPECT_EQ(diaries.size(), 1);
    // The cast holds only if the widget named "diary" is a Diary.
    return diaries.empty() ? nullptr : static_cast<zvrkotin::Diary*>(diaries.front());
  }
};

TEST_F(DiaryView, OpensFromTheOptionsMenuAfterItsItemsAsAWindowOfThePets) {
  EXPECT_EQ(optionItems(), QStringList({"&Odabir stanista", "&Dnevnik"}));
  zvrkotin::Diary* diary = open();
  ASSERT_TRUE(diary);
  EXPECT_TRUE(diary->isWindow());
  EXPECT_TRUE(diary->isVisible());
  EXPECT_EQ(diary->parentWidget(), &window());
  EXPECT_FALSE(diary->isModal());
  EXPECT_EQ(diary->windowTitle(), "Dnevnik");
  // The second click brings the same window forward.
  EXPECT_EQ(open(), diary);
}

struct Language {
  const char* name;
  bool english;
  const char* title;
  QStringList items;
  // Each "now" value is the same for every need, because the pet is a newborn with full needs, not
  // one from the journal.
  QStringList summary;  // lines, the pet's own needs now: a newborn's, full
};

class DiaryLanguage : public DiaryView, public ::testing::WithParamInterface<Language> {};

TEST_P(DiaryLanguage, SaysTheLowestAndCurrentNeedsAndTheEvents) {
  // Serbian is the starting language; the language menu item switches to English before anything
  // is read.
  if (GetParam().english) window().action(pet().jezik)->trigger();
  EXPECT_EQ(optionItems(), GetParam().items);
  zvrkotin::Diary* diary = open();
  ASSERT_TRUE(diary);
  EXPECT_EQ(diary->windowTitle(), GetParam().title);
  EXPECT_EQ(diary->summary().split('\n'), GetParam().summary);
  // What a screen reader reads is a label of the window holding the same text.
  bool read = false;
  // Any one label holding the whole summary is enough.
  for (QLabel* label : diary->findChildren<QLabel*>()) read |= label->text() == diary->summary();
  EXPECT_TRUE(read);
}

// The last argument names each instance after its language.
INSTANTIATE_TEST_SUITE_P(
    Languages, DiaryLanguage,
    ::testing::Values(
        Language{"Serbian",
                 false,
                 "Dnevnik",
                 {"&Odabir stanista", "&Dnevnik"},
                 {"Nahranjen: najmanje 50 %, sada 100 %.", "Srecan: najmanje 96 %, sada 100 %.",
                  "Higijena: najmanje 20 %, sada 100 %.", "Zdravlje: najmanje 10 %, sada 100 %.",
                  "Disciplina: najmanje 44 %, sada 100 %.",
                  "Dogadjaji: 1. 0:00 dobio ime Dino; 2. 0:01 nahranjen; 3. 0:02 razboleo se."}},
        Language{"English",
                 true,
                 "Diary",
                 {"&Choose habitat", "&Diary"},
                 {"Fed: lowest 50 %, now 100 %.", "Happy: lowest 96 %, now 100 %.",
                  "Hygiene: lowest 20 %, now 100 %.", "Health: lowest 10 %, now 100 %.",
                  "Discipline: lowest 44 %, now 100 %.",
                  "Events: 1. 0:00 named Dino; 2. 0:01 fed; 3. 0:02 fell ill."}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

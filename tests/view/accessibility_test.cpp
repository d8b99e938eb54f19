#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>
#include <QtTest/QTest>

#include "petview.h"
#include "runtime/qt/speech.h"
#include "windows/freset.h"
#include "windows/pomoc.h"
#include "windows/pozadina.h"
#include "windows/rip.h"

namespace {

using forms::Control;
using forms::Kind;
using forms::qt::FormWindow;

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
  // The value is the whole percent, as a screen reader tells it.
  const std::pair<float, double> cases[] = {{459, 20}, {2295, 100}, {0, 0}, {1159, 51}, {1154, 50}};
  for (const auto& [width, percent] : cases) {
    change([&] { pet().sreca.setWidth(width); });
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), percent) << width;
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

  // The naming label names the name box; the password box has a name of its own, and both
  // follow the language.
  EXPECT_EQ(name(widget(pet().ime1)), "Ime ljubimca i sifra:");
  EXPECT_EQ(name(widget(pet().passwd)), "Sifra");
  for (const forms::TextBox* box : {&pet().ime1, &pet().passwd}) {
    EXPECT_EQ(accessible(widget(*box))->role(), QAccessible::EditableText) << box->path();
  }
  change([&] { pet().jezik_Click(); });
  EXPECT_EQ(name(widget(pet().ime1)), "Pet name and pass:");
  EXPECT_EQ(name(widget(pet().passwd)), "Password");
  change([&] { pet().jezik_Click(); });

  EXPECT_EQ(menuNames(accessible(window().menuBar())),
            QStringList({"Meni", "Zatvori", "Resetuj", "Opcije", "Odabir stanista", "Dnevnik",
                         "Pomoc", "Koriscenje", "O Autoru", "English"}));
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
  // Its text, to a screen reader, is empty, so that not even its length shows.
  ASSERT_NE(face->textInterface(), nullptr);
  EXPECT_EQ(face->textInterface()->characterCount(), 0);
  EXPECT_TRUE(face->textInterface()->text(0, 5).isEmpty());
  EXPECT_EQ(face->textInterface()->cursorPosition(), 0);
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

// The objects a screen reader finds in a window's client area, in their order.
std::vector<QObject*> found(FormWindow& window) {
  std::vector<QObject*> objects;
  QAccessibleInterface* client = accessible(window.client());
  for (int i = 0; i < client->childCount(); ++i) objects.push_back(client->child(i)->object());
  return objects;
}

bool contains(const std::vector<QObject*>& objects, QObject* object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

TEST_F(PetView, WindowsAreAFrameDialogsAndAnAlert) {
  change([&] {
    game_.rip();
    game_.pozadina();
    game_.pomoc();
  });
  struct Case {
    forms::Form& form;
    QAccessible::Role role;
    const char* name;
  };
  const Case cases[] = {{pet(), QAccessible::Window, "Zvrkotin by Vedun"},
                        {game_.rip(), QAccessible::AlertMessage, ""},
                        {game_.pozadina(), QAccessible::Dialog, "Staniste"},
                        {game_.pomoc(), QAccessible::Dialog, "Pomoc"}};
  for (const Case& c : cases) {
    QAccessibleInterface* face = accessible(view_->window(c.form));
    EXPECT_EQ(face->role(), c.role) << c.form.name();
    EXPECT_EQ(face->text(QAccessible::Name), c.name) << c.form.name();
  }
}

TEST_F(PetView, AScreenReaderFindsWhatShowsInTheWindowInReadingOrder) {
  std::vector<QObject*> objects = found(window());
  // Neither decoration, nor the picture store, nor the need panel below the short window.
  for (const Control* hidden : std::initializer_list<const Control*>{
           &pet().poz, &pet().grass, &pet().Shape2, &pet().Line1_0, &pet().Shape1[0], &pet().hod1,
           &pet().poz1, &pet().glad, &pet().Label1[0], &pet().timeime, &pet().problem}) {
    EXPECT_FALSE(contains(objects, widget(*hidden))) << hidden->path();
  }
  // The row of buttons above the scene comes first, the naming entry in the middle.
  ASSERT_GE(objects.size(), 6u);
  EXPECT_EQ(objects[0], widget(pet().Command1));
  EXPECT_EQ(objects[3], widget(pet().Command7));
  EXPECT_EQ(objects[4], widget(pet().ime));
  EXPECT_TRUE(contains(objects, widget(pet().Image1)));

  // The tall window shows the panel, its bars and labels row by row; the signs, once up, too.
  change([&] {
    pet().setHeight(6600);
    pet().problem.setVisible(true);
  });
  objects = found(window());
  EXPECT_TRUE(contains(objects, widget(pet().problem)));
  auto at = [&](const Control& c) {
    return std::find(objects.begin(), objects.end(), widget(c)) - objects.begin();
  };
  for (size_t row = 0; row < 4; ++row) {
    ASSERT_TRUE(contains(objects, widget(pet().Label1[row]))) << row;
  }
  EXPECT_LT(at(pet().Label1[0]), at(pet().glad));
  EXPECT_LT(at(pet().glad), at(pet().gladproc));
  EXPECT_LT(at(pet().gladproc), at(pet().Label1[1]));
  EXPECT_LT(at(pet().Label5), at(pet().Label1[2]));
  EXPECT_LT(at(pet().Label3), at(pet().tezina));
  EXPECT_EQ(accessible(widget(pet().problem))->text(QAccessible::Name),
            "Paznja: ljubimcu nesto treba");
  EXPECT_EQ(accessible(widget(pet().problem))->role(), QAccessible::Graphic);
}

TEST_F(PetView, StatusTellsWhetherTheNeedPanelIsOpen) {
  QAccessibleInterface* status = accessible(widget(pet().Command4));
  EXPECT_TRUE(status->state().expandable);
  EXPECT_TRUE(status->state().collapsed);
  EXPECT_FALSE(status->state().expanded);
  change([&] { pet().setHeight(6600); });
  EXPECT_TRUE(status->state().expanded);
  EXPECT_FALSE(status->state().collapsed);
  // The other buttons open nothing.
  EXPECT_FALSE(accessible(widget(pet().Command1))->state().expandable);
}

TEST_F(PetView, EachHabitatIsNamedAfterWhatItShowsInTheCurrentLanguage) {
  change([&] { pet().stan_Click(); });
  zvrkotin::pozadina& habitats = game_.pozadina();
  FormWindow& chooser = *view_->window(habitats);
  const forms::Image* thumbnails[] = {&habitats.Image1, &habitats.Image2, &habitats.Image3,
                                      &habitats.Image4};
  for (bool english : {false, true}) {
    QStringList names;
    for (const forms::Image* thumbnail : thumbnails) {
      QAccessibleInterface* face = accessible(chooser.widget(*thumbnail));
      EXPECT_EQ(face->role(), QAccessible::Button);
      names << face->text(QAccessible::Name);
    }
    EXPECT_EQ(names.first(), english ? "A meadow under a clear sky" : "Livada pod vedrim nebom");
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 4) << names.join('|').toStdString();
    change([&] { pet().jezik_Click(); });
  }
}

TEST_F(PetView, APictureIsWhereTheGameHasItAlsoWhileItsWindowCannotBeSeen) {
  QWindow* handle = window().windowHandle();
  ASSERT_TRUE(handle);
  handle->hide();  // minimised, or on another desktop: its pictures wait to be moved
  QCoreApplication::processEvents();
  ASSERT_FALSE(window().updatesEnabled());
  change([&] { pet().Image1.setLeft(600); });
  const QPoint origin = window().client()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(accessible(widget(pet().Image1))->rect().left() - origin.x(), 40);
  // Out of the window, it is out of the tree at once.
  change([&] { pet().Image1.setLeft(4000); });
  EXPECT_FALSE(contains(found(window()), widget(pet().Image1)));
  handle->show();
  QCoreApplication::processEvents();
}

// The news a screen reader would hear: each time a window's announcer shows with news.
class Heard : public QObject {
 public:
  Heard() { qApp->installEventFilter(this); }
  ~Heard() override { qApp->removeEventFilter(this); }

  QStringList news;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* announcer = dynamic_cast<forms::qt::Announcer*>(watched)) {
        news << announcer->news();
        QAccessibleInterface* face = accessible(announcer);
        EXPECT_EQ(face->role(), QAccessible::Notification);
        // It stands beside the windows, so that a reader does not read out a dialog first.
        EXPECT_EQ(face->parent()->role(), QAccessible::Application);
        EXPECT_EQ(face->childCount(), 1);
        if (face->childCount() == 1) {
          EXPECT_EQ(face->child(0)->text(QAccessible::Name), announcer->news());
        }
      }
    }
    return false;
  }
};

TEST_F(PetView, TheStatesThatMatterAreToldOnceAsTheyBeginInTheCurrentLanguage) {
  Heard heard;
  change([&] { pet().problem.setVisible(true); });
  change([] {});
  change([&] { pet().problem.setVisible(true); });  // it stays up: no news
  // What a handler changes on its way and undoes is never told.
  change([&] {
    pet().warn.setVisible(true);
    pet().warn.setVisible(false);
  });
  // Two in one event are told together; the weight warning says which side the weight is on.
  change([&] {
    pet().zdravlje.setWidth(499);
    pet().tezina.setCaption("0.4");
    pet().warn.setVisible(true);
  });
  change([&] {
    pet().problem.setVisible(false);
    pet().jezik_Click();
  });
  change([&] { pet().problem.setVisible(true); });
  EXPECT_EQ(heard.news, QStringList({"Paznja: ljubimcu nesto treba.",
                                     "Ljubimac je premrsav za svoje godine. Ljubimac je bolestan.",
                                     "Attention: the pet needs something, low: Health."}));
}

TEST_F(PetView, TheNamingCountdownIsToldAtThirtyTwentyTenAndFive) {
  Heard heard;
  for (int tick = 0; tick < 31; ++tick) change([&] { pet().timerime_Timer(); });
  ASSERT_FALSE(pet().ime1.visible());  // the countdown ended in the naming
  EXPECT_EQ(heard.news,
            QStringList({"Jos 30 sekundi za ime i sifru.", "Jos 20 sekundi za ime i sifru.",
                         "Jos 10 sekundi za ime i sifru.", "Jos 5 sekundi za ime i sifru.",
                         "Ime mu je Zvrkotin by Vedun."}));
}

// A screen reader reads a notification when it gets to the event, which may be seconds late: news
// that came after must not have taken the place of the news it is reading.
TEST_F(PetView, NewsStaysReadableAfterNewerNews) {
  auto shownNews = [this] {
    QStringList news;
    for (QWidget* child : window().findChildren<QWidget*>()) {
      const auto* announcer = dynamic_cast<const forms::qt::Announcer*>(child);
      if (announcer && announcer->isVisible()) news << announcer->news();
    }
    return news;
  };
  change([&] { pet().problem.setVisible(true); });
  change([&] { pet().Command1_Click(); });
  EXPECT_EQ(shownNews(), QStringList({"Paznja: ljubimcu nesto treba.", "Jede."}));
  for (int tick = 0; tick < 31; ++tick) change([&] { pet().timerime_Timer(); });
  EXPECT_EQ(shownNews(),
            QStringList({"Paznja: ljubimcu nesto treba.", "Jede.", "Jos 30 sekundi za ime i sifru.",
                         "Jos 20 sekundi za ime i sifru.", "Jos 10 sekundi za ime i sifru.",
                         "Jos 5 sekundi za ime i sifru.", "Ime mu je Zvrkotin by Vedun."}));
  // The window keeps the last eight, not every piece of news of a long game.
  for (int again = 0; again < 2; ++again) {
    change([&] { pet().problem.setVisible(false); });
    change([&] { pet().problem.setVisible(true); });
  }
  ASSERT_EQ(shownNews().size(), 8);
  EXPECT_EQ(shownNews().front(), "Jede.");
}

TEST_F(PetView, AWrongPasswordIsToldAtEveryTry) {
  auto* password = widget<QLineEdit>(pet().passwd);
  QTest::keyClicks(password, "tajna");
  QTest::keyClick(password, Qt::Key_Return);
  change([&] { pet().reset_Click(); });
  zvrkotin::freset& confirm = game_.freset();
  auto* box = qobject_cast<QLineEdit*>(view_->window(confirm)->widget(confirm.Text1));
  ASSERT_NE(box, nullptr);
  Heard heard;
  for (const char* attempt : {"tajn", "TAJNA"}) {
    QTest::keyClicks(box, attempt);
    // The reset window's own timer falls due meanwhile and runs just before the click: the news
    // is the click's result, not what the window said before it.
    QTest::qSleep(250);
    QTest::keyClick(box, Qt::Key_Return);
  }
  change([&] { pet().jezik_Click(); });
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(heard.news, QStringList({"Uneli ste pogresnu sifru...", "Uneli ste pogresnu sifru...",
                                     "Wrong password..."}));
  // The password box tells its own name, not the message above it.
  EXPECT_EQ(name(box), "Password");
}

TEST_F(PetView, ADeathWhileTheNoticeIsOpenIsTold) {
  Heard heard;
  // The notice that shows is read out as it appears, by its role; its text is no news then.
  change([&] { game_.showDeathNotice("Zvrkotin by Vedun je uginuo od gladi u 1 god."); });
  EXPECT_TRUE(heard.news.isEmpty());
  change([&] { game_.showDeathNotice("Zvrkotin by Vedun se razboleo u 0 god. i uginuo."); });
  EXPECT_EQ(heard.news, QStringList({"Zvrkotin by Vedun se razboleo u 0 god. i uginuo."}));
}

}  // namespace

namespace voice {

// Each action of the player is told as it starts and, if it lasts, as it ends, once each; an
// event that changes nothing tells nothing.
TEST_F(PetView, EachActionIsToldAsItStartsAndAsItEndsOnce) {
  zvrkotin::pet& p = pet();
  change([&] { p.ime2_Click(); });
  struct Case {
    const char* action;
    std::function<void()> start;
    std::function<void()> end;  // null for an action without a scene
    QStringList told;
  };
  const Case cases[] = {
      {"feeding", [&] { p.Command1_Click(); }, [&] { p.thas_Timer(); }, {"Jede.", "Nahranjen je."}},
      {"bath", [&] { p.Command6_Click(); }, [&] { p.bath_Timer(); }, {"Kupa se.", "Okupan je."}},
      {"treatment",
       [&] { p.Command3_Click(); },
       [&] { p.tbol_Timer(); },
       {"Na lecenju.", "Izlecen je."}},
      {"bed",
       [&] { p.Command7_Click(); },
       [&] { p.tsleep_Timer(); },
       {"Zaspao je.", "Probudio se."}},
      {"discipline", [&] { window().click(p.Command5); }, nullptr, {"Disciplinovan je."}},
      {"stroking", [&] { window().click(p.Image1); }, nullptr, {"Pomazen je."}},
  };
  for (const Case& c : cases) {
    Heard heard;
    change(c.start);
    change([] {});
    if (c.end) change(c.end);
    change([] {});
    EXPECT_EQ(heard.news, c.told) << c.action;
  }
}

// The naming tells the name given, and a newborn's birth in bed wakes it without a "woke up".
TEST_F(PetView, TheNamingIsToldWithTheNameAndABirthWakesWithoutNews) {
  zvrkotin::pet& p = pet();
  Heard heard;
  change([&] {
    p.ime1.setText("Zeka");
    p.ime2_Click();
  });
  change([&] { p.Command7_Click(); });
  change([&] { p.newborn(); });
  EXPECT_EQ(heard.news, QStringList({"Ime mu je Zeka.", "Zaspao je."}));
}

// A birthday tells the new age; the weight warning tells which side the weight is on.
TEST_F(PetView, ABirthdayTellsTheAgeAndTheWeightWarningItsSide) {
  zvrkotin::pet& p = pet();
  change([&] { p.ime2_Click(); });
  Heard heard;
  change([&] {
    p.godine.setCaption("1.95");
    p.starost_Timer();
  });
  change([&] {
    p.tezina.setCaption("40");
    p.tproblem_Timer();
  });
  EXPECT_EQ(heard.news.join('|').toStdString(),
            "Rodjendan! Sada ima 2 god.|Ljubimac je predebeo za svoje godine.");
}

// In the open panel a bar is heard, by its need, only as it falls below the attention sign's
// level or the one where the need ends the pet; not in between, and not as it is filled again.
TEST_F(PetView, ABarIsToldOnlyAsItFallsBelowALevelThatMatters) {
  zvrkotin::pet& p = pet();
  change([&] { p.glad.setWidth(600); });  // the panel is closed: nothing is heard
  change([&] { p.setHeight(zvrkotin::pet::tallHeight); });
  Heard heard;
  struct Step {
    float width;
    const char* told;  // null for nothing
  };
  const Step steps[] = {{1000, nullptr},         {800, nullptr},         {699, "Nahranjen: 30%."},
                        {650, nullptr},          {99, "Nahranjen: 4%."}, {2295, nullptr},
                        {699, "Nahranjen: 30%."}};
  QStringList expected;
  for (const Step& step : steps) {
    change([&] { p.glad.setWidth(step.width); });
    if (step.told) expected << step.told;
  }
  EXPECT_EQ(heard.news, expected);
}

// F1 tells the pet's state in one line, in the language of the moment.
TEST_F(PetView, F1TellsThePetsStateInOneLine) {
  zvrkotin::pet& p = pet();
  change([&] {
    p.ime1.setText("Zeka");
    p.ime2_Click();
    p.godine.setCaption("3");
    p.tezina.setCaption("8");
    p.glad.setWidth(1147.5f);
    p.sreca.setWidth(459);
    p.higijena.setWidth(229.5f);
    p.zdravlje.setWidth(459);
    p.disciplina.setWidth(0);
  });
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  Heard heard;
  QTest::keyClick(&window(), Qt::Key_F1);
  change([&] { p.jezik_Click(); });
  QTest::keyClick(&window(), Qt::Key_F1);
  EXPECT_EQ(heard.news, QStringList({"Zeka, 3 god., 8 kg. Nahranjen 50%, Srecan 20%, Higijena 10%, "
                                     "Zdravlje 20%, Disciplina 0%. Bolestan. Budan.",
                                     "Zeka, 3 years, 8 kg. Hunger 50%, Happiness 20%, Hygiene 10%, "
                                     "Health 20%, Discipline 0%. Ill. Awake."}));
}

// The naming entry of a newborn takes the focus, with its text selected for typing over.
TEST_F(PetView, ANewbornsNameBoxTakesTheFocusWithItsTextSelected) {
  zvrkotin::pet& p = pet();
  change([&] { p.ime2_Click(); });
  widget(p.Command1)->setFocus();
  change([&] {
    p.newborn();
    p.ime1.setText("Mali");
  });
  auto* box = widget<QLineEdit>(p.ime1);
  EXPECT_EQ(window().focusWidget(), box);
  EXPECT_EQ(box->selectedText(), "Mali");
}

// Escape closes a window other than the pet's, through its own close; the pet's stays.
TEST_F(PetView, EscapeClosesTheOtherWindowsButNotThePets) {
  zvrkotin::pet& p = pet();
  change([&] { p.use_Click(); });
  FormWindow* help = view_->window(game_.pomoc());
  ASSERT_NE(help, nullptr);
  help->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  QTest::keyClick(help, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(game_.pomoc().visible());
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QTest::keyClick(&window(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(p.visible());
}

}  // namespace voice

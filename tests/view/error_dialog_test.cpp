// The game's message boxes are its own: the pet's window icon, and every part of their text in
// the language the player plays in. A save that cannot be written is told at the start.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cerrno>

#include "app/failuredialog.h"
#include "app/session.h"
#include "game/game.h"
#include "pet/pet.h"
#include "runtime/qt/pictures.h"
#include "runtime/qt/view.h"
#include "tests/support/workdir.h"

namespace {

QImage gameIcon() {
  return forms::qt::Pictures::shared().icon(forms::Picture("pet.i1")).pixmap(32).toImage();
}

// The visible message box, once the event loop has shown one (or nullptr after a few seconds).
QMessageBox* shownBox() {
  QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired()) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box && box->isVisible()) return box;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return nullptr;
}

QStringList buttonTexts(QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* button : box.buttons()) texts << button->text();
  texts.sort();
  return texts;
}

// The real game on the desktop side: its view and its session, started from a named pet's save
// in a folder of its own, in the language asked for.
class GameDialogs : public ::testing::TestWithParam<forms::Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(directory_.path());
  }
  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(widget)) widget->deleteLater();
    }
    session_.reset();
    view_.reset();
    game_.reset();
    QCoreApplication::processEvents();
    QDir::setCurrent(previous_);
    if (mounted_) ::umount(mounted_->c_str());
  }
  void start() {
    zvrkotin::test::writeFile("Zvrkotin", zvrkotin::test::saveBlock(2000, "Rex"));
    startHere();
  }
  void startHere() {
    game_ = std::make_unique<zvrkotin::Game>();
    view_ = std::make_unique<forms::qt::View>(*game_);
    session_ = std::make_unique<zvrkotin::Session>(*game_, *view_);
    game_->start();
    ASSERT_FALSE(game_->ended()) << game_->error();
    if (english()) game_->dispatch([this] { game_->pet().jezik_Click(); });
  }
  bool english() const { return GetParam() == forms::Language::english; }
  std::string here() const { return QDir::currentPath().toStdString(); }

  QTemporaryDir directory_;
  QString previous_;
  std::optional<std::string> mounted_;
  std::unique_ptr<zvrkotin::Game> game_;
  std::unique_ptr<forms::qt::View> view_;
  std::unique_ptr<zvrkotin::Session> session_;
};

TEST_P(GameDialogs, AFailedSaveIsToldInTheGamesLanguageUnderItsIcon) {
  start();
  // A folder has taken the save's name: the close cannot save.
  ASSERT_TRUE(QFile::remove("Zvrkotin"));
  ASSERT_TRUE(QDir().mkdir("Zvrkotin"));
  session_->closeMainWindow();
  QMessageBox* box = shownBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "Zvrkotin");
  EXPECT_EQ(box->windowIcon().pixmap(32).toImage(), gameIcon());
  const std::string details = box->informativeText().toStdString();
  const std::string path = "\"" + here() + "/Zvrkotin\"";
  if (english()) {
    EXPECT_EQ(box->text(), "The pet was not saved, so the game stays open.");
    EXPECT_TRUE(details.starts_with("Could not save the pet to " + path + " (")) << details;
    EXPECT_TRUE(details.ends_with("There is no previous save there either.")) << details;
    EXPECT_EQ(buttonTexts(*box),
              QStringList({"&Back to the pet", "&Quit without saving", "&Try again"}));
  } else {
    EXPECT_EQ(box->text(), "Ljubimac nije sacuvan, pa igra ostaje otvorena.");
    EXPECT_TRUE(details.starts_with("Ljubimac nije sacuvan u " + path + " (")) << details;
    EXPECT_TRUE(details.ends_with("Ni prethodnog snimka tamo nema.")) << details;
    EXPECT_EQ(buttonTexts(*box),
              QStringList({"&Izadji bez cuvanja", "&Nazad ljubimcu", "&Pokusaj ponovo"}));
  }
  EXPECT_FALSE(game_->ended());
}

TEST_P(GameDialogs, ASaveThatCannotBeWrittenIsToldAtTheStart) {
  // A read-only disk holds the save: root, whom no permission stops, is stopped by that.
  ASSERT_TRUE(QDir().mkdir("readonly"));
  const std::string folder = here() + "/readonly";
  if (::geteuid() == 0) {
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "this system lets no small disk be mounted";
    }
    mounted_ = folder;
  }
  zvrkotin::test::writeFile(folder + "/Zvrkotin", zvrkotin::test::saveBlock(2000, "Rex"));
  ::chmod((folder + "/Zvrkotin").c_str(), 0444);
  if (mounted_) {
    ASSERT_EQ(::mount("tmpfs", folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
  } else {
    ::chmod(folder.c_str(), 0555);
  }
  QDir::setCurrent(QString::fromStdString(folder));
  startHere();
  session_->warnIfSaveWouldFail();
  QMessageBox* box = shownBox();
  ASSERT_NE(box, nullptr) << "no warning at the start";
  EXPECT_EQ(box->windowIcon().pixmap(32).toImage(), gameIcon());
  const std::string details = box->informativeText().toStdString();
  const std::string path = "\"" + folder + "/Zvrkotin\"";
  if (english()) {
    EXPECT_EQ(box->text(), "The pet cannot be saved where it is.");
    EXPECT_TRUE(details.starts_with("The pet cannot be saved to " + path + ": neither its folder"))
        << details;
  } else {
    EXPECT_EQ(box->text(), "Ljubimac ne moze da se sacuva tamo gde je.");
    EXPECT_TRUE(details.starts_with("Ljubimac ne moze da se sacuva u " + path + ": ni u njegovu"))
        << details;
  }
  // The play goes on meanwhile.
  EXPECT_FALSE(game_->ended());
  box->close();
  QDir::setCurrent(directory_.path());
  if (!mounted_) ::chmod(folder.c_str(), 0755);
}

TEST_P(GameDialogs, AWritableSaveGetsNoWarningAtTheStart) {
  start();
  session_->warnIfSaveWouldFail();
  QCoreApplication::processEvents();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(qobject_cast<QMessageBox*>(widget) && widget->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameDialogs,
                         ::testing::Values(forms::Language::serbian, forms::Language::english),
                         [](const auto& info) {
                           return info.param == forms::Language::english ? "English" : "Serbian";
                         });

// The report of an error that ends the game (a save that cannot be read, a run-time error) has
// the game's icon too.
TEST(ErrorDialog, TheErrorThatEndsTheGameHasItsIcon) {
  const auto box = zvrkotin::app::failureBox("line 6 holds a negative age");
  EXPECT_EQ(box->windowTitle(), "Zvrkotin");
  EXPECT_EQ(box->text(), "line 6 holds a negative age");
  EXPECT_EQ(box->windowIcon().pixmap(32).toImage(), gameIcon());
}

}  // namespace

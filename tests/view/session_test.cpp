#include <QtTest/QTest>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "persist/savefile.h"
#include "petview.h"

namespace {

// The game's life on the desktop around the real game: the signals that end a session.
class SessionEnd : public PetView, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PetView::SetUp();
    session_ = std::make_unique<zvrkotin::Session>(game_, *view_);
  }
  void TearDown() override {
    session_.reset();
    PetView::TearDown();
  }
  std::unique_ptr<zvrkotin::Session> session_;
};

// A logout or a shutdown (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C (SIGINT) close the
// pet as "Zatvori" does: the pet as it stands is saved and the game ends without an error.
TEST_P(SessionEnd, ASignalClosesThePetAndSavesIt) {
  change([&] { pet().setCaption("Rex"); });
  ASSERT_EQ(std::raise(GetParam()), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game_.ended(); }, 20000)) << "the game did not end";
  EXPECT_EQ(game_.error(), "");
  const std::vector<zvrkotin::SaveFile::Block> saved = zvrkotin::SaveFile::read();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].caption, "Rex");
}

// When the display goes away, Qt ends the process with exit(), and the save runs while the
// objects the widgets draw with are being destroyed: it writes the pet, and after it no change of
// the game reaches a widget any more.
TEST_F(SessionEnd, TheSaveOfALostDisplayTouchesNoWidget) {
  change([&] { pet().setCaption("Rex"); });
  QWidget* pictureOfPet = widget(pet().Image1);
  ASSERT_NE(pictureOfPet, nullptr);
  const QRect before = pictureOfPet->geometry();
  session_->saveAsClose();
  change([&] { pet().Image1.setLeft(pet().Image1.left() + 600); });
  EXPECT_EQ(pictureOfPet->geometry(), before) << "a widget still follows the game";
  const std::vector<zvrkotin::SaveFile::Block> saved = zvrkotin::SaveFile::read();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].caption, "Rex");
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace

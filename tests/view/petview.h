#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include "game/game.h"
#include "pet/pet.h"
#include "runtime/qt/view.h"
#include "runtime/qt/window.h"

// The real game with its Qt view, started in a scratch directory from an empty save file: a
// newborn pet with the naming entry shown.
class PetView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(directory_.path());
    QFile save("Zvrkotin");
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.close();
    view_ = std::make_unique<forms::qt::View>(game_);
    game_.start();
    ASSERT_FALSE(game_.ended()) << game_.error();
  }
  void TearDown() override {
    view_.reset();
    QDir::setCurrent(previous_);
  }

  zvrkotin::pet& pet() { return game_.pet(); }
  forms::qt::FormWindow& window() { return *view_->window(pet()); }
  QWidget* widget(const forms::Control& control) { return window().widget(control); }
  template <class W>
  W* widget(const forms::Control& control) {
    return qobject_cast<W*>(widget(control));
  }
  // A model change as the game makes it: inside an event.
  void change(const std::function<void()>& event) { game_.dispatch(event); }

  QTemporaryDir directory_;
  QString previous_;
  zvrkotin::Game game_;
  std::unique_ptr<forms::qt::View> view_;
};

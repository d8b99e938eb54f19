#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "persist/lifechart.h"

class QLabel;
class QTimer;

namespace forms::qt {
class View;
}

namespace zvrkotin {

class Game;

// The diary: the five needs over the pet's current life, as the journal kept them each minute,
// with the life's events marked on the time axis and numbered, and a text summary of the same
// (each need's lowest and current value, the events in order) that screen readers read. A window
// owned by the pet's, modeless like the others, drawn in the game's pixel style.
class Diary : public QWidget {
 public:
  Diary(QWidget* owner, Game& game, QString journal);

  // Reads the journal again, and the pet's needs as they stand.
  void refresh();
  const LifeChart& chart() const { return chart_; }
  QString summary() const;

 private:
  class Chart;
  Game& game_;
  QString journal_;
  LifeChart chart_;
  Chart* drawing_;
  QLabel* legend_;
  QLabel* summary_;
  QTimer* minutes_;
};

// Gives the menu item Opcije -> Dnevnik its window: created at the first click, brought forward
// and read anew at the next.
void offerDiary(Game& game, forms::qt::View& view, const QString& journal);

}  // namespace zvrkotin

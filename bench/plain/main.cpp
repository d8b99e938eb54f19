// The yardstick for the game's idle cost: an ordinary Qt Widgets window of the game's size with
// the same kinds of widgets, driven by ordinary (coarse) QTimers at the game's intervals that do
// the same kind of work: a pet picture walking 2 pixels every 70 ms, its gait frames, grass that
// swaps every second, need bars that shrink, a once-a-second check that sets the window icon.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>

namespace {

QPixmap figure(QSize size, QColor color, int frame) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setBrush(color);
  painter.drawEllipse(QRect(QPoint(), size).adjusted(4 + frame, 4, -4 - frame, -4));
  return pixmap;
}

class PlainWindow : public QMainWindow {
 public:
  PlainWindow() {
    setWindowTitle("Plain window");
    setFixedSize(240, 233);
    menuBar()->addMenu("Meni")->addAction("Zatvori", this, &QWidget::close);
    menuBar()->addMenu("Opcije")->addAction("Jezik");
    auto* area = new QWidget;
    setCentralWidget(area);
    auto palette = area->palette();
    palette.setColor(QPalette::Window, Qt::black);
    area->setPalette(palette);
    area->setAutoFillBackground(true);

    scene_ = label(area, {8, 41, 215, 111}, figure({215, 111}, Qt::darkGreen, 0));
    tree_ = label(area, {48, 64, 57, 97}, figure({57, 97}, Qt::darkYellow, 0));
    for (int i = 0; i < 2; ++i) {
      grass_[i] = label(area, {8, 130, 215, 23}, figure({215, 23}, Qt::green, i * 6));
    }
    for (int i = 0; i < 3; ++i) frames_[i] = figure({60, 60}, Qt::yellow, i * 3);
    pet_ = label(area, {168, 99, 60, 60}, frames_[0]);
    const char* captions[] = {"Nahrani", "Igraj se", "Kupanje",   "Krevet",
                              "Lecenje", "Status",   "Disciplina"};
    for (int i = 0; i < 7; ++i) {
      auto* button = new QPushButton(captions[i], area);
      button->setGeometry(i < 4 ? QRect(8 + 56 * i, 16, 49, 17)
                                : QRect(8 + 80 * (i - 4), 160, 57, 17));
    }
    (new QLabel("Ime ljubimca i sifra:", area))->setGeometry(64, 56, 97, 19);
    (new QLineEdit("Plain window", area))->setGeometry(64, 72, 97, 19);
    auto* password = new QLineEdit(area);
    password->setEchoMode(QLineEdit::Password);
    password->setGeometry(64, 88, 97, 19);
    (new QPushButton("OK", area))->setGeometry(160, 88, 25, 19);
    // The need panel lies below the short window, as the game's does.
    for (int i = 0; i < 5; ++i) {
      bars_[i] = new QLabel(area);
      bars_[i]->setGeometry(72, 200 + 24 * i, 153, 17);
      bars_[i]->setStyleSheet("background: lightblue");
      percents_[i] = new QLabel("100", area);
      percents_[i]->setGeometry(128, 200 + 24 * i, 22, 17);
      needs_[i] = 2295;
    }

    const int needIntervals[] = {2000, 3000, 4000, 5000, 20000};
    for (int i = 0; i < 5; ++i) every(needIntervals[i], [this, i] { decay(i); });
    every(70, [this] { walk(); });
    every(400, [this] { step(); });
    every(9000, [this] { left_ = !left_; });
    every(100, [this] { tree_->setVisible(age_ >= 1); });
    every(60000, [this] { ++age_; });
    every(1000, [this] { check(); });
    every(1000, [this] { swapGrass(); });
    // Timers of the care actions, sleep and illness: they count down in the game too.
    for (int interval : {5300, 850, 60000, 1000, 5300, 850, 7000, 1000}) {
      every(interval, [this] { ++countdowns_; });
    }
  }

 private:
  QLabel* label(QWidget* parent, QRect rect, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    label->setPixmap(pixmap);
    return label;
  }
  void every(int ms, std::function<void()> work) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, std::move(work));
    timer->start(ms);
  }
  void decay(int i) {
    needs_[i] = std::max(0, needs_[i] - 15);
    bars_[i]->resize(needs_[i] / 15, 17);
    percents_[i]->setText(QString::number(needs_[i] * 100 / 2295));
  }
  void walk() {
    pet_->move(pet_->x() + (left_ ? -2 : 2), pet_->y());
    if (pet_->x() < 7) left_ = false;
    if (pet_->x() > 168) left_ = true;
  }
  void step() {
    phase_ = (phase_ + 1) % 3;
    pet_->setPixmap(frames_[phase_]);
  }
  void check() {
    bool alarm = false;
    for (int need : needs_) alarm = alarm || need < 700;
    setWindowIcon(alarm ? frames_[1] : frames_[0]);
  }
  void swapGrass() {
    grass_[0]->setVisible(!grass_[0]->isVisible());
    grass_[1]->setVisible(!grass_[0]->isVisible());
  }

  QLabel *scene_, *tree_, *pet_;
  std::array<QLabel*, 2> grass_;
  std::array<QPixmap, 3> frames_;
  std::array<QLabel*, 5> bars_, percents_;
  std::array<int, 5> needs_;
  bool left_ = true;
  int phase_ = 0, age_ = 0, countdowns_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  PlainWindow window;
  window.show();
  return app.exec();
}

// Writes every picture of the game as PNG (turned into GIF by make-art.sh) and every icon as
// .ico, into the directory given on the command line.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "art.h"
#include "dino.h"
#include "ico.h"
#include "pix.h"

namespace {

// One output picture: where it goes and how to draw it; drawing waits until main saves it.
struct Picture {
  std::string path;  // relative, without extension
  std::function<QImage()> draw;
};

// Several paths reuse one drawing function, and each entry draws its own fresh image when called.
std::vector<Picture> pictures() {
  std::vector<Picture> list = {
      {"pet/poz", meadow},
      {"pet/poz1", meadow},
      {"pet/slp", sleepSky},
      {"pet/pozkup", bathroom},
      {"pet/haspoz", stoneRoom},
      {"pet/grass", [] { return brightGrass(0); }},
      {"pet/grass2", [] { return brightGrass(1); }},
      {"pet/birthday", cake},
      {"pozadina/Image1", meadow},
      {"pozadina/Image2", cloudySky},
      {"pozadina/Image3", moonNight},
      {"pozadina/Image4", caveMouth},
      {"pozadina/tr1", [] { return brightGrass(0); }},
      {"pozadina/tr2", [] { return brightGrass(1); }},
      {"pozadina/grdark1", [] { return darkGrass(0); }},
      {"pozadina/grdark2", [] { return darkGrass(1); }},
      {"pozadina/sp1", [] { return rockyGround(0); }},
      {"pozadina/sp2", [] { return rockyGround(1); }},
      {"basket/Form", court},
      {"basket/player", dinoBack},
      {"basket/ball", ball},
      {"basket/kos", hoop},
      {"basket/ver", [] { return marker(true); }},
      {"basket/hor", [] { return marker(false); }},
      {"about/Image1", portrait},
  };
  // Walking frames: 1 and 3 in opposite strides, 2 with the feet together; "d" faces right.
  const int strides[] = {-1, 0, 1};
  // Each lambda captures its stride by value, so the three frames keep -1, 0 and 1 after the loop
  // ends; the "d" file is the same frame mirrored.
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    int s = strides[i];
    list.push_back({"pet/hod" + n, [s] { return dinoStanding(s); }});
    list.push_back({"pet/hod" + n + "d", [s] { return mirrored(dinoStanding(s)); }});
  }
  list.push_back({"pet/Image1", [] { return dinoStanding(-1); }});
  // Frame counts match the ranges the action functions accept: 6 for eating, 5 for treatment, 2
  // each for sleeping and bathing.
  for (int i = 1; i <= 6; ++i)
    list.push_back({"pet/has" + std::to_string(i), [i] { return eating(i); }});
  for (int i = 1; i <= 5; ++i)
    list.push_back({"pet/bol" + std::to_string(i), [i] { return treatment(i); }});
  for (int i = 1; i <= 2; ++i) {
    std::string n = std::to_string(i);
    list.push_back({"pet/krevet" + n, [i] { return sleeping(i); }});
    list.push_back({"pet/bath" + n, [i] { return bathing(i); }});
  }
  for (int i = 1; i <= 3; ++i)
    list.push_back({"pet/drvo" + std::to_string(i), [i] { return tree(i); }});
  return list;
}

// Writes PNG whatever the file name says, and reports the path on failure rather than stopping.
bool save(const QImage& img, const QString& file) {
  if (img.save(file, "PNG")) return true;
  std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Exactly one argument, the output directory; anything else exits with status 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTPUT_DIR\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  for (const Picture& p : pictures()) {
    QString file = out.filePath(QString::fromStdString(p.path) + ".png");
    // Creates the subdirectory, such as pet or basket, before writing; if that fails, the save
    // that follows reports the file.
    out.mkpath(QFileInfo(file).path());
    // &= keeps going after a failure so every picture is still attempted.
    ok &= save(p.draw(), file);
  }
  // Icons keep their extension in the path because writeIco writes to the path as given; i1.ico
  // joins a 32 and a 16 pixel smiley in one file.
  const struct {
    const char* path;
    QList<QImage> images;
  } icons[] = {
      {"pet/i1.ico", {smiley(32), smiley(16)}},
      {"pet/problem.ico", {attention()}},
      {"pet/warn.ico", {warning()}},
      {"basket/sreca.ico", {happyFace()}},
  };
  for (const auto& icon : icons) {
    QString file = out.filePath(icon.path);
    out.mkpath(QFileInfo(file).path());
    if (!writeIco(file, icon.images)) {
      std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
      ok = false;
    }
  }
  // Status 1 when any picture or icon failed to write.
  return ok ? 0 : 1;
}

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persist/savefile.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace zvrkotin {

class World;

// The main window. Its controls are the pet's whole state: a need is the Width of its stat bar,
// age and weight are label captions, the name is the window's Caption, and what the pet is doing
// is which timers run and which images show. This declaration is the window's design; the
// handlers of each feature live in their own source file.
class pet : public forms::Form {
 public:
  explicit pet(forms::Application& app);

  World& world();

  // A need is full at this Width of its bar.
  static constexpr float fullBar = 2295;
  // The pet is ill while its health is below this.
  static constexpr float illLevel = 500;
  // A need below warningLevel raises the attention sign; below deathLevel it ends the pet.
  static constexpr float warningLevel = 700;
  static constexpr float deathLevel = 100;
  static constexpr float shortHeight = 3500;
  static constexpr float tallHeight = 6700;
  static constexpr const char* defaultName = "Zvrkotin by Vedun";
  // Names and passwords are typed on one line; this many characters (four bytes each at most)
  // stay well inside the longest line the save file takes.
  static constexpr int longestName = 255;

  using Image = forms::Image;
  using Label = forms::Label;
  using Button = forms::CommandButton;
  using TextBox = forms::TextBox;
  using Shape = forms::Shape;
  using Line = forms::Line;
  using Timer = forms::Timer;
  using Menu = forms::MenuItem;
  static constexpr forms::Color lightBlue = forms::colors::lightBlue;
  static constexpr forms::Color lightGrey = forms::colors::lightGrey;
  static constexpr forms::Color grey = forms::colors::grey;

  // --- Scene (declared back to front) ---
  Image poz{this, {.name = "poz", .rect = {130, 620, 3225, 1665}, .picture = true}};
  Image drvo{this, {.name = "drvo", .rect = {720, 960, 855, 1455}}};
  Image grass{this, {.name = "grass", .rect = {120, 1950, 3225, 345}, .picture = true}};
  Image grass2{
      this, {.name = "grass2", .rect = {120, 1950, 3225, 345}, .picture = true, .visible = false}};
  Image birthday{
      this, {.name = "birthday", .rect = {120, 1560, 885, 870}, .picture = true, .visible = false}};
  Image akcija{this, {.name = "akcija", .rect = {960, 840, 1575, 1335}, .visible = false}};
  Image Image1{this, {.name = "Image1", .rect = {2520, 1480, 900, 900}, .picture = true}};
  Image problem{this,
                {.name = "problem",
                 .rect = {240, 720, 480, 480},
                 .picture = true,
                 .visible = false,
                 .stretch = true}};
  Shape Shape2{this,
               {.name = "Shape2",
                .rect = {120, 600, 3255, 1695},
                .filled = false,
                .borderColor = lightGrey}};
  Label budjenjeza{this,
                   {.name = "budjenjeza",
                    .rect = {1200, 600, 975, 255},
                    .caption = "Budjenje za:",
                    .visible = false,
                    .foreColor = forms::colors::white}};
  Label budjenje{this,
                 {.name = "budjenje",
                  .rect = {2160, 600, 375, 255},
                  .caption = "60",
                  .visible = false,
                  .foreColor = forms::colors::white}};

  // --- Action buttons ---
  Button Command1{
      this,
      {.name = "Command1", .rect = {120, 240, 735, 255}, .caption = "Nahrani", .tabIndex = 3}};
  Button Command2{
      this,
      {.name = "Command2", .rect = {960, 240, 735, 255}, .caption = "Igraj se", .tabIndex = 4}};
  Button Command6{
      this,
      {.name = "Command6", .rect = {1800, 240, 735, 255}, .caption = "Kupanje", .tabIndex = 5}};
  Button Command7{
      this,
      {.name = "Command7", .rect = {2640, 240, 735, 255}, .caption = "Krevet", .tabIndex = 6}};
  Button Command3{this,
                  {.name = "Command3",
                   .rect = {120, 2400, 855, 255},
                   .caption = "Lecenje",
                   .enabled = false,
                   .tabIndex = 7}};
  Button Command4{
      this,
      {.name = "Command4", .rect = {1320, 2400, 855, 255}, .caption = "Status", .tabIndex = 8}};
  Button Command5{
      this,
      {.name = "Command5", .rect = {2520, 2400, 855, 255}, .caption = "Disciplina", .tabIndex = 9}};

  // --- Naming entry, over the scene ---
  Label ime{this,
            {.name = "ime",
             .rect = {960, 840, 1455, 285},
             .caption = "Ime ljubimca i sifra:",
             .transparent = false,
             .backColor = lightBlue,
             .tabIndex = 31}};
  TextBox ime1{this,
               {.name = "ime1",
                .rect = {960, 1080, 1455, 285},
                .text = defaultName,
                .backColor = lightBlue,
                .tabIndex = 0,
                .maxLength = longestName}};
  TextBox passwd{this,
                 {.name = "passwd",
                  .rect = {960, 1320, 1455, 285},
                  .backColor = lightBlue,
                  .passwordChar = '*',
                  .tabIndex = 1,
                  .maxLength = longestName}};
  Button ime2{this,
              {.name = "ime2",
               .rect = {2400, 1320, 375, 290},
               .caption = "OK",
               .tabIndex = 30,
               .isDefault = true}};
  Label timeime{this,
                {.name = "timeime",
                 .rect = {2520, 1080, 255, 255},
                 .caption = "31",
                 .visible = false,
                 .tabIndex = 32}};

  // --- Need panel, visible in the tall window: caption label, grey track, bar, percentage ---
  static Label::Design needCaption(int index, const char* name, float top, const char* text,
                                   float width = 855) {
    return {.name = name,
            .index = index,
            .rect = {120, top, width, 255},
            .caption = text,
            .foreColor = lightBlue};
  }
  static Shape::Design track(int index, float top) {
    return {.name = "Shape1",
            .index = index,
            .rect = {1080, top, fullBar, 255},
            .fillColor = grey,
            .borderColor = lightGrey};
  }
  static Shape::Design bar(const char* name, float top) {
    return {.name = name,
            .rect = {1080, top, fullBar, 255},
            .fillColor = lightBlue,
            .borderColor = lightGrey};
  }
  static Label::Design percent(const char* name, float top) {
    return {.name = name, .rect = {1920, top, 330, 255}, .caption = "100", .wordWrap = false};
  }
  static Label::Design percentSign(int index, float top) {
    return {.name = "Label4", .index = index, .rect = {2280, top, 255, 255}, .caption = "%"};
  }

  Line Line1_0{this,
               {.name = "Line1",
                .index = 0,
                .x1 = 120,
                .y1 = 2880,
                .x2 = 3360,
                .y2 = 2880,
                .color = lightGrey}};
  Line Line1_1{this,
               {.name = "Line1",
                .index = 1,
                .x1 = 120,
                .y1 = 4800,
                .x2 = 3360,
                .y2 = 4800,
                .color = lightGrey}};

  std::array<Label, 4> Label1{{{this, needCaption(0, "Label1", 3000, "Nahranjen:")},
                               {this, needCaption(1, "Label1", 3360, "Srecan:")},
                               {this, needCaption(2, "Label1", 4080, "Zdravlje:")},
                               {this, needCaption(3, "Label1", 4440, "Disciplina:")}}};
  Label Label5{this, needCaption(-1, "Label5", 3720, "Higijena:", 735)};
  std::array<Shape, 5> Shape1{{{this, track(0, 3000)},
                               {this, track(1, 3360)},
                               {this, track(2, 4080)},
                               {this, track(3, 4440)},
                               {this, track(4, 3720)}}};
  Shape glad{this, bar("glad", 3000)};
  Shape sreca{this, bar("sreca", 3360)};
  Shape higijena{this, bar("higijena", 3720)};
  Shape zdravlje{this, bar("zdravlje", 4080)};
  Shape disciplina{this, bar("disciplina", 4440)};
  Label gladproc{this, percent("gladproc", 3000)};
  Label srecaproc{this, percent("srecaproc", 3360)};
  Label higijenaproc{this, percent("higijenaproc", 3720)};
  Label zdravljeproc{this, percent("zdravljeproc", 4080)};
  Label discipproc{this, percent("discipproc", 4440)};
  std::array<Label, 5> Label4{{{this, percentSign(0, 3000)},
                               {this, percentSign(1, 3360)},
                               {this, percentSign(2, 4080)},
                               {this, percentSign(3, 4440)},
                               {this, percentSign(4, 3720)}}};
  Label Label2{this, needCaption(-1, "Label2", 4920, "Godine:", 975)};
  Label godine{
      this,
      {.name = "godine", .rect = {1080, 4920, 495, 255}, .caption = "0", .foreColor = lightBlue}};
  Label Label3{this, needCaption(-1, "Label3", 5280, "Tezina (kg):", 975)};
  Label tezina{
      this,
      {.name = "tezina", .rect = {1080, 5280, 600, 255}, .caption = "2", .foreColor = lightBlue}};
  Image warn{this,
             {.name = "warn", .rect = {1800, 5160, 360, 360}, .picture = true, .stretch = true}};

  // --- Picture store: to the right of the window's width, never seen ---
  static Image::Design stored(const char* name, float left, float top, float width, float height,
                              bool visible = true) {
    return {.name = name, .rect = {left, top, width, height}, .picture = true, .visible = visible};
  }
  Image hod1{this, stored("hod1", 3960, 4680, 900, 900)};
  Image hod2{this, stored("hod2", 4320, 4680, 900, 900)};
  Image hod3{this, stored("hod3", 4680, 4680, 900, 900)};
  Image hod1d{this, stored("hod1d", 3960, 5280, 900, 900)};
  Image hod2d{this, stored("hod2d", 4440, 5280, 900, 900)};
  Image hod3d{this, stored("hod3d", 4920, 5280, 900, 900)};
  Image has1{this, stored("has1", 7440, 120, 1620, 1350)};
  Image has2{this, stored("has2", 7680, 360, 1620, 1350)};
  Image has3{this, stored("has3", 7920, 480, 1620, 1350)};
  Image has4{this, stored("has4", 8160, 720, 1620, 1350)};
  Image has5{this, stored("has5", 8400, 960, 1620, 1350)};
  Image has6{this, stored("has6", 8640, 1320, 1620, 1350)};
  Image bol1{this, stored("bol1", 7680, 2280, 1620, 1350)};
  Image bol2{this, stored("bol2", 7920, 2520, 1620, 1350)};
  Image bol3{this, stored("bol3", 8160, 2640, 1620, 1350)};
  Image bol4{this, stored("bol4", 8400, 2880, 1620, 1350)};
  Image bol5{this, stored("bol5", 8640, 3000, 1620, 1350)};
  Image krevet1{this, stored("krevet1", 4320, 240, 1140, 1380, false)};
  Image krevet2{this, stored("krevet2", 4320, 240, 1140, 1380, false)};
  Image bath1{this, stored("bath1", 5520, 240, 1620, 1395, false)};
  Image bath2{this, stored("bath2", 5520, 240, 1620, 1395, false)};
  Image drvo1{this, stored("drvo1", 4560, 3240, 885, 1500)};
  Image drvo2{this, stored("drvo2", 5280, 3240, 885, 1500)};
  Image drvo3{this, stored("drvo3", 6120, 3240, 885, 1500)};
  Image poz1{this, stored("poz1", 4320, 1920, 3225, 1665)};
  Image slp{this, stored("slp", 4440, 2040, 3225, 1665)};
  Image pozkup{this, stored("pozkup", 4200, 1800, 3225, 1665)};
  Image haspoz{this, stored("haspoz", 4560, 2160, 3225, 1665)};
  Image i1{this, stored("i1", 3600, 2880, 480, 480)};

  // --- Timers ---
  Timer tglad{this, {.name = "tglad", .interval = 2000, .enabled = true}};
  Timer tsreca{this, {.name = "tsreca", .interval = 3000, .enabled = true}};
  Timer tzdravlje{this, {.name = "tzdravlje", .interval = 4000, .enabled = true}};
  Timer thigijena{this, {.name = "thigijena", .interval = 5000, .enabled = true}};
  Timer tdisciplina{this, {.name = "tdisciplina", .interval = 20000, .enabled = true}};
  Timer tproblem{this, {.name = "tproblem", .interval = 1000, .enabled = true}};
  Timer thas{this, {.name = "thas", .interval = 5300}};
  Timer hasremain{this, {.name = "hasremain", .interval = 850}};
  Timer tsleep{this, {.name = "tsleep", .interval = 60000}};
  Timer tsleepremain{this, {.name = "tsleepremain", .interval = 1000}};
  Timer tbol{this, {.name = "tbol", .interval = 5300}};
  Timer bolremain{this, {.name = "bolremain", .interval = 850}};
  Timer bath{this, {.name = "bath", .interval = 7000}};
  Timer bathremain{this, {.name = "bathremain", .interval = 1000}};
  Timer tkretanje{this, {.name = "tkretanje", .interval = 70, .enabled = true}};
  Timer tkretanje2{this, {.name = "tkretanje2", .interval = 9000, .enabled = true}};
  Timer thod{this, {.name = "thod", .interval = 400, .enabled = true}};
  Timer hodp{this, {.name = "hodp", .interval = 200}};
  Timer tdrvo{this, {.name = "tdrvo", .interval = 100, .enabled = true}};
  Timer starost{this, {.name = "starost", .interval = 60000, .enabled = true}};
  Timer status{this, {.name = "status", .interval = 1}};
  Timer Timer1{this, {.name = "Timer1", .interval = 1000, .enabled = true}};
  Timer timerime{this, {.name = "timerime", .interval = 1000}};

  // --- Menu ---
  Menu meni{this, {.name = "meni", .caption = "Meni"}};
  Menu zatvori{this, {.name = "zatvori", .caption = "Zatvori", .parent = &meni}};
  Menu reset{this, {.name = "reset", .caption = "Resetuj", .parent = &meni}};
  Menu opt{this, {.name = "opt", .caption = "Opcije"}};
  Menu stan{this, {.name = "stan", .caption = "Odabir stanista", .parent = &opt}};
  // The diary is drawn by the desktop program from the journal; the driver keeps no journal, so
  // there the item has no handler and does nothing.
  Menu dnevnik{this, {.name = "dnevnik", .caption = "Dnevnik", .parent = &opt}};
  Menu help{this, {.name = "help", .caption = "Pomoc"}};
  Menu use{this, {.name = "use", .caption = "Koriscenje", .parent = &help}};
  Menu ab{this, {.name = "ab", .caption = "O Autoru", .parent = &help}};
  Menu jezik{this, {.name = "jezik", .caption = "English"}};

  // --- Window variables ---
  std::string temp;            // the line just read from the save file
  std::string pass;            // the stored form of the password (a hash), empty for none
  std::optional<double> hh;    // frame counter of the eating and treatment scenes; empty is 0
  std::int16_t highscore = 0;  // best score of the mini-game
 private:
  std::int16_t statusShown = 0;  // true (-1) while the window is tall
  bool movingLeft = true;        // walking direction
  std::int16_t deathShown = 0;   // set by each death found in a monitor tick
  std::int16_t stepPhase = 5;    // phase of the walking animation, 1 to 5

 public:
  // --- What the pet is doing, read off the controls that hold it ---
  // Asleep exactly while the waking timer runs.
  bool asleep() const { return tsleep.enabled(); }
  // Moving across the scene: not while it rests, in a step's short stop, in a scene, in bed or at
  // play.
  bool walking() const { return tkretanje.enabled(); }
  // Ill exactly while health is below illLevel: the monitor then offers treatment.
  bool ill() const { return zdravlje.width() < illLevel; }
  // The weight warning's two sides: too light or too heavy for the age (monitor.cpp).
  bool tooThin() const;
  bool tooFat() const;
  // jezik names the language a click switches to, so it reads "English" exactly while the game
  // speaks Serbian.
  bool inEnglish() const { return jezik.caption() != "English"; }
  // The text of the language in use: every window says its two-language texts through this.
  const char* say(const char* serbian, const char* english) const {
    return inEnglish() ? english : serbian;
  }

  // --- What the other windows do to the pet; each is defined beside the rule's other half ---
  // The mini-game closed: the pet is back on its scene and the actions are free (play.cpp).
  void playEnded();
  // A throw of the mini-game changes the needs and the weight at once (play.cpp).
  void throwMade(bool hit);
  // The mini-game reached a score beyond the high score, which the pet keeps (play.cpp).
  void highScoreReached(double points);
  // The death notice closed: naming the newborn begins (monitor.cpp).
  void noticeClosed();
  // The reset window opened: no second reset until the new pet is named (reset.cpp).
  void resetWindowOpened();
  // The password matched, or the pet had none: a newborn is to be named (reset.cpp).
  void resetConfirmed();
  // A habitat was chosen: its scene and its two ground frames (habitat.cpp).
  void habitatChosen(const forms::Picture& scene, const forms::Picture& ground1,
                     const forms::Picture& ground2);

  // --- Handlers, by feature ---
  // start-up and shutdown
  void Form_Load() override;
  void Form_Unload() override;
  void zatvori_Click();
  // naming
  void ime2_Click();
  void timerime_Timer();
  // needs
  void tglad_Timer();
  void tsreca_Timer();
  void tzdravlje_Timer();
  void thigijena_Timer();
  void tdisciplina_Timer();
  // condition monitor
  void tproblem_Timer();
  // feeding, treatment, bathing (action scenes)
  void Command1_Click();
  void hasremain_Timer();
  void thas_Timer();
  void Command3_Click();
  void bolremain_Timer();
  void tbol_Timer();
  void Command6_Click();
  void bathremain_Timer();
  void bath_Timer();
  // sleep
  void Command7_Click();
  void tsleepremain_Timer();
  void tsleep_Timer();
  // discipline, stroking, play
  void Command5_Click();
  void Image1_Click();
  void Command2_Click();
  // walking and scenery
  void tkretanje_Timer();
  void tkretanje2_Timer();
  void thod_Timer();
  void hodp_Timer();
  void tdrvo_Timer();
  // aging
  void starost_Timer();
  // status panel and grass
  void Command4_Click();
  void status_Timer();
  void Timer1_Timer();
  // menus opening the other windows, and the language
  void reset_Click();
  void stan_Click();
  void use_Click();
  void ab_Click();
  void jezik_Click();
  // A start in the language the player chose last (language.cpp).
  void startInEnglish();

  // Shared steps of several features.
  // A bar cannot hold a negative width, so a decrease stops at 0.
  static void lower(Shape& bar, float amount);
  // A raise never passes a full bar: from fillFrom up (by default, where the amount would pass
  // it) the bar is only filled. Returns whether it rose by the whole amount, which is when a
  // raise has its costs.
  static bool raise(Shape& bar, float amount, float fillFrom);
  static bool raise(Shape& bar, float amount) { return raise(bar, amount, fullBar - amount); }
  // The newborn pet of a death or a reset: full bars, age 0, weight 2, the naming entry.
  void newborn();
  // Ends a sleep scene fully when a death or a reset wakes the pet: the night, the bed and the
  // stopped walking all go.
  void endSleepScene();
  // Waking from sleep, by its own timer or for a newborn: the needs fall again, the countdown and
  // the bed go, the pet shows (sleep.cpp).
  void wake();
  // The action buttons (feeding, play, treatment, discipline, bathing, bed) go off together while
  // a scene, the bed or the mini-game holds the pet; they come back without treatment (scenes.cpp).
  void blockActions();
  void freeActions();
  // Two frames taking turns in akcija, the one not on show next (scenes.cpp).
  void nextFrame(Image& first, Image& second);
  // The naming commit, by OK or at the end of the countdown.
  void commitName();
  // The save block that a close at this instant writes, and the pet restored from one.
  SaveFile::Block saveBlock() const;
  void restore(const SaveFile::Block& block);

 private:
  void bindHandlers();
  void wakeForSave(SaveFile::Block& block) const;

  // An action scene (feeding, treatment, bathing): the walking pet, the tree and the grass leave,
  // the action's background and frames take the scene until its end timer fires.
  struct Scene {
    Image& background;
    std::vector<Image*> frames;  // the first is shown at the start
    Timer& end;
    Timer& frameTimer;
    bool counted;  // frames follow the counter hh; otherwise the first two alternate
  };
  Scene eatingScene();
  Scene treatmentScene();
  Scene bathScene();
  void sceneStart(const Scene& scene);
  void frameTick(const Scene& scene);
  void sceneEnd(const Scene& scene);
};

// The number a caption holds, read with the locale-aware conversion.
double number(const forms::Label& label);

}  // namespace zvrkotin

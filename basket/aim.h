#pragma once

namespace zvrkotin {

// Where the upright marker stands after a step of its sweep, for a player who hears the aim
// instead of seeing it. The game tells it to an AimListener; the script driver has none.
struct AimStep {
  // From the hoop's centre: -1 at the sweep's left end, 0 centred, +1 at its right end.
  float offset = 0;
  // A throw at this instant scores.
  bool onTarget = false;
};

class AimListener {
 public:
  virtual ~AimListener() = default;
  virtual void aimStepped(const AimStep& step) = 0;
};

// How a step sounds: a short tone whose pitch and stereo place follow the marker, in a timbre of
// its own while a throw would score.
struct AimTone {
  double frequency = 0;  // Hz
  float pan = 0;         // -1 left ear only, 0 both, +1 right ear only
  bool onTarget = false;
};

AimTone aimTone(const AimStep& step);

// What a listener makes of a tone's pitch: the offset that sounds at that frequency.
float offsetOfPitch(double frequency);

}  // namespace zvrkotin

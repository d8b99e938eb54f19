#pragma once

// A mark that sweeps to and fro, told step by step to whoever follows it by ear instead of by
// sight (the mini-game's aim), and how each step sounds. Plain data: the desktop side plays the
// tones, the script driver has no listener.
namespace forms {

struct SweepStep {
  // Along the sweep: -1 at its left end, 0 over the middle of what it aims at, +1 at its right end.
  float place = 0;
  // Stopping the mark now would hit.
  bool onTarget = false;
};

class SweepListener {
 public:
  virtual ~SweepListener() = default;
  virtual void swept(const SweepStep& step) = 0;
};

// How a step sounds: a short tone whose pitch and stereo place follow the mark, in a timbre of
// its own while it is on target.
struct SweepTone {
  double frequency = 0;  // Hz
  float pan = 0;         // -1 left ear only, 0 both, +1 right ear only
  bool onTarget = false;
};

SweepTone sweepTone(const SweepStep& step);

// What a listener makes of a tone's pitch: the place that sounds at that frequency.
float placeOfPitch(double frequency);

}  // namespace forms

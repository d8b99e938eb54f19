#include "runtime/sweep.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
// Two octaves, from 300 Hz at the left end to 1200 Hz at the right: equal steps of the mark
// sound as equal steps of pitch, and the middle sits at 600 Hz.
constexpr double middleFrequency = 600;
}  // namespace

SweepTone sweepTone(const SweepStep& step) {
  const float place = std::clamp(step.place, -1.0f, 1.0f);
  return {.frequency = middleFrequency * std::exp2(place), .pan = place, .onTarget = step.onTarget};
}

float placeOfPitch(double frequency) {
  return static_cast<float>(std::log2(frequency / middleFrequency));
}

}  // namespace forms

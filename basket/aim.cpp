#include "basket/aim.h"

#include <algorithm>
#include <cmath>

namespace zvrkotin {

namespace {
// Two octaves, from 300 Hz at the left end to 1200 Hz at the right: equal steps of the marker
// sound as equal steps of pitch, and the hoop's centre sits at 600 Hz.
constexpr double centreFrequency = 600;
}  // namespace

AimTone aimTone(const AimStep& step) {
  const float offset = std::clamp(step.offset, -1.0f, 1.0f);
  return {
      .frequency = centreFrequency * std::exp2(offset), .pan = offset, .onTarget = step.onTarget};
}

float offsetOfPitch(double frequency) {
  return static_cast<float>(std::log2(frequency / centreFrequency));
}

}  // namespace zvrkotin

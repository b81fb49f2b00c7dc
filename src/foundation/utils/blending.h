// Linear blends of numbers and colours, and rounding to a multiple.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace rummy {

// The three blends of numbers do not clamp.
constexpr float InverseLerpFloat(float a, float b, float v) {
  // Where v lies between a and b: 15 in 10..20 gives 0.5. The ends must differ, as their distance
  // is the divisor.
  return (v - a) / (b - a);
}

constexpr float LerpFloat(float a, float b, float t) {
  return (1 - t) * a + t * b;
}

// Mapping 0..10 onto 100..200 puts 15 at 1.5, which comes out as 250.
constexpr float ReMapFloat(float in_min, float in_max, float out_min, float out_max, float v) {
  return LerpFloat(out_min, out_max, InverseLerpFloat(in_min, in_max, v));
}

inline QColor LerpColor(const QColor& a, const QColor& b, float t) {
  const auto blend = [t = std::clamp(t, 0.0f, 1.0f)](float from, float to) {
    return std::lerp(from, to, t);
  };
  return QColor::fromRgbF(blend(a.redF(), b.redF()), blend(a.greenF(), b.greenF()),
                          blend(a.blueF(), b.blueF()), blend(a.alphaF(), b.alphaF()));
}

// Beyond the input range the end colours hold, because LerpColor clamps the position.
inline QColor ReMapColor(float in_min, float in_max, const QColor& out_min, const QColor& out_max,
                         float v) {
  return LerpColor(out_min, out_max, InverseLerpFloat(in_min, in_max, v));
}

enum class ROUNDING { UP = 0, DOWN = 1, CLOSEST = 2 };

inline float ToNearestMultiple(float f, int multiple, ROUNDING roundTowards) {
  const float count = f / float(multiple);
  if (roundTowards == ROUNDING::UP) return std::ceil(count) * float(multiple);
  if (roundTowards == ROUNDING::DOWN) return std::floor(count) * float(multiple);
  // Halves go to the even count in the default rounding mode: 25 by 10 is 2.5, so 20.
  return std::nearbyint(count) * float(multiple);
}

// Works in whole hundredths, so that 0.3 is a multiple of 0.1.
inline float ToNearestMultiple(float f, float multiple, ROUNDING roundTowards) {
  // The multiple must come to at least one hundredth. Finer digits of f go first: 0.301 rounded up
  // to 0.1 becomes 30 by 10 and gives 0.3.
  return ToNearestMultiple(std::nearbyint(f * 100), int(std::lrint(multiple * 100)), roundTowards) /
         100;
}

}  // namespace rummy

/*
 * Turns linear progress into curve values with functions that keep no state. Evaluate settles both
 * ends first, then picks a formula by ease; bounce, elastic and back go through the helpers above
 * it. In-out curves squeeze an in curve into the first half of time and value, and an out curve
 * into the second.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Velmora::Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted to its own low point. They meet at 1: at t = 1 /
// 2.75 the first gives 7.5625 / 2.75² = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625F;
  constexpr float d = 2.75F;
  if (t < 1.0F / d) return n * t * t;
  if (t < 2.0F / d) {
    t -= 1.5F / d;
    return n * t * t + 0.75F;
  }
  if (t < 2.5F / d) {
    t -= 2.25F / d;
    return n * t * t + 0.9375F;
  }
  t -= 2.625F / d;
  return n * t * t + 0.984375F;
}

// The elastic curve's phase shift for an amplitude and a period.
float ElasticShift(float& amplitude, float period) {
  // The amplitude is raised in the caller's variable too, so callers must get the shift before
  // they use it. Below 1, asin(1 / amplitude) would have no result; at exactly 1 both branches
  // give a quarter period.
  if (amplitude < 1.0F) {
    amplitude = 1.0F;
    return period / 4.0F;
  }
  return period / (2.0F * kPi) * std::asin(1.0F / amplitude);
}

// The shift makes the wave reach exactly 1 at t = 1. At t = 0 a small remainder of up to amplitude
// / 1024 is left, which Evaluate's end checks hide.
float InElastic(float t, float amplitude, float period) {
  const float s = ElasticShift(amplitude, period);
  const float u = t - 1.0F;
  return -(amplitude * std::pow(2.0F, 10.0F * u) * std::sin((u - s) * 2.0F * kPi / period));
}

float OutElastic(float t, float amplitude, float period) {
  const float s = ElasticShift(amplitude, period);
  return amplitude * std::pow(2.0F, -10.0F * t) * std::sin((t - s) * 2.0F * kPi / period) + 1.0F;
}

// Negative while t < s / (s + 1), which is the pull back before the move: up to about t = 0.63 for
// s = 1.70158.
float InBack(float t, float s) { return (s + 1.0F) * t * t * t - s * t * t; }

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
  // Makes both ends exact and clamps times outside them. The formulas alone would miss: InExpo at
  // 0 gives 2^-10, about 0.001.
  if (t <= 0.0F) return 0.0F;
  if (t >= 1.0F) return 1.0F;
  const float s = shape.overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0F - std::cos(t * kPi / 2.0F);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0F);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0F) / 2.0F;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0F - (1.0F - t) * (1.0F - t);
    case Ease::InOutQuad:
      return t < 0.5F ? 2.0F * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 2.0F) / 2.0F;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0F - std::pow(1.0F - t, 3.0F);
    case Ease::InOutCubic:
      return t < 0.5F ? 4.0F * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 3.0F) / 2.0F;
    case Ease::InExpo:
      return std::pow(2.0F, 10.0F * t - 10.0F);
    case Ease::OutExpo:
      return 1.0F - std::pow(2.0F, -10.0F * t);
    case Ease::InOutExpo:
      return t < 0.5F ? std::pow(2.0F, 20.0F * t - 10.0F) / 2.0F : (2.0F - std::pow(2.0F, -20.0F * t + 10.0F)) / 2.0F;
    case Ease::InElastic:
      // A period of zero or less selects the default, which also keeps the helpers from dividing
      // by zero.
      return InElastic(t, shape.amplitude, shape.period > 0.0F ? shape.period : 0.3F);
    case Ease::OutElastic:
      return OutElastic(t, shape.amplitude, shape.period > 0.0F ? shape.period : 0.3F);
    case Ease::InOutElastic: {
      const float period = shape.period > 0.0F ? shape.period : 0.45F;
      return t < 0.5F ? InElastic(2.0F * t, shape.amplitude, period) / 2.0F
                      : 0.5F + OutElastic(2.0F * t - 1.0F, shape.amplitude, period) / 2.0F;
    }
    case Ease::InBounce:
      return 1.0F - OutBounce(1.0F - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5F ? (1.0F - OutBounce(1.0F - 2.0F * t)) / 2.0F : (1.0F + OutBounce(2.0F * t - 1.0F)) / 2.0F;
    case Ease::InBack:
      return InBack(t, s);
    case Ease::OutBack:
      return 1.0F - InBack(1.0F - t, s);
    case Ease::InOutBack: {
      // Each half is scaled to half height, so the overshoot is enlarged to make up for it:
      // 1.70158 becomes about 2.595, which dips 20% in its half and so 10% overall.
      const float s2 = s * 1.525F;
      return t < 0.5F ? InBack(2.0F * t, s2) / 2.0F : 0.5F + (1.0F - InBack(2.0F - 2.0F * t, s2)) / 2.0F;
    }
  }
  // Reached only by a value outside the enumerators, which then runs linearly.
  return t;
}

}  // namespace Velmora::Engine

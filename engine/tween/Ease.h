// Easing curves of tweens: how a tween's progress in time (0..1) maps to the
// progress of its value. Out-quad is the default of every tween. Depends on
// the standard library only.
#pragma once

#include <array>

namespace Velmora::Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Shape settings of the back and elastic curves; the defaults suit most uses.
struct EaseShape {
  // Back: how far it overshoots (1.70158 overshoots by about 10%).
  float overshoot = 1.70158F;
  // Elastic: the amplitude (at least 1) and the period in units of the
  // duration (0: 0.3, or 0.45 for in-out).
  float amplitude = 1.0F;
  float period = 0.0F;
};

// The eased progress at time progress `t`; 0 at 0 and exactly 1 at 1. Back
// and elastic curves leave 0..1 in between.
float Evaluate(Ease ease, float t, const EaseShape& shape = {});

template <class E>
struct EnumNames;
// Ease names as data files write them ("OutQuad").
template <>
struct EnumNames<Ease> {
  static constexpr std::array names{"Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
                                    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InExpo",   "OutExpo",
                                    "InOutExpo",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
                                    "InOutBounce", "InBack",    "OutBack",    "InOutBack"};
};

}  // namespace Velmora::Engine

// An animation clip: curves that move child transforms found by path (local
// position, Euler rotation, scale, or a registered number property), and
// named events at set times. A data asset:
//
//   { "type": "AnimationClip", "length": 1.0, "loop": true,
//     "curves": [ { "path": "Arm/Hand", "property": "localEulerAngles", "interpolation": "Smooth",
//                   "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 0, 90] } ] },
//                 { "path": "", "property": "localPosition", "keys": [ ... ] },
//                 { "path": "Glow", "property": "active", "keys": [ { "time": 0, "value": 0 } ] } ],
//     "events": [ { "time": 0.5, "name": "OnRelease" } ] }
//
// "path" is relative to the animated object ("" is the object itself). The
// length defaults to the last key or event. Euler angles are interpolated as
// angles, so a key at 0 and one at 360 spin a full turn.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

struct AnimatedProperty;

enum class CurveInterpolation { Linear, Step, Smooth };
// What a curve drives on its transform.
enum class CurveChannel { Position, EulerAngles, Scale, Number };

// A key's value: one number, or a list of up to four.
struct KeyValue {
  Vector4 value{0.0F, 0.0F, 0.0F, 0.0F};
  int dimensions = 0;
};

struct Keyframe {
  float time = 0.0F;
  KeyValue value;
  static void Describe(Fields<Keyframe>& f) { f.Field("time", &Keyframe::time).Field("value", &Keyframe::value); }
};

struct AnimationCurve {
  std::string path;
  std::string property;
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  std::vector<Keyframe> keys;
  // Filled when the clip is loaded.
  CurveChannel channel = CurveChannel::Number;
  const AnimatedProperty* numberProperty = nullptr;

  // Value at `time` (clamped to the first and last keys).
  Vector4 Evaluate(float time) const;

  static void Describe(Fields<AnimationCurve>& f) {
    f.Field("path", &AnimationCurve::path)
        .Field("property", &AnimationCurve::property)
        .Field("interpolation", &AnimationCurve::interpolation)
        .Field("keys", &AnimationCurve::keys);
  }
};

struct AnimationEvent {
  float time = 0.0F;
  std::string name;
  // Optional payload a receiver may read while the event is delivered (Animator::CurrentEvent).
  Json data;
  static void Describe(Fields<AnimationEvent>& f) {
    f.Field("time", &AnimationEvent::time).Field("name", &AnimationEvent::name).Field("data", &AnimationEvent::data);
  }
};

struct AnimationClip {
  std::optional<float> length;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time once loaded

  float Length() const { return length.value_or(0.0F); }
  // Times of the events, in order (for the playhead).
  const std::vector<float>& EventTimes() const { return m_eventTimes; }
  // Clip time of a play time: wrapped when looping, else held at the end.
  float ClipTime(double playTime, bool looping) const;

  static void Describe(Fields<AnimationClip>& f) {
    f.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
  }
  // Checks the curves against their properties, sorts keys and events, fixes the length.
  void OnLoaded(ReadContext& ctx);

 private:
  std::vector<float> m_eventTimes;
};

template <>
struct FieldCodec<KeyValue> {
  static void Read(const Json& json, KeyValue& out, ReadContext& ctx);
  static void Copy(const KeyValue& s, KeyValue& t, const CloneContext&) { t = s; }
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::CurveInterpolation> {
  static constexpr std::array names{"Linear", "Step", "Smooth"};
};

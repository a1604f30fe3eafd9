/*
 * Turns a clip's JSON into curves that can be sampled, and samples them. While reading, the codec
 * stores each key's numbers and how many there were; OnLoaded then ties each curve to its channel,
 * reports bad data, sorts keys and events by time and settles the length. Evaluate relies on that
 * sorting, and ClipTime turns a running play time into a time within the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperty.h"

namespace Velmora::Engine {

VELMORA_REGISTER_DATA_ASSET(AnimationClip, "AnimationClip")

void FieldCodec<KeyValue>::Read(const Json& json, KeyValue& out, ReadContext& ctx) {
  // Clears the old value first, so components the JSON doesn't give don't keep earlier numbers.
  out = {};
  if (json.is_number()) {
    out.value.x = json.get<float>();
    out.dimensions = 1;
    return;
  }
  if (!json.is_array() || json.empty() || json.size() > 4)
    return ctx.Error(std::string("expected a number or a list of up to four numbers, found ") + JsonTypeName(json));
  for (size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number()) return ctx.Error("expected numbers in the list");
    out.value[static_cast<int>(i)] = json[i].get<float>();
  }
  // Only the count is recorded here, since the codec doesn't know the property; OnLoaded compares
  // it with what the property takes. A list of one number counts the same as a bare number.
  out.dimensions = static_cast<int>(json.size());
}

Vector4 AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return Vector4(0.0F);
  // These two early returns hold the end values outside the keys. They also guarantee that the
  // search below finds a key that is neither the first nor past the end, so both neighbours exist.
  if (time <= keys.front().time) return keys.front().value.value;
  if (time >= keys.back().time) return keys.back().value.value;
  // Finds the first key strictly later than the time. With keys at 0, 1 and 3, time 1 gives the
  // pair 1 and 3 with t = 0. Where two keys share a time, the later one in the list starts the
  // next stretch, which makes the value jump.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  float t = span > 0.0F ? (time - a.time) / span : 1.0F;
  // With keys at 1 and 3 and time 1.5, t is 0.25: Linear keeps it, Smooth eases it to about 0.156,
  // and Step holds the earlier key until the next one is reached.
  switch (interpolation) {
    case CurveInterpolation::Step:
      t = 0.0F;
      break;
    case CurveInterpolation::Smooth:
      t = t * t * (3.0F - 2.0F * t);
      break;
    case CurveInterpolation::Linear:
      break;
  }
  return a.value.value + (b.value.value - a.value.value) * t;
}

float AnimationClip::ClipTime(double playTime, bool looping) const {
  const double len = Length();
  // A clip of zero length stops here, before fmod would divide by zero and give NaN.
  if (len <= 0.0 || playTime <= 0.0) return 0.0F;
  if (!looping) return static_cast<float>(std::min(playTime, len));
  // With a length of 2, play time 5 gives 1 and play time 4 gives 0, while a clip that doesn't
  // loop stays at 2.
  return static_cast<float>(std::fmod(playTime, len));
}

void AnimationClip::OnLoaded(ReadContext& ctx) {
  // The latest time of any key or event, used as the length when the clip names none.
  float last = 0.0F;
  for (size_t i = 0; i < curves.size(); ++i) {
    AnimationCurve& curve = curves[i];
    ctx.PushField("curves[" + std::to_string(i) + "]");
    int wanted = 3;
    if (curve.property == "localPosition")
      curve.channel = CurveChannel::Position;
    else if (curve.property == "localEulerAngles")
      curve.channel = CurveChannel::EulerAngles;
    else if (curve.property == "localScale")
      curve.channel = CurveChannel::Scale;
    else {
      curve.channel = CurveChannel::Number;
      // Looked up once at load and kept as a pointer, so a property has to be registered before a
      // clip that uses it is loaded.
      curve.numberProperty = AnimatedProperty::Find(curve.property);
      wanted = 1;
      if (curve.numberProperty == nullptr) {
        std::string known = "localPosition, localEulerAngles, localScale";
        for (const auto& name : AnimatedProperty::Names()) known += ", " + name;
        ctx.ErrorAt("property", "unknown property '" + curve.property + "' (known: " + known + ")");
      }
    }
    if (curve.keys.empty()) {
      ctx.ErrorAt("keys", "a curve needs at least one key");
    }
    for (size_t k = 0; k < curve.keys.size(); ++k) {
      const Keyframe& key = curve.keys[k];
      ctx.PushField("keys[" + std::to_string(k) + "]");
      if (key.time < 0.0F) {
        ctx.ErrorAt("time", "a key cannot come before time 0");
      }
      if (key.value.dimensions != wanted) {
        ctx.ErrorAt("value", wanted == 1 ? "'" + curve.property + "' takes one number"
                                         : "'" + curve.property + "' takes a list of three numbers");
      }
      ctx.PopField();
      last = std::max(last, key.time);
    }
    // Errors above name keys in file order; sampling wants them in time order.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& x, const Keyframe& y) { return x.time < y.time; });
    ctx.PopField();
  }
  for (size_t i = 0; i < events.size(); ++i) {
    ctx.PushField("events[" + std::to_string(i) + "]");
    if (events[i].name.empty()) {
      ctx.ErrorAt("name", "an event needs a name");
    }
    if (events[i].time < 0.0F) {
      ctx.ErrorAt("time", "an event cannot come before time 0");
    }
    ctx.PopField();
    last = std::max(last, events[i].time);
  }
  // Runs after both loops because it needs every time: keys up to 1.5 and an event at 2 give a
  // length of 2. A length written in the clip wins, even if shorter than its keys.
  if (!length) length = last;
  if (*length < 0.0F) {
    ctx.ErrorAt("length", "the length cannot be negative");
    length = 0.0F;
  }
  // Only a length given in the clip can fail this check, as a derived one reaches the last event.
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].time > *length) {
      ctx.ErrorAt("events[" + std::to_string(i) + "].time", "the event lies after the end of the clip");
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
  // Rebuilt after the sort, so that entry i is the time of events[i].
  m_eventTimes.clear();
  for (const auto& e : events) m_eventTimes.push_back(e.time);
}

}  // namespace Velmora::Engine

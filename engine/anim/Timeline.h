// A cut-scene: tracks on a timeline of a given duration. A track is bound to
// an object; its clips animate that object while the playhead is inside them,
// and its markers notify that object's receivers (MarkerReceiver.h) when the
// playhead passes them. A data asset:
//
//   { "type": "Timeline", "duration": 6.0,
//     "tracks": [
//       { "binding": "Girl", "clips": [ { "clip": "Intro_GirlWalk", "start": 0.5, "duration": 2.0 } ],
//         "markers": [ { "time": 0.5, "name": "ModelAnimationMarker",
//                        "data": { "animationState": "Walk", "fadeDuration": 0.2 } } ] },
//       { "binding": "Curtain", "clips": [ { "clip": "Curtain_Open", "start": 3.0 } ] } ] }
//
// A binding names an object: one the cut-scene player maps it to, else the
// object of that name or path in the scene; an empty binding is the player's
// own object. The duration defaults to the end of the last clip or marker. A
// clip lasts its length unless it says (a looping clip repeats to fill it);
// where clips of one track overlap, the later one in the list shows; between
// and after clips, the clip that ended last holds its final pose.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Velmora::Engine {

struct TimelineClip {
  AssetRef<AnimationClip> clip;
  float start = 0.0F;
  std::optional<float> duration;
  float speed = 1.0F;
  // Filled when loaded.
  std::shared_ptr<const AnimationClip> motion;

  float End() const { return start + duration.value_or(0.0F); }
  static void Describe(Fields<TimelineClip>& f) {
    f.Field("clip", &TimelineClip::clip)
        .Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("speed", &TimelineClip::speed);
  }
};

struct TimelineMarker {
  float time = 0.0F;
  std::string name;
  Json data;
  static void Describe(Fields<TimelineMarker>& f) {
    f.Field("time", &TimelineMarker::time).Field("name", &TimelineMarker::name).Field("data", &TimelineMarker::data);
  }
};

struct TimelineTrack {
  std::string name;
  std::string binding;
  std::vector<TimelineClip> clips;
  std::vector<TimelineMarker> markers;
  static void Describe(Fields<TimelineTrack>& f) {
    f.Field("name", &TimelineTrack::name)
        .Field("binding", &TimelineTrack::binding)
        .Field("clips", &TimelineTrack::clips)
        .Field("markers", &TimelineTrack::markers);
  }
};

struct Timeline {
  std::optional<float> duration;
  std::vector<TimelineTrack> tracks;

  float Duration() const { return duration.value_or(0.0F); }
  // Every marker of every track, by time (ties keep track order, then list order).
  struct MarkerEntry {
    size_t track = 0;
    size_t marker = 0;
  };
  const std::vector<MarkerEntry>& Markers() const { return m_markers; }
  const std::vector<float>& MarkerTimes() const { return m_markerTimes; }
  const TimelineMarker& MarkerAt(const MarkerEntry& entry) const { return tracks[entry.track].markers[entry.marker]; }

  static void Describe(Fields<Timeline>& f) {
    f.Field("duration", &Timeline::duration).Field("tracks", &Timeline::tracks);
  }
  void OnLoaded(ReadContext& ctx);

 private:
  std::vector<MarkerEntry> m_markers;
  std::vector<float> m_markerTimes;
};

}  // namespace Velmora::Engine

/*
 * Finishes a timeline once its fields are read: it loads the animation behind each clip, works out
 * durations that were left open, and builds the time-sorted marker list with its matching list of
 * times. Problems go to the read context, and the data asset reader refuses an asset that added
 * errors.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>

namespace Velmora::Engine {

VELMORA_REGISTER_DATA_ASSET(Timeline, "Timeline")

void Timeline::OnLoaded(ReadContext& ctx) {
  float end = 0.0F;
  m_markers.clear();
  for (size_t t = 0; t < tracks.size(); ++t) {
    TimelineTrack& track = tracks[t];
    const std::string at = "tracks[" + std::to_string(t) + "]";
    for (size_t c = 0; c < track.clips.size(); ++c) {
      TimelineClip& clip = track.clips[c];
      const std::string cat = at + ".clips[" + std::to_string(c) + "]";
      clip.motion.reset();
      // An unknown clip name was already reported when the field was read, so the lookup below
      // adds no second error.
      if (!clip.clip)
        ctx.ErrorAt(cat + ".clip", "a timeline clip names an animation clip");
      else if (AssetDatabase::Find(AssetKind::Data, clip.clip.name)) {
        clip.motion = AssetDatabase::Load<AnimationClip>(clip.clip.name, ctx.Report());
        if (!clip.motion) ctx.ErrorAt(cat + ".clip", "the clip '" + clip.clip.name + "' cannot be loaded");
      }
      if (clip.start < 0.0F) ctx.ErrorAt(cat + ".start", "a clip cannot start before time 0");
      if (clip.speed <= 0.0F) ctx.ErrorAt(cat + ".speed", "the speed must be above 0");
      if (clip.duration && *clip.duration < 0.0F) ctx.ErrorAt(cat + ".duration", "the duration cannot be negative");
      // A 3 s motion at speed 1.5 gets a duration of 2 s. Without a motion or a positive speed it
      // gets 0, which also avoids dividing by zero. End() below relies on this value.
      if (!clip.duration) clip.duration = clip.motion && clip.speed > 0.0F ? clip.motion->Length() / clip.speed : 0.0F;
      end = std::max(end, clip.End());
    }
    for (size_t m = 0; m < track.markers.size(); ++m) {
      const TimelineMarker& marker = track.markers[m];
      const std::string mat = at + ".markers[" + std::to_string(m) + "]";
      if (marker.name.empty()) ctx.ErrorAt(mat + ".name", "a marker needs a name");
      if (marker.time < 0.0F) ctx.ErrorAt(mat + ".time", "a marker cannot come before time 0");
      end = std::max(end, marker.time);
      m_markers.push_back({t, m});
    }
  }
  if (!duration) duration = end;
  if (*duration < end)
    ctx.ErrorAt("duration", "the duration " + std::to_string(*duration) + " s ends before the last clip or marker (" +
                                std::to_string(end) + " s)");
  std::stable_sort(m_markers.begin(), m_markers.end(),
                   [this](const MarkerEntry& a, const MarkerEntry& b) { return MarkerAt(a).time < MarkerAt(b).time; });
  m_markerTimes.clear();
  // Built after the sort, so index i here and in m_markers means the same marker.
  for (const auto& entry : m_markers) m_markerTimes.push_back(MarkerAt(entry).time);
}

}  // namespace Velmora::Engine

// The cut-scene player: plays a timeline (Timeline.h) in game time. Each
// frame, after Update and before the animators, it moves its playhead, poses
// the objects its tracks animate, and notifies the receivers of every marker
// it passed, in time order, once each.
//
// - Hold (the default) stops at the end: the time stays at the duration, the
//   last pose stays, IsPlaying turns false. Loop starts over, passing the
//   markers again.
// - Disabled, it stands still where it is; enabled again, it goes on.
// - Stop rewinds to 0; Pause keeps the time; Play goes on from the time it
//   has (from 0 after Stop or after reaching the end).
//
// Scene data: { "type": "CutscenePlayer", "timeline": "IntroTimeline", "playOnAwake": true,
//               "wrapMode": "Hold", "unscaledTime": false, "bindings": { "Girl": "Stage/Girl" } }
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PoseBinding.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

enum class CutsceneWrapMode { Hold, Loop };

class CutscenePlayer final : public Behaviour {
 public:
  bool playOnAwake = true;
  CutsceneWrapMode wrapMode = CutsceneWrapMode::Hold;
  // Track bindings that do not go by the object's name.
  std::map<std::string, Ref<GameObject>> bindings;

  void SetTimeline(std::shared_ptr<const Timeline> timeline);
  bool SetTimeline(const std::string& assetName);
  const Timeline* GetTimeline() const { return m_timeline.get(); }

  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return m_playing; }
  // Seconds into the timeline, and its length.
  double Time() const { return m_time; }
  double Duration() const { return m_timeline ? m_timeline->Duration() : 0.0; }
  // Jumps without notifying the markers in between, and poses the tracks at once.
  void SetTime(double seconds);
  bool UnscaledTime() const { return m_unscaledTime; }
  void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
  // The object a track's binding names, or null.
  GameObject* ResolveBinding(const std::string& binding) const;

  // One frame of `seconds` (the animation system calls it).
  void Advance(float seconds);

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Fields<CutscenePlayer>& f);

 private:
  struct TrackState {
    Ref<GameObject> object;
    PoseBinding binding;
    Pose rest;
    Pose pose;
    bool warned = false;
  };
  void AssignTimeline(std::shared_ptr<const Timeline> timeline, std::string name);
  TrackState& Track(size_t index);
  GameObject* TrackObject(size_t index);
  void Evaluate();
  void NotifyMarkers(const std::vector<Timeline::MarkerEntry>& passed);

  std::shared_ptr<const Timeline> m_timeline;
  std::string m_timelineName;
  bool m_unscaledTime = false;
  double m_time = 0.0;
  bool m_playing = false;
  bool m_fresh = true;  // at the start: a marker at time 0 still counts
  std::uint64_t m_generation = 0;
  std::vector<TrackState> m_tracks;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::CutsceneWrapMode> {
  static constexpr std::array names{"Hold", "Loop"};
};

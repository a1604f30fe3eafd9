/*
 * Moves a playhead over a timeline and poses the objects its tracks animate. Advance collects the
 * markers a step passes, moves the time, has Evaluate pose the tracks and only then lets
 * NotifyMarkers call the receivers. SetTime uses Evaluate alone, so a jump notifies nobody.
 * Per-track objects, bindings and poses are built on first use and dropped when the timeline
 * changes. Starting, stopping, jumping or assigning a timeline raises m_generation, which is how
 * NotifyMarkers notices that a receiver changed the playback.
 */
#include "engine/anim/CutscenePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AssetField.h"
#include "engine/anim/MarkerReceiver.h"
#include "engine/anim/Playhead.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(CutscenePlayer, "CutscenePlayer")

void CutscenePlayer::Describe(Fields<CutscenePlayer>& f) {
  // Loading and cloning both go through AssignTimeline, so a cloned player starts stopped at 0
  // with no track state taken from its source.
  AssetField(f, "timeline", &CutscenePlayer::AssignTimeline, &CutscenePlayer::m_timeline,
             &CutscenePlayer::m_timelineName)
      .Field("playOnAwake", &CutscenePlayer::playOnAwake)
      .Field("wrapMode", &CutscenePlayer::wrapMode)
      .Field("unscaledTime", &CutscenePlayer::m_unscaledTime)
      .Field("bindings", &CutscenePlayer::bindings);
}

void CutscenePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline) { AssignTimeline(std::move(timeline), {}); }

void CutscenePlayer::AssignTimeline(std::shared_ptr<const Timeline> timeline, std::string name) {
  m_timeline = std::move(timeline);
  m_timelineName = std::move(name);
  // Track states are indexed by track and their bindings are keyed by clip pointers of the old
  // timeline, so none may outlive it.
  m_tracks.clear();
  m_time = 0.0;
  m_fresh = true;
  m_playing = false;
  ++m_generation;
}

// On failure the current timeline and its playback stay untouched.
bool CutscenePlayer::SetTimeline(const std::string& assetName) {
  auto timeline = AssetDatabase::Load<Timeline>(assetName);
  if (!timeline) {
    Log::Error("cut-scene player of '{}': no usable timeline '{}'", GetTransform().Path(), assetName);
    return false;
  }
  AssignTimeline(std::move(timeline), assetName);
  return true;
}

void CutscenePlayer::Play() {
  if (!m_timeline) {
    Log::Warning("cut-scene player of '{}' has no timeline to play", GetTransform().Path());
    return;
  }
  if (m_playing) return;
  // Only a Hold player rewinds here; a paused one resumes from its time. Being fresh again lets a
  // marker at 0 pass once more.
  if (m_time >= Duration() && wrapMode == CutsceneWrapMode::Hold) {
    m_time = 0.0;
    m_fresh = true;
  }
  m_playing = true;
  ++m_generation;
}

void CutscenePlayer::Pause() { m_playing = false; }

void CutscenePlayer::Stop() {
  m_playing = false;
  m_time = 0.0;
  m_fresh = true;
  ++m_generation;
}

void CutscenePlayer::SetTime(double seconds) {
  m_time = std::clamp(seconds, 0.0, Duration());
  // Only a jump to the very start counts a marker lying at the new time; after a jump to 3.0, a
  // marker at 3.0 is not passed.
  m_fresh = m_time == 0.0;
  ++m_generation;
  Evaluate();
}

// An entry in bindings wins even when its object is gone: the result is then null, without a
// search by name. An empty binding means the player's own object.
GameObject* CutscenePlayer::ResolveBinding(const std::string& binding) const {
  if (auto it = bindings.find(binding); it != bindings.end()) return it->second.Get();
  if (binding.empty()) return &GetGameObject();
  return GameObject::Find(binding);
}

CutscenePlayer::TrackState& CutscenePlayer::Track(size_t index) {
  if (m_tracks.size() != m_timeline->tracks.size()) m_tracks.resize(m_timeline->tracks.size());
  return m_tracks[index];
}

// Keeps the object once found and searches again when it has gone. The new object needs its own
// binding and rest pose, hence the Clear.
GameObject* CutscenePlayer::TrackObject(size_t index) {
  TrackState& state = Track(index);
  if (GameObject* object = state.object.Get()) return object;
  const TimelineTrack& track = m_timeline->tracks[index];
  GameObject* object = ResolveBinding(track.binding);
  if (object == nullptr) {
    if (!state.warned)
      Log::Warning("cut-scene player of '{}': the track '{}' finds no object '{}'", GetTransform().Path(), track.name,
                   track.binding);
    state.warned = true;
    return nullptr;
  }
  state.object.Reset(object);
  state.binding.Clear();
  return object;
}

void CutscenePlayer::Evaluate() {
  if (!m_timeline) return;
  for (size_t i = 0; i < m_timeline->tracks.size(); ++i) {
    const TimelineTrack& track = m_timeline->tracks[i];
    if (track.clips.empty()) continue;
    // The last clip in the list that covers the playhead shows; between and
    // after clips, the one that ended last holds its final pose.
    const TimelineClip* showing = nullptr;
    // The end is exclusive: with clips over 0..2 and 2..4, time 2 shows the second.
    for (const auto& clip : track.clips)
      if (clip.motion && m_time >= clip.start && m_time < clip.End()) showing = &clip;
    double until = m_time;
    if (showing == nullptr) {
      for (const auto& clip : track.clips)
        if (clip.motion && clip.End() <= m_time && (showing == nullptr || clip.End() >= showing->End()))
          showing = &clip;
      // Before the track's first clip nothing is written, so the object keeps its own pose.
      if (showing == nullptr) continue;
      until = showing->End();
    }
    GameObject* object = TrackObject(i);
    if (object == nullptr) continue;
    TrackState& state = Track(i);
    if (!state.binding.IsBound()) {
      std::vector<const AnimationClip*> clips;
      for (const auto& clip : track.clips) clips.push_back(clip.motion.get());
      state.binding.Bind(object->GetTransform(), clips, true);
      state.rest = state.binding.RestPose();
    }
    // Starting from rest returns properties that this clip does not animate to their rest values
    // instead of leaving the previous clip's.
    state.pose = state.rest;
    // A clip over 2..5 at speed 2, seen at time 6, is held at until = 5, which gives local time (5
    // - 2) * 2 = 6.
    const double local = (until - showing->start) * showing->speed;
    state.binding.Sample(*showing->motion, showing->motion->ClipTime(local, showing->motion->loop), state.pose);
    state.binding.Apply(state.pose);
  }
}

void CutscenePlayer::Advance(float seconds) {
  if (!m_playing || !m_timeline) return;
  const double duration = Duration();
  // A timeline of zero length never loops, which also keeps fmod from dividing by zero; it stops
  // in its first step.
  const bool loop = wrapMode == CutsceneWrapMode::Loop && duration > 0.0;
  const PlayheadStep step{m_time, m_time + std::max(0.0F, seconds), m_fresh};
  std::vector<Timeline::MarkerEntry> passed;
  ForEachPassed(m_timeline->MarkerTimes(), duration, loop, step,
                [&](size_t i) { passed.push_back(m_timeline->Markers()[i]); });
  m_fresh = false;
  if (loop) {
    // With duration 10, a step from 9.5 to 10.5 leaves the time at 0.5, having passed markers at
    // 9.8 and 0.2.
    m_time = std::fmod(step.to, duration);
  } else if (step.to >= duration) {
    m_time = duration;
    m_playing = false;
  } else {
    m_time = step.to;
  }
  Evaluate();
  NotifyMarkers(passed);
}

void CutscenePlayer::NotifyMarkers(const std::vector<Timeline::MarkerEntry>& passed) {
  if (passed.empty()) return;
  // A receiver may destroy this player or replace its timeline; these two references keep the
  // player and the marker being delivered alive until the loop ends.
  auto keepSelf = shared_from_this();
  auto keepTimeline = m_timeline;
  const std::uint64_t generation = m_generation;
  for (const auto& entry : passed) {
    // A receiver that stopped, rewound or replaced the cut-scene ends this frame's notifications.
    if (IsDestroyed() || m_generation != generation) break;
    GameObject* object = TrackObject(entry.track);
    if (object == nullptr) continue;
    const TimelineMarker& marker = keepTimeline->MarkerAt(entry);
    // Receivers are gathered before any is called, because OnMarker may change the object's
    // components; each is checked again just before its call.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : object->Components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && dynamic_cast<IMarkerReceiver*>(b) != nullptr)
        receivers.emplace_back(b);
    for (const auto& receiver : receivers) {
      Behaviour* b = receiver.Get();
      if (b == nullptr || !b->IsActiveAndEnabled()) continue;
      auto* r = dynamic_cast<IMarkerReceiver*>(b);
      GetWorld().Guard(*b, "OnMarker", [r, &marker] { r->OnMarker(marker.name, marker.data); });
    }
  }
}

void CutscenePlayer::Awake() {
  GetWorld().GetSystem<AnimationSystem>().Add(*this);
  if (playOnAwake && m_timeline) Play();
}

void CutscenePlayer::OnDestroy() {
  if (auto* system = GetWorld().FindSystem<AnimationSystem>()) system->Remove(*this);
}

}  // namespace Velmora::Engine

/*
 * Steps free-standing tweens once per frame, after the world's update. Add stamps a tween with its
 * frame, and OnAfterUpdate advances those from earlier frames, runs their callbacks and completes
 * them. Killing only changes a tween's state; entries leave the list at the end of the pass or at
 * shutdown, so indices hold while callbacks run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

TweenSystem::TweenSystem(World& world) : m_world(world) {}

TweenSystem& TweenSystem::Current() { return World::Current().GetSystem<TweenSystem>(); }

void TweenSystem::Add(const std::shared_ptr<TweenCore>& tween) {
  tween->createdFrame = m_world.GetTime().frameCount;
  m_tweens.push_back(tween);
}

void TweenSystem::OnAfterUpdate(World& world) {
  const Time& time = world.GetTime();
  // Tweens created while this pass runs (or earlier in this frame) start next frame.
  const size_t count = m_tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // A callback may add tweens and reallocate the list, so the pointer is copied rather than
    // referenced.
    const std::shared_ptr<TweenCore> tween = m_tweens[i];
    if (!tween->IsActive() || tween->nested || tween->paused || tween->createdFrame >= time.frameCount) continue;
    if (tween->TargetGone()) {
      tween->Kill();
      continue;
    }
    const double step = tween->timeMode == TimeMode::Scaled ? time.deltaTime : time.unscaledDeltaTime;
    try {
      const bool finished = tween->GoTo(tween->Elapsed() + step);
      TweenCore::Call(tween->onUpdate, "update callback");
      // The update callback may already have ended the tween; checking again keeps its completion
      // from running wrongly or twice.
      if (finished && tween->IsActive()) {
        tween->state = TweenState::Completed;
        tween->linkTie.Dispose();
        TweenCore::Call(tween->onComplete, "completion callback");
      }
    } catch (const std::exception& e) {
      // Reached when applying a value throws, since Call catches standard exceptions from
      // callbacks itself. A failing sequence child ends its whole sequence here.
      Log::Error("a tween failed and was killed: {}", e.what());
      tween->Kill();
    }
  }
  // Tweens taken over by a sequence leave too; the sequence holds them from then on.
  std::erase_if(m_tweens, [](const auto& t) { return !t->IsActive() || t->nested; });
}

template <class Match>
int TweenSystem::KillWhere(Match&& match, bool complete) {
  int killed = 0;
  // Completion callbacks may start new tweens; those live on.
  const auto tweens = m_tweens;
  for (const auto& tween : tweens) {
    // Checked at each turn, because an earlier completion callback may have ended this tween or
    // put it in a sequence.
    if (!tween->IsActive() || tween->nested || !match(*tween)) continue;
    ++killed;
    if (complete)
      tween->CompleteNow();
    else
      tween->Kill();
  }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

// Matches the object itself or, for a game object, tweens aimed at one of its components. A
// destroyed target yields null and matches nothing.
int TweenSystem::KillTarget(const Object& target, bool complete) {
  return KillWhere(
      [&target](const TweenCore& tween) {
        if (!tween.hasTarget) return false;
        const Object* aim = tween.target.Get();
        const auto* component = dynamic_cast<const Component*>(aim);
        return aim == &target || (component != nullptr && &component->GetGameObject() == &target);
      },
      complete);
}

// Paused tweens and those still waiting out their delay count; children of a sequence do not.
int TweenSystem::ActiveCount() const {
  return static_cast<int>(
      std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return t->IsActive() && !t->nested; }));
}

void TweenSystem::OnShutdown(World& /*world*/) {
  // Killed rather than completed, so no completion callbacks run during shutdown.
  for (const auto& tween : m_tweens) tween->Kill();
  m_tweens.clear();
}

}  // namespace Velmora::Engine

/*
 * Keeps two lists of references, cut-scene players and animators, and steps the players before the
 * animators in OnAfterUpdate. Animators join in Awake and leave in OnDestroy. StepAll passes over
 * references whose object is gone and clears them out after its loop, so the list does not shift
 * on their account while it is being walked.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/CutscenePlayer.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
// A second entry for the same item would advance it twice in a frame.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  if (std::find_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.Get() == &item; }) == list.end())
    list.emplace_back(&item);
}
template <class T>
void RemoveAndCompact(std::vector<Ref<T>>& list, const T* item) {
  std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == nullptr || r.Get() == item; });
}
// Steps every active and enabled member; members added meanwhile wait for the next frame.
template <class T>
void StepAll(World& world, std::vector<Ref<T>>& list) {
  const Time& time = world.GetTime();
  bool stale = false;
  // Advance can run game code that adds or removes members, so the loop is bounded by both the
  // starting count and the present size.
  const size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    T* item = list[i].Get();
    if (item == nullptr) {
      stale = true;
      continue;
    }
    if (!item->IsActiveAndEnabled()) continue;
    world.Guard(*item, "Advance",
                [&] { item->Advance(item->UnscaledTime() ? time.unscaledDeltaTime : time.deltaTime); });
  }
  if (stale) RemoveAndCompact<T>(list, nullptr);
}
}  // namespace

void AnimationSystem::Add(Animator& animator) { AddOnce(m_animators, animator); }
void AnimationSystem::Remove(Animator& animator) { RemoveAndCompact(m_animators, &animator); }
void AnimationSystem::Add(CutscenePlayer& player) { AddOnce(m_players, player); }
void AnimationSystem::Remove(CutscenePlayer& player) { RemoveAndCompact(m_players, &player); }

void AnimationSystem::OnAfterUpdate(World& world) {
  StepAll(world, m_players);
  StepAll(world, m_animators);
}

}  // namespace Velmora::Engine

// Runs the cut-scene players and then the animators once a frame, after
// Update and the per-frame streams, tasks and tweens (priority 200), so that
// what the game set in Update shows in the same frame's pose and a marker's
// cross-fade starts in the frame the marker passes.
#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace Velmora::Engine {

class Animator;
class CutscenePlayer;

class AnimationSystem final : public EngineSystem {
 public:
  explicit AnimationSystem(World& /*world*/) {}
  int Priority() const override { return 200; }

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(CutscenePlayer& player);
  void Remove(CutscenePlayer& player);

  void OnAfterUpdate(World& world) override;

 private:
  std::vector<Ref<Animator>> m_animators;
  std::vector<Ref<CutscenePlayer>> m_players;
};

}  // namespace Velmora::Engine

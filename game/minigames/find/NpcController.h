// A passer-by of a Find stage: pauses for a random while, walks in a straight
// line to a free wandering point at its speed, pauses again, and so on until
// the search ends. The animator (this object's, or the model's under it)
// gets "walk" while it walks.
//   { "type": "NpcController", "idleTimeRange": [0.5, 2.0], "speed": 1.2 }
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Velmora::Game::Find {

class WanderingPointManager;

class NpcController final : public Engine::Behaviour {
 public:
  static constexpr const char* WalkParameter = "walk";

  // Shortest (x) and longest (y) pause between two walks, seconds of real time.
  Engine::Vector2 idleTimeRange{1.0F, 2.0F};
  // World units per second; at 0 or below the passer-by stays where it is.
  float speed = 1.0F;

  void Start() override;
  // Stands still, then walks after a pause drawn in idleTimeRange.
  void Idle();
  // Gives back its point, then (unless stopped) walks to a newly drawn one.
  void Walk();
  // The search is over: a walk in progress is finished, and after the pause that follows the
  // passer-by gives back its point and stays.
  void Stop() { isStopped = true; }

  bool IsStopped() const { return isStopped; }
  bool IsWalking() const { return m_walking; }
  Engine::Transform* Target() const { return target.Get(); }
  // The pause drawn last (seconds) and the time the walk under way takes.
  float LastPause() const { return m_lastPause; }
  float LastWalkSeconds() const { return m_lastWalkSeconds; }

  static void Describe(Engine::Fields<NpcController>& f) {
    f.Field("idleTimeRange", &NpcController::idleTimeRange).Field("speed", &NpcController::speed);
  }

 private:
  void SetWalk(bool walking);

  Engine::Ref<Engine::Animator> animator;
  bool isStopped = false;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<WanderingPointManager> wanderingPointMgr;
  bool m_walking = false;
  float m_lastPause = 0.0F;
  float m_lastWalkSeconds = 0.0F;
};

}  // namespace Velmora::Game::Find

// A lane of traffic: from the time the stage starts, it sends a car along its
// forward axis after each random wait in `intervalRange`, at a random speed in
// `speedRange`, built from a random one of `enemyPrefabs`. Its draws come from
// a stream of its own, derived from the run's seed and its place in the
// scene, so that nothing else the run draws shifts its traffic.
// How the loop treats a disabled emitter, and `onPlayStart`, follow the game's rules.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/task/Task.h"
#include "game/minigames/taxi/DrivingRules.h"

namespace Velmora::Game::Driving {

class DrivingEnemyCar;

class DrivingEnemyCarEmitter : public Engine::Behaviour {
 public:
  // Shortest (x) and longest (y) wait between two cars, seconds.
  Engine::Vector2 intervalRange{1.0F, 2.0F};
  // Lowest (x) and highest (y) speed, distance per frame.
  Engine::Vector2 speedRange{0.1F, 0.2F};
  // Traffic car templates; each carries the traffic car of the same game.
  std::vector<Engine::PrefabRef> enemyPrefabs;
  // With the game's rules for it: one car at once when the stage starts, ahead along the lane.
  bool onPlayStart = false;

  const DrivingRules& Rules() const { return m_rules; }

  void Start() override;
  // Sends one car now; nothing without templates. Returns the car.
  DrivingEnemyCar* Emit();
  // The number of waits the loop has begun (what a test of the loop looks at).
  int WaitsBegun() const { return m_waits; }
  bool LoopRunning() const { return m_loopRunning; }

  static void Describe(Engine::Fields<DrivingEnemyCarEmitter>& f) {
    f.Field("intervalRange", &DrivingEnemyCarEmitter::intervalRange)
        .Field("speedRange", &DrivingEnemyCarEmitter::speedRange)
        .Field("enemyPrefabs", &DrivingEnemyCarEmitter::enemyPrefabs);
  }

 protected:
  explicit DrivingEnemyCarEmitter(const DrivingRules& rules) : m_rules(rules) {}

 private:
  Engine::Task EmitLoop();
  float NextWait();
  Engine::Random& Stream();

  const DrivingRules& m_rules;
  std::optional<Engine::Random> m_random;
  int m_waits = 0;
  bool m_loopRunning = false;
};

}  // namespace Velmora::Game::Driving

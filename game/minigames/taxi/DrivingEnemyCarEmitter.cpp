/*
 * Sends traffic from one coroutine: NextWait draws the pause, Emit builds the car. Both draw from
 * Stream, so the order of draws decides the traffic a seed gives. The rules pick one of two loops:
 * one that ends for good once it finds the emitter disabled, or one that keeps waiting and only
 * skips cars.
 */
#include "game/minigames/taxi/DrivingEnemyCarEmitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/common/LinqExtensions.h"
#include "game/minigames/taxi/DrivingEnemyCar.h"

namespace Velmora::Game::Driving {

using namespace Velmora::Engine;

Random& DrivingEnemyCarEmitter::Stream() {
  if (!m_random) m_random = Random::Derived(GetWorld().GetRandom().SeedValue(), GetTransform().Path());
  return *m_random;
}

void DrivingEnemyCarEmitter::Start() { StartTask(EmitLoop(), this); }

float DrivingEnemyCarEmitter::NextWait() {
  ++m_waits;
  // A range reaching below zero is clamped: a draw of -0.5 becomes a wait of 0.
  return std::max(0.0F, Stream().Range(intervalRange.x, intervalRange.y));
}

Task DrivingEnemyCarEmitter::EmitLoop() {
  m_loopRunning = true;
  if (m_rules.emissionEndsWhenDisabled) {
    // Tested before each wait; the car after a wait comes whatever happened meanwhile.
    while (IsActiveAndEnabled()) {
      // A wait of 0 still lasts to the next frame (Delay(0) does), so the loop never spins.
      co_await Delay(NextWait());
      Emit();
    }
    m_loopRunning = false;
    co_return;
  }
  if (m_rules.emitOnPlayStart && onPlayStart) Emit();
  // No exit here: waits are still drawn and counted while disabled, and cars resume after the
  // first wait that ends enabled.
  for (;;) {
    co_await Delay(NextWait());
    if (IsActiveAndEnabled()) Emit();
  }
}

DrivingEnemyCar* DrivingEnemyCarEmitter::Emit() {
  Random& random = Stream();
  // Drawn before the template, even when the list is empty; swapping the two draws would change
  // the traffic a seed gives.
  const float speed = random.Range(speedRange.x, speedRange.y);
  const auto chosen = LinqExtensions::RandomAt(enemyPrefabs, random);
  if (!chosen) return nullptr;
  GameObject* built = Instantiate(*chosen, &GetTransform());
  if (built == nullptr) return nullptr;
  Transform& car = built->GetTransform();
  car.SetLocalPosition(Vectors::Zero);
  car.SetLocalRotation(QuaternionIdentity());
  if (m_rules.emitOnPlayStart && onPlayStart)
    car.SetPosition(car.Position() + GetTransform().Forward() * DrivingNumbers::PlayStartAhead);
  DrivingEnemyCar* controller = nullptr;
  // Rules are matched by address, not content, so car and emitter must be built with the same
  // rules object.
  for (auto* candidate : built->GetComponents<DrivingEnemyCar>())
    if (&candidate->Rules() == &m_rules) controller = candidate;
  if (controller == nullptr)
    Log::Error("the traffic car '{}' of {} has no {} traffic car", chosen->name, GetTransform().Path(), m_rules.scene);
  else
    controller->speed = speed;
  if (m_rules.emitOnPlayStart) onPlayStart = false;
  return controller;
}

}  // namespace Velmora::Game::Driving

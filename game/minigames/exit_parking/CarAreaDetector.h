// The probe every car of the car park shares. A car about to slide places it
// one cell after another ahead of itself (StartChecking) and reads, after the
// physics step that saw it there, whether that cell is free and whether it is
// the exit. The probe is a trigger without a body on the layer that pointer
// rays ignore; the cars, walls and exit carry the bodies that make the
// contacts. One car at a time holds it (TryHold / Release).
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Game::ExitParking {

class Car;

class CarAreaDetector final : public Engine::Behaviour {
 public:
  // Two side-wall touches closer than this along world z count once.
  static constexpr float SideWallSpacing = 0.15F;

  // Turns the probe to face `direction` and places it one unit times `weight` beyond
  // `targetPosition` along that direction, a thousandth below it.
  void StartChecking(const Engine::Vector3& direction, int weight, const Engine::Vector3& targetPosition);
  // The probe's cell holds no car and no wall.
  bool GetIsMovable() const { return _blockers == 0; }
  // The probe has touched the exit; it stays so for the rest of the scene.
  bool IsGoal() const { return _isGoal; }
  // The probe's cell is the exit now.
  bool IsAtGoal() const { return _goalContacts > 0; }
  bool IsSecondTutorialEnd() const { return _sideWallCount > 0; }
  int SideWallCount() const { return _sideWallCount; }
  int BlockerCount() const { return _blockers; }

  // The car that plans or slides now; another car's drag waits until it has finished.
  bool TryHold(const Car& car);
  void Release(const Car& car);
  bool IsHeld() const { return _holder != nullptr; }

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

  static void Describe(Engine::Fields<CarAreaDetector>&) {}

 private:
  static bool IsBlocker(const Engine::GameObject& object);

  // How many cars and walls the probe overlaps now: one leaving does not free a cell another still holds.
  int _blockers = 0;
  bool _isGoal = false;
  int _goalContacts = 0;
  std::int32_t _sideWallCount = 0;
  float _zPos = 99.0F;
  const Car* _holder = nullptr;
};

}  // namespace Velmora::Game::ExitParking

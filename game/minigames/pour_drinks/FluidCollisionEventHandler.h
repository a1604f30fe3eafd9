// Measures the liquid in the glass from the fluid solver on the same object:
// on each report, the highest contact point touching a known collider (closer
// than 0.001) is the level of that step; the level read by the scene is the
// mean of the last ten, and it counts as moving while those ten differ by
// more than 0.004. A contact with the "Lid" makes the glass full, one with the
// "Table" a spill; neither is ever cleared.
#pragma once

#include <deque>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/fluid/FluidContact.h"
#include "engine/fluid/FluidSolver.h"

namespace Velmora::Game::PourDrinks {

class FluidCollisionEventHandler final : public Engine::Behaviour {
 public:
  static constexpr float ContactDistance = 0.001F;
  static constexpr float StillRange = 0.004F;
  static constexpr std::size_t Window = 10;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // One report of the solver (also what a test feeds it).
  void OnReport(const Engine::FluidReport& report);

  float WaterLevel() const { return m_waterLevel; }
  bool IsMoveWaterLevel() const { return m_isMoveWaterLevel; }
  bool IsFull() const { return m_isFull; }
  bool IsOverflow() const { return m_isOverflow; }
  const std::deque<float>& PrevWaterLevels() const { return prevWaterLevels; }
  Engine::FluidSolver* Solver() const { return solver.Get(); }

  static void Describe(Engine::Fields<FluidCollisionEventHandler>&) {}

 private:
  std::deque<float> prevWaterLevels;
  Engine::Ref<Engine::FluidSolver> solver;
  Engine::Disposable m_subscription;
  float m_waterLevel = 0.0F;
  bool m_isMoveWaterLevel = false;
  bool m_isFull = false;
  bool m_isOverflow = false;
};

}  // namespace Velmora::Game::PourDrinks

/*
 * Turns the solver's contact reports into a smoothed level and the full, spill and moving flags.
 * The subscription lives from OnEnable to OnDisable and feeds OnReport, which the getters then
 * reflect until the next report.
 */
#include "game/minigames/pour_drinks/FluidCollisionEventHandler.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/TagName.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PourDrinks::FluidCollisionEventHandler, "FluidCollisionEventHandler")

namespace Velmora::Game::PourDrinks {

using namespace Velmora::Engine;

void FluidCollisionEventHandler::Awake() {
  solver = GetGameObject().GetComponent<FluidSolver>();
  if (!solver) Log::Warning("the fluid handler on '{}' has no FluidSolver beside it", GetGameObject().Name());
}

void FluidCollisionEventHandler::OnEnable() {
  FluidSolver* s = solver.Get();
  if (s == nullptr) return;
  // Dropping any earlier subscription first keeps one report from being counted twice.
  m_subscription.Dispose();
  Ref<FluidCollisionEventHandler> self = this;
  m_subscription = s->OnCollisionAsObservable().Subscribe([self](const FluidReport& report) {
    if (self) self->OnReport(report);
  });
}

void FluidCollisionEventHandler::OnDisable() { m_subscription.Dispose(); }

void FluidCollisionEventHandler::OnReport(const FluidReport& report) {
  const FluidSolver* s = solver.Get();
  // Starting at zero means a report with no usable contact counts as level 0, and contacts below
  // height 0 cannot lower it.
  float level = 0.0F;
  for (const FluidContact& contact : report.contacts) {
    if (!(contact.distance < ContactDistance)) continue;
    const Collider* collider = s != nullptr ? s->ColliderOf(contact.colliderId) : nullptr;
    if (collider == nullptr) continue;
    const GameObject& object = collider->GetGameObject();
    if (object.CompareTag(TagName::Lid)) m_isFull = true;
    if (object.CompareTag(TagName::Table)) m_isOverflow = true;
    level = std::max(level, contact.point.y);
  }
  prevWaterLevels.push_back(level);
  while (prevWaterLevels.size() > Window) prevWaterLevels.pop_front();
  float sum = 0.0F;
  for (float value : prevWaterLevels) sum += value;
  // The level was just pushed, so the divisor is at least 1. Nine zeros and one 0.5 give a mean of
  // 0.05, and their spread of 0.5 counts as moving.
  m_waterLevel = sum / static_cast<float>(prevWaterLevels.size());
  const auto [low, high] = std::minmax_element(prevWaterLevels.begin(), prevWaterLevels.end());
  m_isMoveWaterLevel = (*high - *low) > StillRange;
}

}  // namespace Velmora::Game::PourDrinks

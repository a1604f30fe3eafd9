// The coin bonuses of one stage, collected by number from scene events (an
// animation event that sweeps over them, for example).
//   { "type": "MoneyRootObject", "bonusObjects": ["Coins/Coin1", "Coins/Coin2"] }
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "game/result/MoneyBonusObject.h"

namespace Velmora::Result {

class MoneyRootObject final : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<MoneyBonusObject>> bonusObjects;

  // Collects bonus `num` (from 0); a number outside the list or a bonus
  // already gone is logged and ignored.
  void MoneyGet(int num);

  static void Describe(Engine::Fields<MoneyRootObject>& f) { f.Field("bonusObjects", &MoneyRootObject::bonusObjects); }
};

}  // namespace Velmora::Result

/*
 * Checks a number against the list and passes the collecting on to that bonus. With three bonuses
 * 0 to 2 are accepted and 3 is logged; an empty list accepts none.
 */
#include "game/result/MoneyRootObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::MoneyRootObject, "MoneyRootObject")

namespace Velmora::Result {

void MoneyRootObject::MoneyGet(int num) {
  if (num < 0 || num >= static_cast<int>(bonusObjects.size())) {
    Engine::Log::Warning("{}: no coin bonus number {} (there are {})", GetTransform().Path(), num, bonusObjects.size());
    return;
  }
  if (auto* bonus = bonusObjects[static_cast<size_t>(num)].Get()) bonus->OnMoneyGot();
}

}  // namespace Velmora::Result

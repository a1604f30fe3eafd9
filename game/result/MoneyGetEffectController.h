// The coins of a claim as bills: they burst out from the effect, then fly to
// the coin display and shrink away. The first bill to arrive reports the end.
#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "game/result/MoneyCounter.h"

namespace Velmora::Result {

class MoneyGetEffectController final : public Engine::Behaviour {
 public:
  // The coin display the bills fly to; they land on its locater.
  Engine::Ref<MoneyCounter> moneyCounter;
  Engine::PrefabRef billPrefab;
  int billNum = 10;
  float radius = 150.0F;
  float explodeDuration = 0.5F;
  float adsorbDuration = 0.5F;

  // onFinish runs once, when the first bill arrives (at once with no bills).
  void Play(std::function<void()> onFinish);

  static void Describe(Engine::Fields<MoneyGetEffectController>& f) {
    using C = MoneyGetEffectController;
    f.Field("moneyCounter", &C::moneyCounter)
        .Field("billPrefab", &C::billPrefab)
        .Field("billNum", &C::billNum)
        .Field("radius", &C::radius)
        .Field("explodeDuration", &C::explodeDuration)
        .Field("adsorbDuration", &C::adsorbDuration);
  }
};

}  // namespace Velmora::Result

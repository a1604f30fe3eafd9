// The coin display: always shows the saved coin amount, counting up or down
// to it over half a second when it changes, with a selection tick of haptic
// feedback at every step. Flying coins aim at its locater. A payout booked
// before its coins have flown holds the display until they land.
//   { "type": "MoneyCounter", "coinLabel": "Coins/Label", "locater": "Coins/Icon" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Velmora::Result {

class MoneyCounter final : public Engine::Behaviour {
 public:
  static constexpr float CountSeconds = 0.5F;

  Engine::Ref<Engine::Text> coinLabel;
  Engine::Ref<Engine::Transform> locater;

  // Where flying coins land: the locater's world position (this object's without one).
  Engine::Vector3 LocaterPosition() const;
  // Shows a number at once (a count under way stops).
  void Set(int coin);
  // Counts from the number shown to `to`; nothing when they are equal.
  void Count(int to);
  // While held, a change of the saved amount waits; Release counts to the amount saved then.
  void Hold() { m_held = true; }
  void Release();
  // The number on the label now.
  int Shown() const { return shown; }

  void Awake() override;

  static void Describe(Engine::Fields<MoneyCounter>& f) {
    f.Field("coinLabel", &MoneyCounter::coinLabel).Field("locater", &MoneyCounter::locater);
  }

 private:
  void Show(int coin);

  // Kept as a number: the label's text is for the eye, not read back.
  int shown = 0;
  bool m_held = false;
  Engine::Tween counting;
};

}  // namespace Velmora::Result

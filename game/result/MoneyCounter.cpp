/*
 * Keeps a label in step with the saved coin amount. Awake shows the amount at once and then
 * watches the save: a change goes to Count, or waits for Release while the display is held. Set
 * and the count's steps end in Show, which writes the number and the label together so the two
 * agree.
 */
#include "game/result/MoneyCounter.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tween/Tweens.h"
#include "game/save/SaveData.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::MoneyCounter, "MoneyCounter")

namespace Velmora::Result {

Engine::Vector3 MoneyCounter::LocaterPosition() const {
  const Engine::Transform* target = locater.Get();
  return (target != nullptr ? *target : GetTransform()).Position();
}

void MoneyCounter::Awake() {
  Set(SaveData::Coin());
  // The watcher's first value is the amount just shown; every later one is a change.
  Engine::ObserveEveryValueChanged(*this, [] { return SaveData::Coin(); })
      .Skip(1)
      .Subscribe([this](int coin) {
        if (!m_held) Count(coin);
      })
      .AddTo(*this);
}

void MoneyCounter::Release() {
  if (!m_held) return;
  m_held = false;
  Count(SaveData::Coin());
}

void MoneyCounter::Set(int coin) {
  counting.Kill();
  Show(coin);
}

void MoneyCounter::Count(int to) {
  // A count under way keeps `shown` up to date, so a change in the middle carries on from the
  // number on the label.
  const int from = shown;
  if (from == to) return;
  counting.Kill();
  auto value = std::make_shared<float>(static_cast<float>(from));
  counting = Engine::Tweens::To([value] { return *value; },
                                [this, value](float v) {
                                  *value = v;
                                  // Fractions are cut, so 12.7 shows 12. A float cannot hold every
                                  // whole number above 16,777,216, which is why OnComplete writes
                                  // the integer target itself.
                                  Show(static_cast<int>(std::trunc(v)));
                                  HapticManager::Selection();
                                },
                                static_cast<float>(to), CountSeconds)
                 .OnComplete([this, to] { Show(to); })
                 .SetLink(GetGameObject());
}

void MoneyCounter::Show(int coin) {
  shown = coin;
  if (auto* label = coinLabel.Get()) label->SetText(std::to_string(coin));
}

}  // namespace Velmora::Result

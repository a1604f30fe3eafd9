/*
 * Sends each bill through its own two-part sequence, a burst outwards and then a shrinking flight
 * to the coin display. The sequences share one finish callback, which the first to complete uses
 * up. With the default durations a bill arrives after about 0.9 to 1.1 seconds.
 */
#include "game/result/MoneyGetEffectController.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::MoneyGetEffectController, "MoneyGetEffectController")

namespace Velmora::Result {

using namespace Engine;

void MoneyGetEffectController::Play(std::function<void()> onFinish) {
  auto pending = std::make_shared<std::function<void()>>(std::move(onFinish));
  auto finishOnce = [pending] {
    if (!*pending) return;
    // Moved out and cleared before the call, so a nested or later arrival finds it empty and
    // returns.
    auto call = std::move(*pending);
    *pending = nullptr;
    call();
  };
  GameObject* first = nullptr;
  for (int i = 0; i < billNum; ++i) {
    GameObject* bill = Instantiate(billPrefab, &GetTransform());
    if (bill == nullptr) break;
    if (first == nullptr) first = bill;
    bill->SetActive(true);
    // The angle turns the up vector about z: 0 sends the bill up, 90 to the left.
    const float degrees = static_cast<float>(Random::RangeInt(-180, 180));
    const Vector3 direction = EulerToQuaternion({0.0F, 0.0F, degrees}) * Vector3{0.0F, 1.0F, 0.0F};
    const float distance = Random::RangeFloat(0.0F, radius * 0.999F);
    // Taken once at launch, so a bill does not follow a display that moves during its flight.
    const Vector3 target = moneyCounter ? moneyCounter->LocaterPosition() : GetTransform().Position();
    Transform& t = bill->GetTransform();
    const float explode = explodeDuration + Random::RangeFloat(-0.1F, 0.1F);
    Ref<GameObject> billRef(bill);
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveBy(t, direction * distance, explode).SetEase(Ease::OutExpo))
        .Append(Tweens::Move(t, target, adsorbDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(t, 0.0F, adsorbDuration).SetEase(Ease::InQuad))
        .SetLink(*bill)
        .OnComplete([billRef, finishOnce] {
          finishOnce();
          // The callback has just run and may have removed the bill, so the reference is checked
          // again.
          if (GameObject* b = billRef.Get()) Destroy(b);
        });
  }
  // No bill to fly (no template, or none asked for): the claim still pays.
  if (first == nullptr) finishOnce();
}

}  // namespace Velmora::Result

/*
 * Hands a crashed car over to physics. Knock finds the contact point, frees the body and applies
 * the push from Impulse. Both car classes stop their own driving before calling it, so nothing
 * pulls against the push.
 */
#include "game/minigames/taxi/CarKnock.h"

#include <cmath>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/rx/TimeMode.h"
#include "engine/tween/Tweens.h"
#include "game/common/TagName.h"
#include "game/minigames/taxi/DrivingRules.h"

namespace Velmora::Game::Driving {

using namespace Velmora::Engine;

Vector3 CarKnock::Impulse(const Vector3& carPosition, const Vector3& contact) {
  const Vector3 away = carPosition - contact;
  const float length = glm::length(away);
  // The negated test also sends a NaN length here, away from the division.
  if (!(length > 1e-6F)) return {0.0F, DrivingNumbers::KnockUp, 0.0F};
  const Vector3 d = away / length;
  // A contact at (-3, 0, -4) from the car gives d = (0.6, 0, 0.8), so the push is (6, 10, 8).
  return {d.x * DrivingNumbers::KnockSide, DrivingNumbers::KnockUp, d.z * DrivingNumbers::KnockSide};
}

void CarKnock::Knock(GameObject& car, const Collider& other) {
  if (auto* collider = car.GetComponent<Collider>()) collider->SetIsTrigger(false);
  const Vector3 position = car.GetTransform().Position();
  const Vector3 contact = other.ClosestPoint(position);
  if (auto* body = car.GetComponent<Rigidbody>()) {
    // A kinematic body ignores forces, so this comes before the push.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->AddForceAtPosition(Impulse(position, contact), contact, ForceMode::Impulse);
  }
  Ref<GameObject> target(&car);
  Tweens::DelayedCall(
      DrivingNumbers::UntagDelay,
      [target] {
        if (GameObject* knocked = target.Get()) knocked->SetTag(std::string(TagName::Untagged));
      },
      TimeMode::Unscaled)
      .SetLink(car);
}

}  // namespace Velmora::Game::Driving

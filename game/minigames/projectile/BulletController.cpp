/*
 * Flies and steers a thrown projectile until the first thing its model touches decides the
 * outcome. Start lets the hit and miss streams race, both built on FirstContact, and hands the
 * winner's collider to Resolve, which tells the target or drops the model and then destroys the
 * projectile. The streams share the recorded collider and frame, so outside subscribers and the
 * projectile itself agree on the outcome.
 */
#include "game/minigames/projectile/BulletController.h"

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/ContactStreams.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/TagName.h"
#include "game/minigames/projectile/IBulletTarget.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::BulletController, "BulletController")

namespace Velmora::Game {

using namespace Engine;

Observable<Collider*> BulletController::FirstContact() const {
  const Transform* watched = model.Get();
  if (watched == nullptr) return Observable<Collider*>::Never();
  Ref<const BulletController> self(this);
  // Every subscriber sees the same first entry; any later one (a second wall
  // in the same step, the dropped model landing somewhere) is no contact of
  // this projectile, and once it is gone nothing is.
  return OnTriggerEnterAsObservable(watched->GetGameObject()).Where([self](Collider* other) {
    const BulletController* alive = self.Get();
    if (alive == nullptr || other == nullptr) return false;
    if (alive->m_firstContactFrame < 0) {
      alive->m_firstContact = other;
      alive->m_firstContactFrame = Time::FrameCount();
    }
    // Both must match. If a wall is recorded in frame 120, another subscriber hearing that entry
    // in frame 120 passes it on, while the same wall entered again in frame 125 is dropped.
    return alive->m_firstContact.Get() == other && alive->m_firstContactFrame == Time::FrameCount();
  });
}

Observable<Collider*> BulletController::OnHitAsObservable() const {
  return FirstContact().Where([](Collider* other) { return other->GetGameObject().Tag() == TagName::ShootTarget; });
}

Observable<Collider*> BulletController::OnMissAsObservable() const {
  return FirstContact().Where([](Collider* other) { return other->GetGameObject().Tag() != TagName::ShootTarget; });
}

void BulletController::Start() {
  if (model.Get() == nullptr) {
    Log::Warning("{}: the projectile has no model; it can reach nothing", GetTransform().Path());
    return;
  }
  Ref<BulletController> self(this);
  // A contact is either a hit or a miss, so Amb follows the stream that speaks first, and First
  // ends the subscription after that one collider.
  OnHitAsObservable()
      .Amb(OnMissAsObservable())
      .First()
      .Subscribe([self](Collider* other) {
        if (BulletController* alive = self.Get()) alive->Resolve(*other);
      })
      .AddTo(*this);
}

void BulletController::Move() {
  // The exit panel holds the game at time scale 0: the kiss hangs still and a
  // finger moving meanwhile steers nothing, then or afterwards.
  Input& input = Input::Current();
  const Vector3 pointer(input.PointerPosition().x, input.PointerPosition().y, 0.0F);
  if (Time::TimeScale() <= 0.0F) {
    if (dragging) {
      prePos = pointer;
      dragging = input.PointerHeld();
    }
    return;
  }
  Transform& transform = GetTransform();
  Vector3 position = transform.Position() + transform.Forward() * speed * Time::DeltaTime();
  if (dragging) {
    Vector3 step = pointer - prePos;
    // A resting finger gives a zero step, which must not be normalised, or NaN would reach the
    // position. A swipe of (3, 4) becomes (0.6, 0.8), which at a sensibility of 0.02 shifts the
    // projectile 0.012 right and 0.016 up.
    if (glm::length(step) > 0.0F) step = glm::normalize(step);
    position += transform.Rotation() * (step * swipeSensibility);
    prePos = pointer;
    dragging = input.PointerHeld();
  } else if (input.PointerPressed()) {
    // The press only records where the swipe starts; steering begins with the next frame's
    // movement.
    dragging = true;
    prePos = pointer;
  }
  transform.SetPosition(position);
}

void BulletController::Resolve(Collider& other) {
  if (m_resolved) return;
  m_resolved = true;
  Transform* reached = model.Get();
  if (auto* target = other.GetGameObject().GetComponent<IBulletTarget>()) {
    if (reached != nullptr) target->Hit(*reached);
  } else if (reached != nullptr) {
    Drop(*reached);
  }
  Destroy(&GetGameObject());
}

void BulletController::Drop(Transform& dropped) {
  // The model has to leave the projectile first, or it would be destroyed along with it at the end
  // of Resolve.
  dropped.SetParent(nullptr, true);
  // A trigger passes through things, so the model must become solid to land on anything.
  if (auto* collider = dropped.GetGameObject().GetComponent<Collider>()) collider->SetIsTrigger(false);
  if (auto* body = dropped.GetGameObject().GetComponent<Rigidbody>()) {
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
  }
}

}  // namespace Velmora::Game

/*
 * Runs a traffic car on streams set up in Start: one moves it each frame, and trigger entries make
 * it queue behind another car or crash. m_running holds the movement during a queue pause, while
 * m_crashSignal ends the movement and both removals for good. Crash can also be called directly,
 * with the same effect.
 */
#include "game/minigames/taxi/DrivingEnemyCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ContactStreams.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityStreams.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ObjectStreams.h"
#include "game/common/TagName.h"
#include "game/minigames/taxi/CarKnock.h"

namespace Velmora::Game::Driving {

using namespace Velmora::Engine;

Observable<Collider*> DrivingEnemyCar::OnCrashAsObservable() {
  return OnTriggerEnterAsObservable(GetGameObject()).Where([](Collider* other) {
    return other != nullptr && other->GetGameObject().CompareTag(TagName::Player);
  });
}

void DrivingEnemyCar::Start() {
  m_running = true;
  auto crashed = m_crashSignal.AsObservable();

  // The step is per frame, not per second: a speed of 0.2 covers 12 units in 60 frames. It runs
  // along the parent's z axis, which is the car's forward while its local rotation is identity, as
  // the emitter leaves it.
  UpdateAsObservable(*this)
      .TakeUntil(crashed)
      .Subscribe([this] {
        if (!m_running) return;
        Transform& t = GetTransform();
        Vector3 local = t.LocalPosition();
        local.z += speed;
        t.SetLocalPosition(local);
      })
      .AddTo(*this);

  OnCrashAsObservable()
      .First()
      .Subscribe([this](Collider* other) {
        if (other != nullptr) Crash(*other);
      })
      .AddTo(*this);

  OnTriggerEnterAsObservable(GetGameObject())
      .Subscribe([this](Collider* other) { OnTriggerEntry(other); })
      .AddTo(*this);

  // Removal: out of view after having been seen, or at the end of its life; a crash cancels both.
  Ref<GameObject> self(&GetGameObject());
  auto remove = [self](Unit) {
    if (GameObject* car = self.Get()) Destroy(car);
  };
  if (Renderer* renderer = GetGameObject().GetComponentInChildren<Renderer>())
    OnBecameInvisibleAsObservable(*renderer).TakeUntil(crashed).First().Subscribe(remove).AddTo(*this);
  Timer(DrivingNumbers::TrafficLifetime).TakeUntil(crashed).Subscribe(remove).AddTo(*this);
}

void DrivingEnemyCar::OnTriggerEntry(Collider* other) {
  if (other == nullptr || m_crashed || !m_running) return;
  if (m_rules.queueNeedsEnabled && !IsActiveAndEnabled()) return;
  if (!other->GetGameObject().CompareTag(TagName::Enemy)) return;
  const Vector3 toOther = other->GetTransform().Position() - GetTransform().Position();
  // Of two cars following each other, only the rear one has the other ahead (a positive dot), so
  // only that one waits.
  if (glm::dot(toOther, GetTransform().Forward()) <= 0.0F) return;
  m_running = false;
  Ref<DrivingEnemyCar> self(this);
  // Entries during the pause are turned away by the m_running test above, so pauses do not
  // overlap.
  Timer(DrivingNumbers::QueuePause)
      .Subscribe([self](Unit) {
        if (DrivingEnemyCar* car = self.Get()) car->m_running = true;
      })
      .AddTo(*this);
}

void DrivingEnemyCar::Crash(const Collider& other) {
  if (m_crashed) return;
  // Set before the signal and the knock, so a repeated call returns at once; the signal then stops
  // the movement before physics takes the body.
  m_crashed = true;
  m_crashSignal.OnNext(Unit{});
  CarKnock::Knock(GetGameObject(), other);
}

}  // namespace Velmora::Game::Driving

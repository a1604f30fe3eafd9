/*
 * Drives the ride through the dolly cart: each frame the input sets the cart's speed, and the
 * cart's position tells when the road has ended. Awake must run before Init, since it finds the
 * cart that Init gives the road to. SetIsVip then starts the speed and crash streams, which both
 * end at the arrival. A crash switches the cart off and leaves the car to CarKnock.
 */
#include "game/minigames/taxi/DrivingPlayerCar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactStreams.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ObjectStreams.h"
#include "game/characters/ParticleEnhancer.h"
#include "game/common/TagName.h"
#include "game/common/TransformExtensions.h"
#include "game/minigames/taxi/CarKnock.h"
#include "game/result/MoneyBonusObject.h"

namespace Velmora::Game::Driving {

using namespace Velmora::Engine;

void DrivingPlayerCar::Awake() {
  cart = GetGameObject().GetComponent<DollyCart>();
  InitPlayerPose();
}

void DrivingPlayerCar::Init(SmoothPath* path) {
  if (DollyCart* c = cart.Get()) c->SetPath(path);
}

// Holding adds a fixed step up to a cap: with a step of 0.2 and a limit of 10, 9.9 becomes 10.
// Coasting multiplies, which alone would only creep toward zero, so small speeds snap to 0.
// DrivingAutopilot predicts with this same rule, so a change here moves its forecasts too.
float DrivingPlayerCar::NextSpeed(float speed, bool held, float acceleration, float maxSpeed) {
  if (held) return std::min(speed + acceleration, maxSpeed);
  const float coasting = speed * DrivingNumbers::CoastFactor;
  return coasting < DrivingNumbers::StopBelow ? 0.0F : coasting;
}

// Call once per ride: a second call would subscribe everything again, stepping the speed twice a
// frame, and a normal ride would scale the box once more.
void DrivingPlayerCar::SetIsVip(bool isVip) {
  InitPlayerInGame();
  _isVip = isVip;
  if (GameObject* body = bonusCar.Get()) body->SetActive(isVip);
  if (GameObject* body = normalCar.Get()) body->SetActive(!isVip);
  if (isVip) {
    if (GameObject* body = bonusCar.Get())
      body->GetTransform().SetLocalPosition({0.0F, DrivingNumbers::BonusCarHeight, 0.0F});
    OnTriggerEnterAsObservable(GetGameObject())
        .Subscribe([](Collider* other) {
          if (other == nullptr) return;
          if (auto* coin = other->GetGameObject().GetComponent<Result::MoneyBonusObject>()) coin->OnMoneyGot();
        })
        .AddTo(*this);
    return;
  }
  if (auto* box = GetGameObject().GetComponent<BoxCollider>())
    box->SetSize(box->Size() * DrivingNumbers::NormalBoxScale);
  for (auto* coin : GetWorld().FindObjectsOfType<Result::MoneyBonusObject>(true)) Destroy(&coin->GetGameObject());
}

void DrivingPlayerCar::InitPlayerInGame() {
  auto arrived = OnArriveAsObservable().First();
  UpdateAsObservable(*this)
      .TakeUntil(arrived)
      .Subscribe([this] {
        DollyCart* c = cart.Get();
        if (c == nullptr) return;
        c->SetSpeed(NextSpeed(c->Speed(), Input::GetMouseButton(0), acceleration, maxSpeed));
      })
      .AddTo(*this);
  // Either switch of the enabled state zeroes the speed, so the cart neither rolls on while the
  // car is disabled nor sets off again at an old speed.
  ObserveEveryValueChanged(*this, [this] { return IsActiveAndEnabled(); })
      .Subscribe([this](bool) {
        if (DollyCart* c = cart.Get()) c->SetSpeed(0.0F);
      })
      .AddTo(*this);
  // Crash detection ends at the arrival: a car that reaches the standing car later knocks nothing.
  OnCrashAsObservable()
      .TakeUntil(OnArriveAsObservable().First())
      .Where([this](Collider*) { return !_isVip; })
      .First()
      .Subscribe([this](Collider* other) {
        if (other != nullptr) Crash(*other);
      })
      .AddTo(*this);
}

void DrivingPlayerCar::InitPlayerPose() {
  // The pose is played when a skin has loaded, not at once. The state name is kept as a bare
  // pointer until then, so pass string literals.
  const auto seat = [this](ModelController* model, const char* state) {
    if (model == nullptr) return;
    Ref<ModelController> ref(model);
    model->OnSkinLoadedAsObservable()
        .Subscribe([ref, state] {
          if (ModelController* m = ref.Get()) m->PlayAnimation(state, 0.0F);
        })
        .AddTo(*this);
  };
  seat(boyCtrl.Get(), "Driving");
  seat(girlCtrl.Get(), "SittingPose");
  seat(boyBonusCtrl.Get(), "Driving");
  seat(girlBonusCtrl.Get(), "SittingPose");
}

Observable<Unit> DrivingPlayerCar::OnArriveAsObservable() {
  Ref<DrivingPlayerCar> self(this);
  // Starts at the present place and is shared by copies of the filter, so a car already standing
  // at the end gives no arrival.
  auto last = std::make_shared<float>(cart.Get() != nullptr ? cart.Get()->Position() : 0.0F);
  return EveryUpdate()
      .Where([self, last](int) {
        const DrivingPlayerCar* car = self.Get();
        const DollyCart* c = car != nullptr ? car->cart.Get() : nullptr;
        if (c == nullptr) return false;
        const float position = c->Position();
        if (position == *last) return false;
        *last = position;
        const SmoothPath* path = c->Path();
        if (path == nullptr) return false;
        const float length = path->PathLength();
        // A road of no length has no end to arrive at.
        if (!(length > 0.0F)) return false;
        // On a road of length 50, position 49 gives 0.98 and no arrival, while 50 gives 1.
        return Approximately(position / length, 1.0F);
      })
      .AsUnit()
      .TakeUntil(OnDestroyAsObservable(*this));
}

Observable<Collider*> DrivingPlayerCar::OnCrashAsObservable() {
  return OnTriggerEnterAsObservable(GetGameObject()).Where([](Collider* other) {
    return other != nullptr && other->GetGameObject().CompareTag(TagName::Enemy);
  });
}

void DrivingPlayerCar::Crash(const Collider& other) {
  if (m_crashed) return;
  m_crashed = true;
  // The cart goes first, or it would keep setting the car back on the road against the knock.
  if (DollyCart* c = cart.Get()) c->SetEnabled(false);
  CarKnock::Knock(GetGameObject(), other);
}

void DrivingPlayerCar::ShowHeartEffect() {
  GameObject* effect = heartEffect.Get();
  if (effect == nullptr) return;
  effect->SetActive(true);
  if (_isVip)
    if (auto* enhancer = effect->GetComponent<ParticleEnhancer>()) enhancer->EnhanceParticle(2.0F);
}

void DrivingPlayerCar::ShowAngryEffect() {
  GameObject* effect = angryEffect.Get();
  if (effect == nullptr) return;
  Transform& t = effect->GetTransform();
  // Detached with its world place kept, so the tumbling car does not drag it along; height and
  // rotation are then set free of the parent.
  t.SetParent(nullptr, true);
  TransformExtensions::SetPositionY(t, DrivingNumbers::AngryHeight);
  t.SetRotation(QuaternionIdentity());
  effect->SetActive(true);
}

}  // namespace Velmora::Game::Driving

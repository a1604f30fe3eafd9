/*
 * Drives the card's "Move" animation in two ways: StartMove lets it run by itself, while the
 * manual calls turn the pointer's height into a position in the clip. Swipe adds up progress in
 * `_movedRange` from the change since `_lastPosition`, so InitMouseData must set that point first.
 */
#include "game/minigames/meals_payment/CardSwipe.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::MealsPayment::Scripts::CardSwipe,
                           "Velmora.Game.MealsPayment.Scripts.CardSwipe")

namespace Velmora::Game::MealsPayment::Scripts {

using namespace Velmora::Engine;

void CardSwipe::StartMove() {
  Animator* card = animator.Get();
  if (card == nullptr) {
    Log::Error("the card '{}' has no animator to play '{}'", Name(), MoveState);
    return;
  }
  // FinishTouch may have disabled the animator and Swipe may have set its speed to 0, so both are
  // restored before playing.
  card->SetEnabled(true);
  card->SetSpeed(1.0F);
  card->Play(MoveState);
}

Vector3 CardSwipe::PointerWorldPoint() const {
  const Vector2 screen = Input::MousePosition();
  const Vector3 point = Vector3(screen.x, screen.y, 0.0F) + GetTransform().Forward();
  Camera* camera = Camera::Main();
  return camera != nullptr ? camera->ScreenToWorldPoint(point) : point;
}

void CardSwipe::InitMouseData() {
  _startPosition = PointerWorldPoint();
  _lastPosition = _startPosition;
  if (Animator* card = animator.Get()) card->SetEnabled(true);
}

void CardSwipe::Swipe() {
  if (!_isMovable) return;
  if (std::abs(moveRange) < 1e-6F) {
    Log::Error("the card '{}' has a moveRange of 0: the swipe cannot be measured", Name());
    return;
  }
  const Vector3 now = PointerWorldPoint();
  // With a `moveRange` of 0.3, rising 0.15 adds 0.5, half the swipe; moving back down takes
  // progress away.
  _movedRange += (now.y - _lastPosition.y) / moveRange;
  if (_movedRange >= 1.0F) {
    _finishSubject.OnNext(Unit{});
    SetEnabled(false);
    _isMovable = false;
    return;
  }
  if (Animator* card = animator.Get()) {
    card->Play(MoveState, _movedRange);
    // Speed 0 holds the pose, so the card moves only with the finger.
    card->SetSpeed(0.0F);
  }
  _lastPosition = now;
}

void CardSwipe::FinishTouch() {
  if (Animator* card = animator.Get()) card->SetEnabled(false);
}

}  // namespace Velmora::Game::MealsPayment::Scripts

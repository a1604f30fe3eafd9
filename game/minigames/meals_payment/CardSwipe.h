// The card of the payment terminal. StartMove plays its "Move" animation
// (the card goes through the reader by itself, as the scene does). A manual
// swipe is there for scene wiring: InitMouseData at the press, Swipe while
// held (the card follows the finger's height over `moveRange`, and when the
// swipe is complete it is finished), FinishTouch at the release.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Velmora::Game::MealsPayment::Scripts {

class CardSwipe final : public Engine::Behaviour {
 public:
  static constexpr const char* MoveState = "Move";

  Engine::Ref<Engine::Animator> animator;
  // The world height of a full swipe; not 0.
  float moveRange = 0.3F;

  void StartMove();
  void InitMouseData();
  void Swipe();
  void FinishTouch();
  // One unit when a manual swipe completes.
  Engine::Observable<Engine::Unit> OnFinishedAsObservable() const { return _finishSubject.AsObservable(); }

  float MovedRange() const { return _movedRange; }
  bool IsMovable() const { return _isMovable; }

  void OnDestroy() override { _finishSubject.OnCompleted(); }

  static void Describe(Engine::Fields<CardSwipe>& f) {
    f.Field("animator", &CardSwipe::animator).Field("moveRange", &CardSwipe::moveRange);
  }

 private:
  // The pointer's world point: the screen position one card-forward away, through the main camera.
  Engine::Vector3 PointerWorldPoint() const;

  Engine::Vector3 _startPosition{0.0F};
  Engine::Vector3 _lastPosition{0.0F};
  Engine::Subject<Engine::Unit> _finishSubject;
  bool _isMovable = true;
  float _movedRange = 0.0F;
};

}  // namespace Velmora::Game::MealsPayment::Scripts

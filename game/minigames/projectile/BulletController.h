// game/minigames/projectile/: the steerable projectile shared by the throwing
// mini-games (the kiss, the can, the fork), the object that follows it and the
// boy whose animation events time the throw.
//
// A thrown object: once its object is active it flies straight ahead along
// its forward at `speed` world units a second, and every frame of a moving
// swipe steers it by one `swipeSensibility` step in the swipe's direction
// (screen right and up turned into its own right and up; how fast the finger
// moves does not count). Its `model` (a kinematic trigger) decides the
// outcome at its first contact: a collider tagged "ShootTarget" is a hit,
// anything else a miss. That first contact resolves it once: the touched
// object's IBulletTarget hears Hit(model), or else the model falls off as a
// solid body under gravity; then the projectile is destroyed.
// Disabled, it neither flies nor steers; at time scale 0 neither happens.
//   { "type": "BulletController", "speed": 2.5, "swipeSensibility": 0.02, "model": "Kiss/Model" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Observable.h"

namespace Velmora::Game {

class BulletController final : public Engine::Behaviour {
 public:
  float speed = 1.0F;
  float swipeSensibility = 0.02F;
  Engine::Ref<Engine::Transform> model;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  // The model's first contact when it is with a "ShootTarget" collider (nothing
  // else, ever, from this projectile). Each call builds a new stream.
  Engine::Observable<Engine::Collider*> OnHitAsObservable() const;
  // The model's first contact when it is with any other collider.
  Engine::Observable<Engine::Collider*> OnMissAsObservable() const;

  // One frame of flight and steering.
  void Move();
  // The first contact has been taken (the projectile goes at the end of the frame).
  bool IsResolved() const { return m_resolved; }
  bool IsDragging() const { return dragging; }

  void Start() override;
  void Update() override { Move(); }

  static void Describe(Engine::Fields<BulletController>& f) {
    f.Field("speed", &BulletController::speed)
        .Field("swipeSensibility", &BulletController::swipeSensibility)
        .Field("model", &BulletController::model);
  }

 private:
  // The model's trigger entries that count: only the first one, while this projectile lives.
  Engine::Observable<Engine::Collider*> FirstContact() const;
  void Resolve(Engine::Collider& other);
  void Drop(Engine::Transform& dropped);

  bool dragging = false;
  Engine::Vector3 prePos{0.0F, 0.0F, 0.0F};
  bool m_resolved = false;
  // The collider of the first contact, once there is one (shared by every stream of this projectile).
  mutable Engine::Ref<Engine::Collider> m_firstContact;
  mutable int m_firstContactFrame = -1;
};

}  // namespace Velmora::Game

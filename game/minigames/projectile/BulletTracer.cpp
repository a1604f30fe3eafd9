/*
 * Copies the target's world pose in LateUpdate rather than Update, so the follower takes the place
 * the target reached in this frame, not the last.
 */
#include "game/minigames/projectile/BulletTracer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::BulletTracer, "BulletTracer")

namespace Velmora::Game {

void BulletTracer::LateUpdate() {
  const Engine::GameObject* followed = target.Get();
  if (followed == nullptr) return;
  const Engine::Transform& from = followed->GetTransform();
  GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
}

}  // namespace Velmora::Game

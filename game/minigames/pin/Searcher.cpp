/*
 * Casts a ray to each side and compares the tag of what it hits; both Search overloads share this
 * lookup and differ in handing back a point or a pin object.
 */
#include "game/minigames/pin/Searcher.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/minigames/pin/IPinObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Searcher, "Searcher")

namespace Velmora::Game::Pin {

const Engine::Collider* Searcher::FirstWithTag(std::string_view tag, Engine::Vector3& point) const {
  const Engine::Vector3 origin = GetTransform().Position();
  // Left wins when both sides match, but a wrong tag on the left does not end the search: the
  // right is still tried.
  for (const Engine::Vector3& direction : {Engine::Vectors::Left, Engine::Vectors::Right}) {
    auto hit = Engine::Physics::Raycast(origin, direction, Range, m_LayerMast.value);
    if (hit && hit->collider != nullptr && hit->collider->GetGameObject().CompareTag(tag)) {
      point = hit->point;
      return hit->collider;
    }
  }
  return nullptr;
}

bool Searcher::Search(Engine::Vector3& position, std::string_view tag) const {
  // Cleared first so that a miss leaves no old position; only the return value tells a miss from a
  // hit at zero.
  position = Engine::Vectors::Zero;
  Engine::Vector3 point = Engine::Vectors::Zero;
  if (FirstWithTag(tag, point) == nullptr) return false;
  position = point;
  return true;
}

bool Searcher::Search(IPinObject*& target, std::string_view tag) const {
  target = nullptr;
  Engine::Vector3 point = Engine::Vectors::Zero;
  const Engine::Collider* seen = FirstWithTag(tag, point);
  if (seen == nullptr) return false;
  target = PinObjectOf(seen->GetGameObject());
  return true;
}

}  // namespace Velmora::Game::Pin

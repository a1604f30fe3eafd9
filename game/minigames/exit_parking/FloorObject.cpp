/*
 * Counts the cars touching the tile through collision enter and exit, and keeps the object on
 * UnderCarLayer while the count is above zero and on layer 0 otherwise.
 */
#include "game/minigames/exit_parking/FloorObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collision.h"
#include "game/minigames/exit_parking/Car.h"

VELMORA_REGISTER_COMPONENT(Velmora::Scenes::Game::ExitParking::FloorObject, "FloorObject")

namespace Velmora::Scenes::Game::ExitParking {

using Velmora::Game::ExitParking::Car;

void FloorObject::Awake() { _collider = GetGameObject().GetComponent<Velmora::Engine::Collider>(); }

void FloorObject::OnCollisionEnter(const Velmora::Engine::Collision& collision) {
  if (collision.GetGameObject().GetComponent<Car>() == nullptr) return;
  ++m_cars;
  GetGameObject().SetLayer(UnderCarLayer);
}

void FloorObject::OnCollisionExit(const Velmora::Engine::Collision& collision) {
  if (collision.GetGameObject().GetComponent<Car>() == nullptr) return;
  // The count stops at zero. With two cars on the tile, the first exit leaves 1 and the layer
  // stays.
  if (m_cars > 0) --m_cars;
  if (m_cars == 0) GetGameObject().SetLayer(0);
}

}  // namespace Velmora::Scenes::Game::ExitParking

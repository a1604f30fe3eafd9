// A floor tile of the car park. While a car stands on it the tile is on the
// layer pointer rays ignore, so a drag that strays off a car onto the tile
// under it still reads the car's side of the park.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace Velmora::Scenes::Game::ExitParking {

class FloorObject final : public Velmora::Engine::Behaviour {
 public:
  static constexpr int UnderCarLayer = 2;

  void Awake() override;
  void OnCollisionEnter(const Velmora::Engine::Collision& collision) override;
  void OnCollisionExit(const Velmora::Engine::Collision& collision) override;
  int CarsOnTile() const { return m_cars; }

  static void Describe(Velmora::Engine::Fields<FloorObject>&) {}

 private:
  Velmora::Engine::Ref<Velmora::Engine::Collider> _collider;
  [[maybe_unused]] bool _isPut = true;
  // Cars touching the tile now: the layer goes back only when the last has left.
  int m_cars = 0;
};

}  // namespace Velmora::Scenes::Game::ExitParking

// A flower of the row: dragged by the pointer (never below the pot on
// screen, at the pot's depth), planted when dropped on the pot, put back
// where it stood when dropped anywhere else.
//   { "type": "FlowerController" }   (with a collider on the same object)
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Game::PickFlower {

class FlowerController final : public Engine::Behaviour,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
 public:
  static constexpr float PlantedY = -0.06F;
  static constexpr float PlantSeconds = 0.2F;

  Engine::Ref<Engine::Transform> pot;
  // Off once the level is decided: no more drags or plantings.
  bool interactable = true;

  void Start() override;
  void OnDestroy() override { onPlanted.OnCompleted(); }

  void SetPot(Engine::Transform& target) { pot = &target; }
  // Plants the flower in the pot.
  void Arrange();
  Engine::Observable<Engine::Unit> OnPlantedAsObservable() const { return onPlanted.AsObservable(); }
  bool IsPlanted() const { return m_planted; }
  bool IsDragging() const { return m_dragging; }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

  static void Describe(Engine::Fields<FlowerController>& f) { f.Field("pot", &FlowerController::pot); }

 private:
  void ReturnHome();

  Engine::Subject<Engine::Unit> onPlanted;
  Engine::Ref<Engine::Transform> m_homeParent;
  Engine::Vector3 m_homePosition{0.0F, 0.0F, 0.0F};
  Engine::Quaternion m_homeRotation;
  std::vector<Engine::RaycastResult> m_hits;
  bool m_dragging = false;
  bool m_planted = false;
};

}  // namespace Velmora::Game::PickFlower

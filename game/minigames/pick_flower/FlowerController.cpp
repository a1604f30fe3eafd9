/*
 * Moves a flower through one drag at a time: a drag detaches it from its parent, follows the
 * pointer and ends either in Arrange or in ReturnHome. The pose and parent recorded in Start are
 * what a failed drop restores. Planting is final, and its event tells subscribers; Arrange can
 * also be called directly, without any drag.
 */
#include "game/minigames/pick_flower/FlowerController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PickFlower::FlowerController, "FlowerController")

namespace Velmora::Game::PickFlower {

using namespace Velmora::Engine;

void FlowerController::Start() {
  Transform& t = GetTransform();
  m_homeParent = t.Parent();
  m_homePosition = t.Position();
  m_homeRotation = t.Rotation();
}

void FlowerController::OnBeginDrag(PointerEventData& /*eventData*/) {
  if (!interactable || m_planted) return;
  m_dragging = true;
  // Without a parent the flower can follow the world positions that OnDrag sets; ReturnHome or
  // Arrange gives it a parent again.
  GetTransform().SetParent(nullptr, true);
  HapticManager::ImpactMedium();
}

void FlowerController::OnDrag(PointerEventData& eventData) {
  if (!m_dragging) return;
  Camera* camera = Camera::Main();
  Transform* target = pot.Get();
  if (camera == nullptr || target == nullptr) return;
  const Vector3 potOnScreen = camera->WorldToScreenPoint(target->Position());
  // The larger y wins: with the pot at screen y 300, a pointer at 220 holds the flower at 300 and
  // one at 450 lifts it to 450.
  const float y = std::max(eventData.position.y, potOnScreen.y);
  GetTransform().SetPosition(camera->ScreenToWorldPoint({eventData.position.x, y, target->LocalPosition().z}));
}

void FlowerController::OnEndDrag(PointerEventData& eventData) {
  if (!m_dragging) return;
  m_dragging = false;
  Transform* target = pot.Get();
  // `interactable` can go off in the middle of a drag; the release then sends the flower home
  // instead of planting it.
  if (interactable && target != nullptr) {
    m_hits = EventSystem::Current().RaycastAll(eventData.position);
    // Looks through all hits, not just the first, so another object in front of the pot does not
    // spoil the drop. Only the pot's own object counts, not its children.
    const bool onPot = std::ranges::any_of(
        m_hits, [target](const RaycastResult& hit) { return hit.gameObject.Get() == &target->GetGameObject(); });
    m_hits.clear();
    if (onPot) {
      HapticManager::ImpactMedium();
      Arrange();
      return;
    }
  }
  ReturnHome();
}

void FlowerController::ReturnHome() {
  Transform& t = GetTransform();
  t.SetParent(m_homeParent.Get(), true);
  t.SetPositionAndRotation(m_homePosition, m_homeRotation);
}

void FlowerController::Arrange() {
  Transform* target = pot.Get();
  if (m_planted || target == nullptr) return;
  // Set before the event goes out, so a subscriber that calls Arrange again changes nothing.
  m_planted = true;
  m_dragging = false;
  for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
  Transform& t = GetTransform();
  t.SetParent(target, true);
  t.SetLocalPosition({0.0F, 0.0F, 0.0F});
  Tweens::LocalMoveY(t, PlantedY, PlantSeconds).SetEase(Ease::Linear);
  Tweens::LocalRotate(t, {0.0F, 0.0F, 0.0F}, PlantSeconds).SetEase(Ease::Linear);
  // Sent as the 0.2 s tweens start, not when they end.
  onPlanted.OnNext(Unit{});
}

}  // namespace Velmora::Game::PickFlower

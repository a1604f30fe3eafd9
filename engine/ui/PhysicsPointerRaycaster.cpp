/*
 * Finds scene colliders under a screen point by casting a ray from the main camera through the
 * physics world. A factory handed to the event system at static initialisation makes a raycaster
 * for a given world. RaycastAll only wraps AppendRaycast with a new list, while CandidatePoints
 * goes the other way, from colliders to screen points. The camera is looked up on each call, so a
 * change of main camera needs no notice here.
 */
#include "engine/ui/PhysicsPointerRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/core/ScratchList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Velmora::Engine {

namespace {
// The comma expression discards the call's result and yields true, so the registration runs as a
// side effect of initialising this constant.
[[maybe_unused]] const bool g_registered = (EventSystem::SetDefaultSceneRaycaster([](World& world) {
                                              return std::make_shared<PhysicsPointerRaycaster>(world);
                                            }),
                                            true);
}  // namespace

std::vector<RaycastResult> PhysicsPointerRaycaster::RaycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> results;
  AppendRaycast(screenPosition, results);
  return results;
}

// Entries already in the list stay, and hits are added in the order the physics cast gives them.
// With no main camera nothing is added.
void PhysicsPointerRaycaster::AppendRaycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  const Camera* camera = Camera::Main(m_world);
  if (camera == nullptr) return;
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  const std::uint32_t mask = camera->CullingMask() & Physics::DefaultRaycastLayers;
  ScratchList<RaycastHit> hits;  // a spare list: the pointer's cast each frame allocates nothing
  PhysicsWorld::Current().RaycastAll(ray, camera->FarClipPlane(), mask, QueryTriggerInteraction::UseGlobal, false,
                                     *hits);
  for (const RaycastHit& hit : *hits) {
    // Without a collider there is no object to report, so the hit is dropped.
    if (hit.collider == nullptr) continue;
    RaycastResult result;
    result.gameObject = &hit.collider->GetGameObject();
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = screenPosition;
    results.push_back(std::move(result));
  }
}

}  // namespace Velmora::Engine

namespace Velmora::Engine {

std::vector<Vector2> PhysicsPointerRaycaster::CandidatePoints() {
  std::vector<Vector2> points;
  const Camera* camera = Camera::Main(m_world);
  if (camera == nullptr) return points;
  for (const Collider* collider : m_world.FindObjectsOfType<Collider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    const Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
    // A centre at or behind the camera plane has no usable screen position. Points outside the
    // screen or hidden behind other colliders are kept.
    if (screen.z > 0.0F) points.emplace_back(screen.x, screen.y);
  }
  return points;
}

}  // namespace Velmora::Engine

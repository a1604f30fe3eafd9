/*
 * Turns a screen point into scene hits by casting a physics ray from the main camera, and
 * registers itself as the event system's default scene raycaster during static initialisation.
 * Both methods fetch the main camera anew on each call and return an empty list when there is
 * none. Hits keep the order the physics query gives them; nothing is sorted here.
 */
#include "engine/ui/PhysicsPointerRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Velmora::Engine {

namespace {
[[maybe_unused]] const bool g_registered = (EventSystem::SetDefaultSceneRaycaster([](World& world) {
                                              return std::make_shared<PhysicsPointerRaycaster>(world);
                                            }),
                                            true);
}  // namespace

std::vector<RaycastResult> PhysicsPointerRaycaster::RaycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> results;
  const Camera* camera = Camera::Main(m_world);
  if (camera == nullptr) return results;
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  // Both masks must allow a layer: one the camera does not draw gives no hit, even if physics
  // would report it.
  const std::uint32_t mask = camera->CullingMask() & Physics::DefaultRaycastLayers;
  for (const RaycastHit& hit : Physics::RaycastAll(ray, camera->FarClipPlane(), mask)) {
    if (hit.collider == nullptr) continue;
    RaycastResult result;
    result.gameObject = &hit.collider->GetGameObject();
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = screenPosition;
    results.push_back(std::move(result));
  }
  return results;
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
    // Centres level with or behind the camera are dropped, since their projected x and y name no
    // point in view.
    if (screen.z > 0.0F) points.emplace_back(screen.x, screen.y);
  }
  return points;
}

}  // namespace Velmora::Engine

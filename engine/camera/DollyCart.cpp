/*
 * Turns speed and elapsed time into a distance on the path and that into a pose. Only the callback
 * matching updateMethod advances the cart, so it is not moved twice in a frame. Advance and
 * SetPosition both end in Place, which writes the transform.
 */
#include "engine/camera/DollyCart.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velmora::Engine {

void DollyCart::SetPosition(float distance) {
  position = distance;
  Place();
}

void DollyCart::Advance(float seconds) {
  if (path.Get() == nullptr) return;
  position += speed * seconds;
  Place();
}

void DollyCart::Place() {
  SmoothPath* p = path.Get();
  if (p == nullptr) return;
  // Storing the standardized distance keeps it from growing: on a length of 10, 10.5 becomes 0.5
  // when looped and 10 when open.
  position = p->StandardizeDistance(position);
  GetTransform().SetPositionAndRotation(p->EvaluatePosition(position), p->EvaluateOrientation(position));
}

void DollyCart::FixedUpdate() {
  if (updateMethod == UpdateMethod::FixedUpdate) Advance(Time::FixedDeltaTime());
}
void DollyCart::Update() {
  if (updateMethod == UpdateMethod::Update) Advance(Time::DeltaTime());
}
void DollyCart::LateUpdate() {
  if (updateMethod == UpdateMethod::LateUpdate) Advance(Time::DeltaTime());
}

void DollyCart::Describe(Fields<DollyCart>& f) {
  f.Field("path", &DollyCart::path)
      .Field("speed", &DollyCart::speed)
      .Field("position", &DollyCart::position)
      .Field("updateMethod", &DollyCart::updateMethod);
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::DollyCart, "DollyCart");

/*
 * Keeps an authored view on its targets and signs it up with the camera brain whenever it is
 * enabled. UpdateView writes straight to the object's own transform, so a followed or looked-at
 * target overrides a pose set by hand.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

void VirtualCamera::UpdateView() {
  Transform& t = GetTransform();
  // Moving comes before turning, because the look direction is measured from the new position.
  if (Transform* target = follow.Get()) t.SetPosition(target->Position() + followOffset);
  if (Transform* target = lookAt.Get()) {
    const Vector3 towards = target->Position() - t.Position();
    // A target at the view's own position gives no direction, so the rotation stays as it was.
    if (glm::length(towards) > 1e-6F) t.SetRotation(LookRotation(towards));
  }
}

void VirtualCamera::OnEnable() { m_activation = GetWorld().GetSystem<CameraBrain>().Register(*this); }

void VirtualCamera::Describe(Fields<VirtualCamera>& f) {
  f.Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Check([](const VirtualCamera& camera, ReadContext& ctx) {
        // An unset lens passes.
        if (camera.fieldOfView && !(*camera.fieldOfView > 0.0F && *camera.fieldOfView < 180.0F))
          ctx.ErrorAt("fieldOfView", "must be between 0 and 180 degrees");
      });
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::VirtualCamera, "VirtualCamera");

/*
 * Chooses one view per frame among the registered virtual cameras and puts the main camera there,
 * at once or by a blend. OnAfterLateUpdate first refreshes the active views, then picks the
 * winner; a new winner makes the main camera's present pose and lens the start of the blend. The
 * result is written to the main camera's transform, so the next change starts from what was last
 * shown.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
// Ease in and out: slow at both ends, zero slope at 0 and 1.
float EaseInOut(float t) {
  // A quarter of the way in time gives 0.0625 * 2.5 = 0.156 of the way in space.
  t = Clamp01(t);
  return t * t * (3.0F - 2.0F * t);
}
}  // namespace

CameraBrain& CameraBrain::Current() { return World::Current().GetSystem<CameraBrain>(); }

std::uint64_t CameraBrain::Register(VirtualCamera& camera) {
  // A camera enabled again is removed before it is added, so it is listed once.
  std::erase_if(m_cameras, [&](const Ref<VirtualCamera>& c) { return !c || c.Get() == &camera; });
  m_cameras.emplace_back(&camera);
  return m_nextActivation++;
}

VirtualCamera* CameraBrain::ChooseWinner() {
  std::erase_if(m_cameras, [](const Ref<VirtualCamera>& c) { return !c; });
  VirtualCamera* best = nullptr;
  for (const auto& ref : m_cameras) {
    VirtualCamera* camera = ref.Get();
    if (!camera->IsActiveAndEnabled()) continue;
    if (best == nullptr || camera->Priority() > best->Priority() ||
        (camera->Priority() == best->Priority() && camera->ActivationOrder() > best->ActivationOrder()))
      best = camera;
  }
  return best;
}

void CameraBrain::OnSceneLoaded(World& /*world*/) {
  m_active.Reset();
  m_blending = false;
}

void CameraBrain::OnAfterLateUpdate(World& world) {
  for (const auto& ref : m_cameras)
    if (VirtualCamera* camera = ref.Get(); camera != nullptr && camera->IsActiveAndEnabled()) camera->UpdateView();
  VirtualCamera* winner = ChooseWinner();
  Camera* main = Camera::Main(world);
  if (winner == nullptr || main == nullptr) return;
  Transform& eye = main->GetTransform();

  if (winner != m_active.Get()) {
    const bool first = !m_active;
    m_active.Reset(winner);
    // With no earlier view, as after OnSceneLoaded, there is nothing to blend from. The duration
    // is copied below, so a new default leaves a running blend alone.
    m_blending = !first && m_defaultBlend > 0.0F;
    m_blendElapsed = 0.0F;
    m_blendDuration = m_defaultBlend;
    m_fromPosition = eye.Position();
    m_fromRotation = eye.Rotation();
    m_fromFieldOfView = main->FieldOfView();
  }

  const Transform& view = winner->GetTransform();
  Vector3 position = view.Position();
  Quaternion rotation = view.Rotation();
  // A view without a lens aims at the blend's starting value, so the field of view stays put
  // throughout.
  float fieldOfView = winner->FieldOfView().value_or(m_blending ? m_fromFieldOfView : main->FieldOfView());
  if (m_blending) {
    const Time& time = world.GetTime();
    m_blendElapsed += m_ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    const float t = m_blendDuration > 0.0F ? m_blendElapsed / m_blendDuration : 1.0F;
    const float w = t >= 1.0F - 1e-5F ? 1.0F : EaseInOut(t);
    position = glm::mix(m_fromPosition, position, w);
    rotation = glm::slerp(m_fromRotation, rotation, w);
    fieldOfView = m_fromFieldOfView + (fieldOfView - m_fromFieldOfView) * w;
    if (t >= 1.0F - 1e-5F) m_blending = false;  // frame times add up with rounding
  }
  eye.SetPositionAndRotation(position, rotation);
  main->SetFieldOfView(fieldOfView);
}

}  // namespace Velmora::Engine

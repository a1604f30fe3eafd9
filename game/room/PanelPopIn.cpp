/*
 * Restarts a short scale tween whenever the panel is enabled.
 */
#include "game/room/PanelPopIn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::PanelPopIn, "PanelPopIn")

namespace Velmora::Room {

void PanelPopIn::OnEnable() {
  Engine::Transform& t = GetTransform();
  // A tween still running from an earlier showing would go on writing the scale against the new
  // one.
  Engine::Tweens::Kill(t);
  t.SetLocalScale(Engine::Vector3(startScale, startScale, 1.0F));
  Engine::Tweens::Scale(t, 1.0F, seconds).SetEase(Engine::Ease::OutBack).SetLink(GetGameObject());
}

}  // namespace Velmora::Room

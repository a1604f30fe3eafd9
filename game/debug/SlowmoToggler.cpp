/*
 * Sets the world's time scale to 0.25 or back to 1.0, overwriting whatever scale was in force
 * before.
 */
#include "game/debug/SlowmoToggler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

VELMORA_REGISTER_COMPONENT(Velmora::SlowmoToggler, "SlowmoToggler")

namespace Velmora {

void SlowmoToggler::Slowmo(bool slowmo) {
  GetGameObject().GetWorld().GetTime().timeScale = slowmo ? SlowTimeScale : 1.0F;
}

}  // namespace Velmora

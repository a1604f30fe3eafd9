/*
 * Registers the component and maps 1-based camera numbers onto the zero-based camera list, for
 * both priority switching and lookup.
 */
#include "game/flow/VirtualCameraManager.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::VirtualCameraManager, "VirtualCameraManager")

namespace Velmora::Game {

void VirtualCameraManager::Switch(int number) {
  if (number < 1 || number > static_cast<int>(cameras.size())) return;
  // Every camera that resolves is rewritten, so the one chosen before drops back to
  // InactivePriority.
  for (size_t i = 0; i < cameras.size(); ++i)
    if (auto* camera = cameras[i].Get())
      camera->SetPriority(static_cast<int>(i) + 1 == number ? ActivePriority : InactivePriority);
}

Engine::VirtualCamera* VirtualCameraManager::GetVirtualCamera(int number) const {
  if (number < 1 || number > static_cast<int>(cameras.size())) return nullptr;
  return cameras[static_cast<size_t>(number - 1)].Get();
}

}  // namespace Velmora::Game

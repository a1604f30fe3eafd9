#include "engine/ui/UiFeedback.h"

#include "engine/core/World.h"

namespace Velmora::Engine {

UiFeedback* UiFeedback::Of(World* world) { return world != nullptr ? world->FindSystem<UiFeedback>() : nullptr; }

void UiFeedback::NotifyPanelOpened() {
  // The frame that loads a scene wakes its open panels; the frame after it runs their first Start.
  if (m_world.GetTime().frameCount <= m_world.SceneLoadFrame() + 1) return;
  m_panels.OnNext(Unit{});
}

}  // namespace Velmora::Engine

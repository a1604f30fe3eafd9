/*
 * Hooks the making of the service objects into start-up: a static initialiser registers the hook,
 * which instantiates the prefab in the current world.
 */
#include "game/services/ServiceObjects.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/common/StartupOrder.h"
#include "game/services/OriginAdsRect.h"

namespace Velmora {

namespace {
// The comma expression runs Register for its effect and gives the constant the value true.
[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::ServiceObjects, "ServiceObjects.Create",
                                    [] { ServiceObjects::Create(); }),
     true);
}  // namespace

void ServiceObjects::Create() {
  // OriginAdsRect stands for the whole set: while its instance exists, another call makes no
  // second copy.
  if (Engine::World::CurrentOrNull() == nullptr || OriginAdsRect::Instance() != nullptr) return;
  const auto prefab = Engine::Prefab::Load(PrefabName);
  if (!prefab) {
    Engine::Log::Error("the prefab '{}' is missing: no exit panel, toasts or native ads this run", PrefabName);
    return;
  }
  Engine::Instantiate(*prefab);
}

}  // namespace Velmora

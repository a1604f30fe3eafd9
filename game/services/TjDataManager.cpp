/*
 * Sends the store and skin events straight to the platform SDK and keeps three text counters,
 * which the event methods neither read nor change.
 */
#include "game/services/TjDataManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/Instances.h"
#include "platform/Platform.h"

VELMORA_REGISTER_COMPONENT(Velmora::TjDataManager, "TjDataManager")

namespace Velmora {

TjDataManager* TjDataManager::Instance() { return LatestInstance<TjDataManager>::Get(); }

// Instance finds a reporter only once one has woken.
void TjDataManager::Awake() { LatestInstance<TjDataManager>::Set(*this); }

void TjDataManager::self_store(const std::string& item_id, const std::string& unlock) {
  Platform::Sdk().SendEvent("self_store", {{"item_id", item_id}, {"unlock", unlock}});
}

void TjDataManager::self_skin(const std::string& money) { Platform::Sdk().SendEvent("self_skin", {{"money", money}}); }

void TjDataManager::ClearData() {
  // The counters are text, so the reset value is the string "0", not an empty one.
  skip = "0";
  auto_ = "0";
  next = "0";
}

}  // namespace Velmora

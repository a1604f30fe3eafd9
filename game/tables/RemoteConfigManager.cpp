/*
 * Hands out one function-local static by reference, so callers share their edits.
 */
#include "game/tables/RemoteConfigManager.h"

namespace Velmora {

RemoteConfigData& RemoteConfigManager::Data() {
  static RemoteConfigData data;
  return data;
}

}  // namespace Velmora

/*
 * Loads the pack through the shared table cache and picks one variant by switch index.
 */
#include "game/tables/SkinMasterPack.h"

#include "game/tables/PackVariant.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/tables/TableInstance.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::SkinMasterPack, "SkinMasterPack")

namespace Velmora {

std::shared_ptr<const SkinMasterPack> SkinMasterPack::Instance() { return TableInstance<SkinMasterPack>(AssetName); }

std::shared_ptr<const SkinMaster> SkinMasterPack::Get() { return Get(Instance(), RemoteConfigManager::skin_master()); }

// The pack must not be null, because ChooseVariant dereferences it; Instance() meets this by
// answering an empty pack instead.
std::shared_ptr<const SkinMaster> SkinMasterPack::Get(const std::shared_ptr<const SkinMasterPack>& pack, int index) {
  return ChooseVariant(pack, &SkinMasterPack::masters, index);
}

}  // namespace Velmora

/*
 * Picks the pack's variant by the remote switch, and within a variant finds a row by scene and
 * parity.
 */
#include "game/tables/FakeRewardMaster.h"

#include "game/tables/PackVariant.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/tables/TableInstance.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::FakeRewardMasterPack, "FakeRewardMasterPack")

namespace Velmora {

const FakeRewardData* FakeRewardMaster::Get(const std::string& scene, int relation) const {
  // Testing against 0 rather than 1 keeps negative odd numbers odd, since -3 % 2 is -1.
  const bool odd = relation % 2 != 0;
  // The result points into `data`, so it is good only while the table is alive and unchanged.
  for (const auto& row : data)
    if (row.scene == scene && row.oddRound == odd) return &row;
  return nullptr;
}

std::shared_ptr<const FakeRewardMasterPack> FakeRewardMasterPack::Instance() {
  return TableInstance<FakeRewardMasterPack>(AssetName);
}

std::shared_ptr<const FakeRewardMaster> FakeRewardMasterPack::Get() {
  return Get(Instance(), RemoteConfigManager::fake_reward_master());
}

std::shared_ptr<const FakeRewardMaster> FakeRewardMasterPack::Get(
    const std::shared_ptr<const FakeRewardMasterPack>& pack, int index) {
  return ChooseVariant(pack, &FakeRewardMasterPack::masters, index);
}

}  // namespace Velmora

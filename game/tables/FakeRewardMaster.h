// The fake-reward table: rows keyed by the mini-game scene of the coming
// level and the parity of the relation level, each naming the item the
// fake-reward scene shows. A pack holds variants chosen by a switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora {

struct FakeRewardData {
  std::string scene;
  Engine::PrefabRef prefab;
  std::string localizeKey;
  bool oddRound = false;  // true: for odd relation levels; false: for even ones

  static void Describe(Engine::Fields<FakeRewardData>& f) {
    f.Field("scene", &FakeRewardData::scene)
        .Field("prefab", &FakeRewardData::prefab)
        .Field("localizeKey", &FakeRewardData::localizeKey)
        .Field("oddRound", &FakeRewardData::oddRound);
  }
};

struct FakeRewardMaster {
  std::vector<FakeRewardData> data;

  // The first row of the scene whose parity matches the relation level, or null.
  const FakeRewardData* Get(const std::string& scene, int relation) const;

  static void Describe(Engine::Fields<FakeRewardMaster>& f) { f.Field("data", &FakeRewardMaster::data); }
};

struct FakeRewardMasterPack {
  static constexpr const char* AssetName = "FakeRewardMasterPack";

  std::vector<FakeRewardMaster> masters;

  static std::shared_ptr<const FakeRewardMasterPack> Instance();
  // The variant in force (the "fake_reward_master" switch).
  static std::shared_ptr<const FakeRewardMaster> Get();
  static std::shared_ptr<const FakeRewardMaster> Get(const std::shared_ptr<const FakeRewardMasterPack>& pack,
                                                     int index);

  static void Describe(Engine::Fields<FakeRewardMasterPack>& f) { f.Field("masters", &FakeRewardMasterPack::masters); }
};

}  // namespace Velmora

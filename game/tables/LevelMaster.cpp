/*
 * Turns a level number that runs across all dates into a date and a place within it. Locate does
 * the walk and the other lookups by level number read their answer from its result; the pack
 * chooses which sequence is used.
 */
#include "game/tables/LevelMaster.h"

#include "game/tables/PackVariant.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/tables/TableInstance.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::LevelMasterPack, "LevelMasterPack")

namespace Velmora {

std::optional<LevelData> DateData::Get(int index) const {
  // Checked before the cast, which would turn a negative index into a huge one.
  if (index < 0 || index >= Max()) return std::nullopt;
  return levels[static_cast<size_t>(index)];
}

int LevelMaster::Max() const {
  int total = 0;
  for (const auto& date : dates) total += date.Max();
  return total;
}

std::optional<LevelData> LevelMaster::Get(int level) const { return Locate(level).level; }

LevelPosition LevelMaster::Locate(int level) const {
  // Numbers below 1 are outside the table like numbers past the end, rather
  // than a position before the first date's first level.
  if (level < 1) return {};
  // With dates of 3 and 5 levels, level 5 starts as rest 4, passes the first date with rest 1, and
  // lands at date index 1, index 1.
  int rest = level - 1;
  for (size_t d = 0; d < dates.size(); ++d) {
    const DateData& date = dates[d];
    if (rest < date.Max()) return {static_cast<int>(d), rest, date.Max(), date.levels[static_cast<size_t>(rest)]};
    rest -= date.Max();
  }
  return {};
}

std::shared_ptr<const LevelMasterPack> LevelMasterPack::Instance() { return TableInstance<LevelMasterPack>(AssetName); }

std::shared_ptr<const LevelMaster> LevelMasterPack::Get() {
  return Get(Instance(), RemoteConfigManager::level_master());
}

std::shared_ptr<const LevelMaster> LevelMasterPack::Get(const std::shared_ptr<const LevelMasterPack>& pack, int index) {
  return ChooseVariant(pack, &LevelMasterPack::masters, index);
}

}  // namespace Velmora

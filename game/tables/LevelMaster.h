// game/tables/: the game-wide master tables (levels, relation, fake rewards, skins, furniture, app
// constants), the remote switches, the pack variants and their validation. A mini-game's stage table lives with it.
//
// The level table: a pack of complete level sequences (one is in force, by
// the "level_master" switch), each a list of dates, each a run of levels.
// Level numbers are 1-based across all dates; a level is a scene name and the
// 1-based stage that scene plays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Velmora {

struct LevelData {
  std::string scene;
  int stage = 1;

  static void Describe(Engine::Fields<LevelData>& f) {
    f.Field("scene", &LevelData::scene).Field("stage", &LevelData::stage);
  }
};

struct DateData {
  std::vector<LevelData> levels;

  int Max() const { return static_cast<int>(levels.size()); }
  // The level at a 0-based index, or none.
  std::optional<LevelData> Get(int index) const;

  static void Describe(Engine::Fields<DateData>& f) { f.Field("levels", &DateData::levels); }
};

// Where a level number falls in the table.
struct LevelPosition {
  int dateIndex = 0;    // 0-based date
  int indexInDate = 0;  // 0-based position in the date
  int dateSize = 1;     // levels of that date
  std::optional<LevelData> level;
};

struct LevelMaster {
  std::vector<DateData> dates;

  // Number of levels of all dates.
  int Max() const;
  // The level of a number, or none outside 1..Max.
  std::optional<LevelData> Get(int level) const;
  // Outside 1..Max (below 1 too): date index 0, index 0, date size 1.
  int GetDateIndex(int level) const { return Locate(level).dateIndex; }
  int GetLevelIndexInDate(int level) const { return Locate(level).indexInDate; }
  int GetLevelNumInDate(int level) const { return Locate(level).dateSize; }
  LevelPosition Locate(int level) const;

  static void Describe(Engine::Fields<LevelMaster>& f) { f.Field("dates", &LevelMaster::dates); }
};

struct LevelMasterPack {
  static constexpr const char* AssetName = "LevelMasterPack";

  std::vector<LevelMaster> masters;

  // The loaded pack; an empty one (logged) when the asset is missing or broken.
  static std::shared_ptr<const LevelMasterPack> Instance();
  // The sequence in force (the "level_master" switch).
  static std::shared_ptr<const LevelMaster> Get();
  // The variant at an index clamped to the pack; an empty sequence for an empty pack.
  static std::shared_ptr<const LevelMaster> Get(const std::shared_ptr<const LevelMasterPack>& pack, int index);

  static void Describe(Engine::Fields<LevelMasterPack>& f) { f.Field("masters", &LevelMasterPack::masters); }
};

}  // namespace Velmora

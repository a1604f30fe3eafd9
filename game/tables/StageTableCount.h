// How many stages a mini-game's own stage table holds, for the level checks:
//   VELMORA_REGISTER_LEVEL_STAGES("Pin", StageTableCount<Pin::StageMaster>)
// `Table` is a data asset stored under `Table::AssetName`; none when it does not load.
#pragma once

#include <optional>

#include "engine/assets/AssetDatabase.h"

namespace Velmora::Game {

template <class Table>
std::optional<int> StageTableCount() {
  Engine::LoadReport report;
  auto table = Engine::AssetDatabase::Load<Table>(Table::AssetName, report);
  if (!table) return std::nullopt;
  return table->Max();
}

}  // namespace Velmora::Game

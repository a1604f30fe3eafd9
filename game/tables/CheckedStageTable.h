// A mini-game's stage table as its content check reads it: the table with the
// file it is stored in. The table is null when the asset roots hold none (there
// is nothing to check; the level table's checks report a level of the game
// without its table) and when it does not load (its loading problems go to the
// check's report).
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"

namespace Velmora::Game {

template <class Table>
struct CheckedStageTable {
  std::shared_ptr<const Table> table;
  std::string file;

  // `Table` is stored under `Table::AssetName`.
  static CheckedStageTable Load(Engine::LoadReport& report) {
    CheckedStageTable checked;
    const auto path = Engine::AssetDatabase::Find(Engine::AssetKind::Data, Table::AssetName);
    if (!path) return checked;
    Engine::LoadReport loading;
    checked.table = Engine::AssetDatabase::Load<Table>(Table::AssetName, loading);
    if (!checked.table) report.Append(loading);
    checked.file = path->string();
    return checked;
  }
};

}  // namespace Velmora::Game

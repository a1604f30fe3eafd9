// The relation table: row i (from 0) is the drama of relation level i + 1,
// named by its animation state and played from its object template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora {

struct RelationData {
  std::string name;
  Engine::PrefabRef prefab;

  static void Describe(Engine::Fields<RelationData>& f) {
    f.Field("name", &RelationData::name).Field("prefab", &RelationData::prefab);
  }
};

struct RelationMaster {
  static constexpr const char* AssetName = "RelationMaster";

  std::vector<RelationData> relations;

  // The loaded table; an empty one (logged) when the asset is missing or broken.
  static std::shared_ptr<const RelationMaster> Instance();
  int Max() const { return static_cast<int>(relations.size()); }
  // The row of a relation level clamped to 1..Max; null only for an empty table.
  const RelationData* Get(int relation) const;

  static void Describe(Engine::Fields<RelationMaster>& f) { f.Field("relations", &RelationMaster::relations); }
};

}  // namespace Velmora

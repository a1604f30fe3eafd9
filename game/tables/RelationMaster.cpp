/*
 * Registers the relation table as a data asset and looks its rows up by level.
 */
#include "game/tables/RelationMaster.h"

#include <algorithm>

#include "game/tables/TableInstance.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::RelationMaster, "RelationMaster")

namespace Velmora {

std::shared_ptr<const RelationMaster> RelationMaster::Instance() { return TableInstance<RelationMaster>(AssetName); }

const RelationData* RelationMaster::Get(int relation) const {
  // std::clamp needs its low bound not above its high one, and an empty table would give 1 and 0.
  if (relations.empty()) return nullptr;
  // With 3 rows, level 0 answers row 0 and level 9 answers row 2.
  return &relations[static_cast<size_t>(std::clamp(relation, 1, Max()) - 1)];
}

}  // namespace Velmora

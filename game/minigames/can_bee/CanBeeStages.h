// The names the can and the bee stage tables are stored under, and their
// stage counts (none when a table is missing).
#pragma once

#include <optional>

namespace Velmora::Game {

inline constexpr const char* CanStageTable = "CanStageMaster";
inline constexpr const char* BeeStageTable = "BeeStageMaster";

std::optional<int> ThrowingStageCount(const char* tableName);

}  // namespace Velmora::Game

// The names of the scenes the flow loads by name; level scenes come from the
// level table.
#pragma once

#include <string_view>

namespace Velmora::SceneNames {

inline constexpr const char* Loading = "Loading";
inline constexpr const char* Introduction = "Introduction";
inline constexpr const char* Room = "Room";
inline constexpr const char* Gift = "Gift";
inline constexpr const char* Relation = "Relation";
inline constexpr const char* FakeReward = "FakeReward";

// The scenes between levels, which never play a level.
inline bool IsMetaScene(std::string_view name) {
  return name == Loading || name == Introduction || name == Room || name == Gift || name == Relation ||
         name == FakeReward;
}

}  // namespace Velmora::SceneNames

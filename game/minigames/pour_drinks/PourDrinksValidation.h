// The drink date's content checks, also used by its tests on hand-made rows and glasses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/minigames/pour_drinks/StageData.h"

namespace Velmora::Game::PourDrinks {

// The scene the checks build.
inline constexpr const char* SceneName = "PourDrinks";

// What is wrong with a stage row: (field, message) pairs.
std::vector<std::pair<std::string, std::string>> RowProblems(const StageData& row);
// What is wrong with a glass on a table whose top is at `tableTop`, for particles of `radius`.
std::vector<std::string> GlassProblems(const Engine::GameObject& glass, float tableTop, float radius);

}  // namespace Velmora::Game::PourDrinks

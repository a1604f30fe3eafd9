// game/minigames/kiss/: the kiss mini-game: the boy blows a kiss, the player
// steers it to the girl's lips past the stage's obstacles.
//
// One kiss stage: its obstacles (a template, none for an open shot) and
// whether the girl moves about a lot while the kiss flies.
//   { "obstaclePrefab": "KissObstacles03", "isBigMoveGirl": false }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"

namespace Velmora::Game::Kiss {

struct StageData {
  Engine::PrefabRef obstaclePrefab;  // optional
  bool isBigMoveGirl = false;

  static void Describe(Engine::Fields<StageData>& f) {
    f.Field("obstaclePrefab", &StageData::obstaclePrefab).Field("isBigMoveGirl", &StageData::isBigMoveGirl);
  }
};

}  // namespace Velmora::Game::Kiss

/*
 * Init appends each stage it receives and overwrites the flag, so the flag speaks only for the
 * latest Init.
 */
#include "tests/game/level/TestLevelScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/save/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::Tests::TestLevelScene, "Test.LevelScene")

namespace Velmora::Tests {

void TestLevelScene::Init(int stage) {
  initStages.push_back(stage);
  firstPlayAtInit = SaveData::StartLevel() < SaveData::Level();
}

}  // namespace Velmora::Tests

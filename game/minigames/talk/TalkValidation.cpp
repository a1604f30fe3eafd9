// Content checks of the talk game for `velmora validate`: every stage has a
// set, every way through its script ends at a CLEAR or MISS of hers inside
// the script, none of her turns is empty, no choice has more options than the
// talk scene has answer buttons, and every line and option is in the text table.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "game/flow/MessageScript.h"
#include "game/minigames/talk/StageMaster.h"
#include "game/minigames/talk/TalkScene.h"

namespace Velmora::Game::Talk {

namespace {

using Engine::AssetDatabase;
using Engine::LoadReport;

int SceneButtons(LoadReport& report) {
  Engine::World sandbox;
  sandbox.SuspendActivation();
  LoadReport building;
  if (!Engine::BuildSceneFile(sandbox, "Talk", building) || !building.Ok()) return 0;
  const auto scenes = sandbox.FindObjectsOfType<TalkScene>(true);
  if (scenes.size() != 1) {
    report.Add({"Talk", "", "TalkScene", "", "the talk scene needs one TalkScene"});
    return 0;
  }
  const TalkScene& scene = *scenes.front();
  int count = 0;
  for (const auto& button : scene.selectButtons) count += button.Get() != nullptr ? 1 : 0;
  auto require = [&](bool set, const char* field) {
    if (!set) report.Add({"Talk", scene.GetTransform().Path(), "TalkScene", field, "must be set"});
  };
  require(scene.boyCtrl.Get() != nullptr, "boyCtrl");
  require(scene.girlCtrl.Get() != nullptr, "girlCtrl");
  require(scene.messageBalloon.Get() != nullptr, "messageBalloon");
  require(count > 0 && count == static_cast<int>(scene.selectButtons.size()), "selectButtons");
  return count;
}

void CheckTalkStages(LoadReport& report) {
  LoadReport loading;
  auto master = AssetDatabase::Load<StageMaster>(StageMaster::AssetName, loading);
  if (!master) return;  // reported by the loading
  const int buttons = SceneButtons(report);
  for (int stage = 1; stage <= master->Max(); ++stage) {
    const StageData& row = *master->Get(stage);
    const std::string at = "stages[" + std::to_string(stage - 1) + "]";
    if (!row.background || !row.background.Get())
      report.Add({StageMaster::AssetName, at, "StageData", "background", "every talk stage builds its own set"});
    for (const std::string& problem : MessageScript::Walk(row.messages, buttons, true))
      report.Add({StageMaster::AssetName, at, "StageData", "messages", problem});
  }
}

}  // namespace

VELMORA_REGISTER_VALIDATION("talk.stages", CheckTalkStages)

}  // namespace Velmora::Game::Talk

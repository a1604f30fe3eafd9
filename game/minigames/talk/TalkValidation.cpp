// Content checks of the talk game for `velmora validate`: every stage has a
// set, every way through its script ends at a CLEAR or MISS of hers inside
// the script, none of her turns is empty, no choice has more options than the
// talk scene has answer buttons, and every line and option is in the text table.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "game/flow/MessageScript.h"
#include "game/level/ConversationSceneCheck.h"
#include "game/minigames/talk/StageMaster.h"
#include "game/minigames/talk/TalkScene.h"

namespace Velmora::Game::Talk {

namespace {

using Engine::AssetDatabase;
using Engine::LoadReport;

// The answer buttons of the shipped talk scene (0 when it cannot be built).
int SceneButtons(LoadReport& report) {
  const auto own = [](const TalkScene& scene, const auto& require) {
    require(scene.boyCtrl.Get() != nullptr, "boyCtrl");
    require(scene.girlCtrl.Get() != nullptr, "girlCtrl");
    require(scene.messageBalloon.Get() != nullptr, "messageBalloon");
  };
  return CheckConversationScene<TalkScene>("Talk", "TalkScene", "selectButtons", report, own);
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

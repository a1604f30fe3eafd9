// Content checks of the chat game for `velmora validate`: every way through
// every stage's script ends at a CLEAR or MISS of hers inside the script, none
// of her turns is empty, no choice has more options than the chat scene has
// answer buttons, and every title, line and option is in the text table.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "game/flow/MessageScript.h"
#include "game/minigames/chat/ChatScene.h"
#include "game/minigames/chat/StageMaster.h"
#include "game/text/LocalizeTextMaster.h"

namespace Velmora::Game::Chat {

namespace {

using Engine::AssetDatabase;
using Engine::LoadReport;

// The answer buttons of the shipped chat scene (0 when it cannot be built).
int SceneButtons(LoadReport& report) {
  Engine::World sandbox;
  sandbox.SuspendActivation();
  LoadReport building;
  if (!Engine::BuildSceneFile(sandbox, "Chat", building) || !building.Ok()) return 0;
  const auto scenes = sandbox.FindObjectsOfType<ChatScene>(true);
  if (scenes.size() != 1) {
    report.Add({"Chat", "", "ChatScene", "", "the chat scene needs one ChatScene"});
    return 0;
  }
  const ChatScene& scene = *scenes.front();
  int count = 0;
  for (const auto& button : scene.buttons) count += button.Get() != nullptr ? 1 : 0;
  auto require = [&](bool set, const char* field) {
    if (!set) report.Add({"Chat", scene.GetTransform().Path(), "ChatScene", field, "must be set"});
  };
  require(scene.titleCtrl.Get() != nullptr, "titleCtrl");
  require(scene.balloonCreator.Get() != nullptr, "balloonCreator");
  require(scene.typing.Get() != nullptr, "typing");
  require(scene.tapToSendMessage.Get() != nullptr, "tapToSendMessage");
  require(count > 0 && count == static_cast<int>(scene.buttons.size()), "buttons");
  return count;
}

void CheckChatStages(LoadReport& report) {
  LoadReport loading;
  auto master = AssetDatabase::Load<StageMaster>(StageMaster::AssetName, loading);
  if (!master) return;  // reported by the loading
  const int buttons = SceneButtons(report);
  auto texts = LocalizeTextMaster::Instance();
  for (int stage = 1; stage <= master->Max(); ++stage) {
    const StageData& row = *master->Get(stage);
    const std::string at = "stages[" + std::to_string(stage - 1) + "]";
    if (texts == nullptr || texts->Find(row.title) == nullptr)
      report.Add({StageMaster::AssetName, at, "StageData", "title", "the key '" + row.title + "' is not in the text table"});
    for (const std::string& problem : MessageScript::Walk(row.messages, buttons, true))
      report.Add({StageMaster::AssetName, at, "StageData", "messages", problem});
  }
}

}  // namespace

VELMORA_REGISTER_VALIDATION("chat.stages", CheckChatStages)

}  // namespace Velmora::Game::Chat

// Content checks of the chat game for `velmora validate`: every way through
// every stage's script ends at a CLEAR or MISS of hers inside the script, none
// of her turns is empty, no choice has more options than the chat scene has
// answer buttons, and every title, line and option is in the text table.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "game/flow/MessageScript.h"
#include "game/level/ConversationSceneCheck.h"
#include "game/minigames/chat/ChatScene.h"
#include "game/minigames/chat/StageMaster.h"
#include "game/text/LocalizeTextMaster.h"

namespace Velmora::Game::Chat {

namespace {

using Engine::AssetDatabase;
using Engine::LoadReport;

// The answer buttons of the shipped chat scene (0 when it cannot be built).
int SceneButtons(LoadReport& report) {
  const auto own = [](const ChatScene& scene, const auto& require) {
    require(scene.titleCtrl.Get() != nullptr, "titleCtrl");
    require(scene.balloonCreator.Get() != nullptr, "balloonCreator");
    require(scene.typing.Get() != nullptr, "typing");
    require(scene.tapToSendMessage.Get() != nullptr, "tapToSendMessage");
  };
  return CheckConversationScene<ChatScene>("Chat", "ChatScene", "buttons", report, own);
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
      report.Add(
          {StageMaster::AssetName, at, "StageData", "title", "the key '" + row.title + "' is not in the text table"});
    for (const std::string& problem : MessageScript::Walk(row.messages, buttons, true))
      report.Add({StageMaster::AssetName, at, "StageData", "messages", problem});
  }
}

}  // namespace

VELMORA_REGISTER_VALIDATION("chat.stages", CheckChatStages)

}  // namespace Velmora::Game::Chat

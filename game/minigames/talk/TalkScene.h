// The talk date: the boy and the girl sit face to face. A second passes
// before every item of the script; her lines refill her one speech balloon,
// which re-plays its appearance each time, and at the boy's turns the player
// taps an answer, marked good or bad by how she will take it. Her smile or
// her anger shows the end of the date.
//
// The level ends once: after the clear, the game over or a rewarded skip no
// line, button or second ending appears, and a tap on an answer counts only
// while a choice waits for one.
#pragma once

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/task/Task.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"
#include "game/characters/MessageBalloon.h"
#include "game/level/ConversationScene.h"
#include "game/level/MessageButton.h"
#include "game/minigames/talk/StageMaster.h"

namespace Velmora::Game::Talk {

class TalkScene final : public ConversationScene {
 public:
  static constexpr const char* BoyIdleState = "SittingIdle";
  // The pause before every item of the script.
  static constexpr float ItemPause = 1.0F;
  static constexpr float EndingWait = 1.7F;
  static constexpr float SkipClearWait = 0.2F;

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<BoyController> boyCtrl;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<MessageBalloon> messageBalloon;
  std::vector<Engine::Ref<MessageButton>> selectButtons;

  void Awake() override;
  void Init(int stage) override;

  // Her balloon and every answer button hidden.
  void HideMessages();

  Engine::GameObject* Background() const { return m_background.Get(); }

  static void Describe(Engine::Fields<TalkScene>& f);

 private:
  const std::vector<MessageData>& Script() const override;
  const MessageChoice::Buttons& AnswerButtons() const override { return selectButtons; }
  const char* DateName() const override { return "talk"; }
  Engine::Task UpdateMessage() override;
  Engine::Task ClearRoutine() override;
  Engine::Task GameOverRoutine() override;
  void Skip();

  const StageData* stageData = nullptr;
  std::shared_ptr<const StageMaster> m_master;
  Engine::Ref<Engine::GameObject> m_background;
};

}  // namespace Velmora::Game::Talk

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
#include "game/flow/MessageScript.h"
#include "game/level/GameSceneBase.h"
#include "game/level/MessageButton.h"
#include "game/minigames/talk/StageMaster.h"

namespace Velmora::Game::Talk {

class TalkScene final : public GameSceneBase {
 public:
  static constexpr const char* ClearMessage = MessageScript::ClearMessage;
  static constexpr const char* MissMessage = MessageScript::MissMessage;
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

  std::string GetSelectMessage() const;
  // A tap on answer `index`: acts only while a choice waits for it.
  void SendMessage(int index);
  bool CheckSelectResult() const;
  void GoNextMessage();
  // Her balloon and every answer button hidden.
  void HideMessages();

  int MessageIndex() const { return messageIndex; }
  int SelectIndex() const { return selectIndex; }
  bool IsChoiceOpen() const { return m_choiceOpen; }
  bool IsOver() const { return m_over; }
  Engine::GameObject* Background() const { return m_background.Get(); }
  // "picks": answers given, "lines": her lines shown, "broken": the script could not be read.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<TalkScene>& f);

 private:
  Engine::Task UpdateMessage();
  Engine::Task ClearRoutine();
  Engine::Task GameOverRoutine();
  void Route(MessageScript::Step step);
  void EndConversation();
  void Skip();
  const std::vector<MessageData>& Script() const;

  const StageData* stageData = nullptr;
  std::shared_ptr<const StageMaster> m_master;
  Engine::Ref<Engine::GameObject> m_background;
  int m_stage = 0;
  int messageIndex = 0;
  int selectIndex = 0;
  bool m_choiceOpen = false;
  bool m_over = false;
  bool m_broken = false;
  int m_picks = 0;
  int m_lines = 0;
};

}  // namespace Velmora::Game::Talk

// The chat date: a text conversation on her phone. Her lines come as
// balloons after her typing dots; at the boy's turns the player taps one of
// the answer buttons, which is sent as his balloon and marked good or bad by
// how she will take it. Her scripted reply markers win or lose the date.
//
// The level ends once: after the clear, the game over or a rewarded skip no
// line, button, hint or second ending appears, and a tap on an answer counts
// only while a choice waits for one.
#pragma once

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/MessageScript.h"
#include "game/level/GameSceneBase.h"
#include "game/level/MessageButton.h"
#include "game/minigames/chat/ChatBalloonCreator.h"
#include "game/minigames/chat/StageMaster.h"
#include "game/minigames/chat/TitleController.h"

namespace Velmora::Game::Chat {

class ChatScene final : public GameSceneBase {
 public:
  static constexpr const char* ClearMessage = MessageScript::ClearMessage;
  static constexpr const char* MissMessage = MessageScript::MissMessage;
  static constexpr float TypingSeconds = 1.5F;
  static constexpr float HintDelay = 0.5F;
  static constexpr float ClearWait = 1.7F;
  static constexpr float SkipClearWait = 0.2F;
  // How long her balloon shows the heart or the anger.
  static constexpr float EffectSeconds = 2.0F;

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<TitleController> titleCtrl;
  Engine::Ref<Engine::Image> girlIcon;
  std::vector<Engine::Ref<MessageButton>> buttons;
  Engine::Ref<ChatBalloonCreator> balloonCreator;
  Engine::Ref<Engine::GameObject> typing;
  Engine::Ref<Engine::GameObject> tapToSendMessage;

  void Awake() override;
  void Init(int stage) override;

  // The entry of the current item chosen by the last pick (first-entry fallback); "" when it cannot be read.
  std::string GetSelectMessage() const;
  // A tap on answer `index`: acts only while a choice waits for it.
  void SendMessage(int index);
  bool CheckSelectResult() const;
  void GoNextMessage();

  int MessageIndex() const { return messageIndex; }
  int SelectIndex() const { return selectIndex; }
  bool IsChoiceOpen() const { return m_choiceOpen; }
  // The conversation is over (cleared, lost or skipped).
  bool IsOver() const { return m_over; }
  ChatBalloon* LastGirlBalloon() const { return _girlChatBalloon.Get(); }
  // "picks": answers sent, "lines": her lines shown, "broken": the script could not be read.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<ChatScene>& f);

 private:
  Engine::Task UpdateMessage();
  Engine::Task ShowHintLater();
  Engine::Task ClearRoutine();
  Engine::Task GameOverRoutine();
  void EndConversation();
  void Skip();
  const std::vector<MessageData>& Script() const;

  const StageData* stageData = nullptr;
  std::shared_ptr<const StageMaster> m_master;
  Engine::Ref<ChatBalloon> _girlChatBalloon;
  int m_stage = 0;
  int messageIndex = 0;
  int selectIndex = 0;
  bool m_choiceOpen = false;
  bool m_over = false;
  bool m_broken = false;
  int m_picks = 0;
  int m_lines = 0;
};

}  // namespace Velmora::Game::Chat

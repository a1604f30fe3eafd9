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
#include "game/level/ConversationScene.h"
#include "game/level/MessageButton.h"
#include "game/minigames/chat/ChatBalloonCreator.h"
#include "game/minigames/chat/StageMaster.h"
#include "game/minigames/chat/TitleController.h"

namespace Velmora::Game::Chat {

class ChatScene final : public ConversationScene {
 public:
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

  ChatBalloon* LastGirlBalloon() const { return _girlChatBalloon.Get(); }

  static void Describe(Engine::Fields<ChatScene>& f);

 private:
  const std::vector<MessageData>& Script() const override;
  const MessageChoice::Buttons& AnswerButtons() const override { return buttons; }
  const char* DateName() const override { return "chat"; }
  Engine::Task UpdateMessage() override;
  Engine::Task ClearRoutine() override;
  Engine::Task GameOverRoutine() override;
  void OnAnswerChosen() override;
  void OnConversationEnded() override;
  Engine::Task ShowHintLater();
  void Skip();

  const StageData* stageData = nullptr;
  std::shared_ptr<const StageMaster> m_master;
  Engine::Ref<ChatBalloon> _girlChatBalloon;
};

}  // namespace Velmora::Game::Chat

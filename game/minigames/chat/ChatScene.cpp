/*
 * Plays the chat date as tasks over one stage's script. Init looks up the stage and starts
 * UpdateMessage and the hint timer; UpdateMessage either opens a choice for the player or shows
 * the typing dots, posts her line and moves on through GoNextMessage. Button taps go to
 * SendMessage, and a step that is no line goes to Route. The clear, the game over and the skip
 * each call EndConversation first and stop there if it returns false.
 */
#include "game/minigames/chat/ChatScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Chat::ChatScene, "ChatScene")

namespace Velmora::Game::Chat {

using namespace Velmora::Engine;

namespace {

// Script returns a reference, so the empty script has to be an object that outlives the call.
const std::vector<MessageData> kNoScript;

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ChatScene::Describe(Fields<ChatScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &ChatScene::stageMaster)
      .Field("titleCtrl", &ChatScene::titleCtrl)
      .Field("girlIcon", &ChatScene::girlIcon)
      .Field("buttons", &ChatScene::buttons)
      .Field("balloonCreator", &ChatScene::balloonCreator)
      .Field("typing", &ChatScene::typing)
      .Field("tapToSendMessage", &ChatScene::tapToSendMessage);
}

void ChatScene::Awake() {
  auto skins = SkinMasterPack::Get();
  const SkinData* girl = skins ? skins->GetCurrentGirlSkin() : nullptr;
  if (Image* icon = girlIcon.Get(); icon != nullptr && girl != nullptr) icon->SetPicture(girl->icon.name);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (MessageButton* button = buttons[i].Get())
      button->OnClickAsObservable().Subscribe([this, i] { SendMessage(static_cast<int>(i)); }).AddTo(*this);
  }
  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) { Skip(); })
      .AddTo(*this);
}

void ChatScene::Init(int stage) {
  m_stage = stage;
  // The shared pointer is kept in a member because stageData is a raw pointer into that table.
  m_master = stageMaster.Get();
  stageData = m_master ? m_master->Get(stage) : nullptr;
  if (stageData == nullptr) {
    Log::Error("the chat stage table '{}' has no stage {} (it has {})", stageMaster.name, stage,
               m_master ? m_master->Max() : 0);
    return;
  }
  if (TitleController* title = titleCtrl.Get()) title->SetTitle(stageData->title);
  StartTask(UpdateMessage(), this);
  StartTask(ShowHintLater(), this);
}

const std::vector<MessageData>& ChatScene::Script() const {
  return stageData != nullptr ? stageData->messages : kNoScript;
}

Task ChatScene::ShowHintLater() {
  co_await Delay(HintDelay);
  // Only while nothing has been sent: shown during her opening line, not after an early pick.
  if (!IsOver() && messageIndex == 0) SetActive(tapToSendMessage, true);
}

Task ChatScene::UpdateMessage() {
  if (IsOver()) co_return;
  // A choice is tested before the dots go on, so none appear at the player's turn.
  if (MessageScript::Read(Script(), messageIndex, selectIndex) == MessageScript::Step::Choice) {
    OpenChoice();
    co_return;
  }
  SetActive(typing, true);
  co_await Delay(TypingSeconds);
  // The conversation can end during the wait, for example by a rewarded skip, so this is tested
  // again before a line is posted.
  if (IsOver()) co_return;
  SetActive(typing, false);
  const MessageScript::Step step = MessageScript::Read(Script(), messageIndex, selectIndex);
  if (step != MessageScript::Step::Line) {
    Route(step);  // a marker, or an item that cannot be read
    co_return;
  }
  // Remembered so that ClearRoutine and GameOverRoutine can put their effect on her latest
  // balloon.
  if (balloonCreator.Get() != nullptr) _girlChatBalloon = balloonCreator->Create(GetSelectMessage(), false);
  CountLine();
  GoNextMessage();
}

void ChatScene::OnAnswerChosen() {
  if (ChatBalloonCreator* creator = balloonCreator.Get()) creator->Create(GetSelectMessage(), true);
  if (TitleController* title = titleCtrl.Get()) title->Hide();
  SetActive(tapToSendMessage, false);
}

void ChatScene::OnConversationEnded() {
  SetActive(typing, false);
  SetActive(tapToSendMessage, false);
}

void ChatScene::Skip() {
  if (EndConversation()) ShowGameClearUI(SkipClearWait);
}

Task ChatScene::ClearRoutine() {
  if (!EndConversation()) co_return;
  // Her last balloon may not exist: a marker right after an opening choice.
  Ref<ChatBalloon> balloon = _girlChatBalloon;
  if (ChatBalloon* b = balloon.Get()) b->SetHeartEffectActive(true);
  ShowGameClearUI(ClearWait);
  co_await Delay(EffectSeconds);
  // Looked up again through the Ref, since the balloon may have been destroyed during the wait.
  if (ChatBalloon* b = balloon.Get()) b->SetHeartEffectActive(false);
}

Task ChatScene::GameOverRoutine() {
  if (!EndConversation()) co_return;
  HideInGameUI();
  Ref<ChatBalloon> balloon = _girlChatBalloon;
  if (ChatBalloon* b = balloon.Get()) b->SetAngryEffectActive(true);
  co_await Delay(EffectSeconds);
  if (ChatBalloon* b = balloon.Get()) b->SetAngryEffectActive(false);
  // The game over UI is requested only after the anger has shown for 2 seconds, whereas
  // ClearRoutine requests its UI before the wait and passes ClearWait along.
  ShowGameOverUI();
}

}  // namespace Velmora::Game::Chat

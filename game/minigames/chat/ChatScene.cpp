#include "game/minigames/chat/ChatScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/flow/SoundsManager.h"
#include "game/level/MessageChoice.h"
#include "game/services/HapticManager.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Chat::ChatScene, "ChatScene")

namespace Velmora::Game::Chat {

using namespace Velmora::Engine;

namespace {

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
  if (!m_over && messageIndex == 0) SetActive(tapToSendMessage, true);
}

Task ChatScene::UpdateMessage() {
  if (m_over) co_return;
  const auto& script = Script();
  if (MessageScript::Read(script, messageIndex, selectIndex) == MessageScript::Step::Choice) {
    MessageChoice::ShowOptions(buttons, script[static_cast<size_t>(messageIndex)].messages);
    m_choiceOpen = true;
    co_return;
  }
  SetActive(typing, true);
  co_await Delay(TypingSeconds);
  if (m_over) co_return;
  SetActive(typing, false);
  switch (MessageScript::Read(script, messageIndex, selectIndex)) {
    case MessageScript::Step::Line:
      if (balloonCreator.Get() != nullptr) _girlChatBalloon = balloonCreator->Create(GetSelectMessage(), false);
      ++m_lines;
      GoNextMessage();
      break;
    case MessageScript::Step::Clear:
      StartTask(ClearRoutine(), this);
      break;
    case MessageScript::Step::Miss:
      StartTask(GameOverRoutine(), this);
      break;
    default:
      Log::Error("chat stage {}: item {} of the script cannot be read (pick {}); the date is lost", m_stage,
                 messageIndex, selectIndex);
      m_broken = true;
      StartTask(GameOverRoutine(), this);
      break;
  }
}

std::string ChatScene::GetSelectMessage() const {
  return MessageScript::GetSelectMessage(Script(), messageIndex, selectIndex).value_or(std::string());
}

void ChatScene::SendMessage(int index) {
  if (!m_choiceOpen || m_over) return;
  const auto& options = Script()[static_cast<size_t>(messageIndex)].messages;
  if (index < 0 || static_cast<size_t>(index) >= options.size()) return;
  m_choiceOpen = false;
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_clickSound();
  selectIndex = index;
  if (ChatBalloonCreator* creator = balloonCreator.Get()) creator->Create(GetSelectMessage(), true);
  if (TitleController* title = titleCtrl.Get()) title->Hide();
  SetActive(tapToSendMessage, false);
  const bool result = CheckSelectResult();
  MessageChoice::MarkPick(buttons, selectIndex, result);
  HapticManager::ImpactMedium();
  ++m_picks;
  GoNextMessage();
}

bool ChatScene::CheckSelectResult() const {
  return MessageScript::CheckSelectResult(Script(), messageIndex, selectIndex);
}

void ChatScene::GoNextMessage() {
  if (m_over) return;
  ++messageIndex;
  switch (MessageScript::Read(Script(), messageIndex, selectIndex)) {
    case MessageScript::Step::Clear:
      StartTask(ClearRoutine(), this);
      break;
    case MessageScript::Step::Miss:
      StartTask(GameOverRoutine(), this);
      break;
    case MessageScript::Step::Broken:
      Log::Error("chat stage {}: item {} of the script cannot be read (pick {}); the date is lost", m_stage,
                 messageIndex, selectIndex);
      m_broken = true;
      StartTask(GameOverRoutine(), this);
      break;
    default:
      StartTask(UpdateMessage(), this);
      break;
  }
}

void ChatScene::EndConversation() {
  m_over = true;
  m_choiceOpen = false;
  SetActive(typing, false);
  SetActive(tapToSendMessage, false);
  for (const auto& ref : buttons)
    if (MessageButton* button = ref.Get()) button->SetInteractable(false);
}

void ChatScene::Skip() {
  if (m_over) return;
  EndConversation();
  ShowGameClearUI(SkipClearWait);
}

Task ChatScene::ClearRoutine() {
  if (m_over) co_return;
  EndConversation();
  // Her last balloon may not exist: a marker right after an opening choice.
  Ref<ChatBalloon> balloon = _girlChatBalloon;
  if (ChatBalloon* b = balloon.Get()) b->SetHeartEffectActive(true);
  ShowGameClearUI(ClearWait);
  co_await Delay(EffectSeconds);
  if (ChatBalloon* b = balloon.Get()) b->SetHeartEffectActive(false);
}

Task ChatScene::GameOverRoutine() {
  if (m_over) co_return;
  EndConversation();
  HideInGameUI();
  Ref<ChatBalloon> balloon = _girlChatBalloon;
  if (ChatBalloon* b = balloon.Get()) b->SetAngryEffectActive(true);
  co_await Delay(EffectSeconds);
  if (ChatBalloon* b = balloon.Get()) b->SetAngryEffectActive(false);
  ShowGameOverUI();
}

Json ChatScene::StageFacts() const { return {{"picks", m_picks}, {"lines", m_lines}, {"broken", m_broken}}; }

}  // namespace Velmora::Game::Chat

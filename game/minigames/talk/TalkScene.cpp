/*
 * Plays a talk stage's conversation step by step. Init builds the stage's background and starts
 * UpdateMessage, which after a pause reads the step at the current script position and shows a
 * line, opens a choice or hands the step to Route. Skip, ClearRoutine and GameOverRoutine are the
 * endings; each asks EndConversation first and does nothing when it returns false.
 */
#include "game/minigames/talk/TalkScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/level/MessageChoice.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Talk::TalkScene, "TalkScene")

namespace Velmora::Game::Talk {

using namespace Velmora::Engine;

namespace {
// Script() returns a reference, so the empty script must outlive the call.
const std::vector<MessageData> kNoScript;
}  // namespace

void TalkScene::Describe(Fields<TalkScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &TalkScene::stageMaster)
      .Field("boyCtrl", &TalkScene::boyCtrl)
      .Field("girlCtrl", &TalkScene::girlCtrl)
      .Field("messageBalloon", &TalkScene::messageBalloon)
      .Field("selectButtons", &TalkScene::selectButtons);
}

void TalkScene::Awake() {
  if (BoyController* boy = boyCtrl.Get()) {
    Ref<BoyController> seated(boy);
    // The idle state is started again for each skin that loads, not just the first.
    boy->OnSkinLoadedAsObservable()
        .Subscribe([seated] {
          if (BoyController* b = seated.Get()) b->PlayAnimation(BoyIdleState, 0.0F);
        })
        .AddTo(*this);
  }
  for (size_t i = 0; i < selectButtons.size(); ++i) {
    MessageButton* button = selectButtons[i].Get();
    if (button == nullptr) continue;
    button->OnClickAsObservable().Subscribe([this, i] { SendMessage(static_cast<int>(i)); }).AddTo(*this);
    button->SetActive(false);
  }
  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) { Skip(); })
      .AddTo(*this);
}

void TalkScene::Init(int stage) {
  m_stage = stage;
  m_master = stageMaster.Get();
  stageData = m_master ? m_master->Get(stage) : nullptr;
  if (stageData == nullptr) {
    Log::Error("the talk stage table '{}' has no stage {} (it has {})", stageMaster.name, stage,
               m_master ? m_master->Max() : 0);
    // stageData stays null here: no background is built, no conversation starts, and Script()
    // gives the empty script.
    return;
  }
  m_background = Instantiate(stageData->background);
  StartTask(UpdateMessage(), this);
}

const std::vector<MessageData>& TalkScene::Script() const {
  return stageData != nullptr ? stageData->messages : kNoScript;
}

Task TalkScene::UpdateMessage() {
  co_await Delay(ItemPause);
  // A skip may have ended the conversation during the pause.
  if (IsOver()) co_return;
  const MessageScript::Step step = MessageScript::Read(Script(), messageIndex, selectIndex);
  if (step == MessageScript::Step::Choice) {
    OpenChoice();
    co_return;
  }
  if (step != MessageScript::Step::Line) {
    Route(step);  // a marker or a fault at the very start
    co_return;
  }
  if (MessageBalloon* balloon = messageBalloon.Get()) {
    // Hidden and shown again, the balloon re-plays its appearance at its narrow width.
    balloon->GetGameObject().SetActive(false);
    balloon->Set(GetSelectMessage());
    balloon->GetGameObject().SetActive(true);
  }
  // Reached without a balloon too, so a scene that lacks one still counts the line and moves on.
  CountLine();
  GoNextMessage();
}

void TalkScene::HideMessages() {
  if (MessageBalloon* balloon = messageBalloon.Get()) balloon->GetGameObject().SetActive(false);
  MessageChoice::HideAll(selectButtons);
}

// Unlike the two routines below, this clears the messages at once and shows no reaction from the
// girl.
void TalkScene::Skip() {
  if (!EndConversation()) return;
  HideMessages();
  ShowGameClearUI(SkipClearWait);
}

Task TalkScene::ClearRoutine() {
  if (!EndConversation()) co_return;
  HideInGameUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetHeartEffect(true, false);
    girl->SetFace(FaceType::Smile);
  }
  co_await Delay(EndingWait);
  ShowGameClearUI(0.0F);
  // Hidden only now, so the last messages stay in view while the girl reacts.
  HideMessages();
}

Task TalkScene::GameOverRoutine() {
  if (!EndConversation()) co_return;
  HideInGameUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetAngryEffect(true);
    girl->SetFace(FaceType::Upset);
  }
  // Same order as in ClearRoutine: reaction, wait, result, and the messages go last.
  co_await Delay(EndingWait);
  ShowGameOverUI();
  HideMessages();
}

}  // namespace Velmora::Game::Talk

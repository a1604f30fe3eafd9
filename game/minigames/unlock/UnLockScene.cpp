/*
 * Runs the passcode puzzle: the code is shown first, then the lock screen appears and the player
 * types it from memory. Init starts SetGame, which picks the stage's code and stages the camera
 * moves, and ties each key to OnButtonDown. Typed digits collect in _currentPass, which Update
 * watches to redraw the dots. A full entry either opens the phone or is cleared for another try.
 * Solving and a rewarded skip share m_opened, so only the first of them shows the clear screen.
 */
#include "game/minigames/unlock/UnLockScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/common/TransformExtensions.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::UnLock::UnLockScene, "Velmora.UnLock.UnLockScene")

namespace Velmora::UnLock {

using namespace Velmora::Engine;

void UnLockScene::Describe(Fields<UnLockScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("cameraManager", &UnLockScene::cameraManager)
      .Field("phone", &UnLockScene::phone)
      .Field("dummyPhone", &UnLockScene::dummyPhone)
      .Field("buttons", &UnLockScene::buttons)
      .Field("ons", &UnLockScene::ons)
      .Field("offs", &UnLockScene::offs)
      .Field("passes", &UnLockScene::passes)
      .Field("openAnimators", &UnLockScene::openAnimators)
      .Field("happyEffectObject", &UnLockScene::happyEffectObject)
      .Field("numberTexts", &UnLockScene::numberTexts)
      .Field("passcordLayout", &UnLockScene::passcordLayout)
      .Field("boyController", &UnLockScene::boyController);
}

void UnLockScene::Init(int stage) {
  if (Game::BoyController* boy = boyController.Get()) {
    boy->OnSkinLoadedAsObservable()
        .Subscribe([this] {
          if (Game::BoyController* texting = boyController.Get()) texting->PlayAnimation("Texting", 0.0F);
          // The scene is passed as a parameter, not captured: a coroutine's frame keeps its
          // parameters, while a lambda's captures die with the temporary closure. The ref is
          // tested again after the wait in case the scene has gone.
          Ref<UnLockScene> self(this);
          StartTask(
              [](Ref<UnLockScene> scene) -> Task {
                // HoldPhone runs a frame after the texting animation was started, not in the same
                // call.
                co_await NextFrame();
                if (scene) scene->HoldPhone();
              }(self),
              this);
        })
        .AddTo(*this);
  } else {
    Log::Error("the unlock scene has no boy to text");
  }

  // Stages count from 1 and passes from 0, so stage 1 uses passes[0].
  StartTask(SetGame(stage - 1), this);

  for (size_t i = 0; i < buttons.size(); ++i) {
    Button* key = buttons[i].Get();
    if (key == nullptr) {
      Log::Error("the unlock scene's key {} is missing", i);
      continue;
    }
    // A key's place in buttons is the digit it types, so the list must run in order from 0. A
    // missing key is skipped without shifting the others.
    const int digit = static_cast<int>(i);
    key->OnClickAsObservable().Subscribe([this, digit] { StartTask(OnButtonDown(digit), this); }).AddTo(*this);
  }

  OnClearRewardAsObservable().Subscribe([this](bool rewarded) { OnClearReward(rewarded); }).AddTo(*this);
}

void UnLockScene::HoldPhone() {
  Game::BoyController* boy = boyController.Get();
  GameObject* held = dummyPhone.Get();
  if (boy == nullptr || held == nullptr) return;
  Transform* hand = TransformExtensions::FindRecursively(boy->GetTransform(), HandPattern).First();
  if (hand == nullptr) {
    Log::Error("the boy has no '{}' to hold the phone", HandPattern);
    return;
  }
  held->GetTransform().SetParent(hand, true);
}

// Setting m_opened also makes OnButtonDown ignore the keys from here on.
void UnLockScene::OnClearReward(bool rewarded) {
  if (!rewarded || m_opened) return;
  m_opened = true;
  ShowGameClearUI(SkipClearWait);
}

// Polling the entry means that typing and clearing need no redraw call of their own: when
// OnButtonDown empties _currentPass, the dots empty on the next update.
void UnLockScene::Update() {
  // The dots follow the entry, its first value included.
  if (m_watched && *m_watched == _currentPass) return;
  m_watched = _currentPass;
  SetOnOffs();
}

Task UnLockScene::SetGame(int stageNum) {
  if (stageNum < 0 || stageNum >= static_cast<int>(passes.size())) {
    // _answerPass is left as it was; if it is empty, OnButtonDown accepts no keys.
    Log::Error("the unlock scene has no passcode for stage {} (it has {})", stageNum + 1, passes.size());
  } else {
    _answerPass = passes[static_cast<size_t>(stageNum)];
  }
  const size_t length = _answerPass.size();
  // Only logged: the loops here and in SetOnOffs check each list's own size, so a code that is too
  // long loses its extra digits or dots on screen but is still compared in full.
  if (length > numberTexts.size() || length > ons.size() || length > offs.size())
    Log::Error("the passcode '{}' is longer than the scene shows ({} texts, {} filled and {} empty dots)", _answerPass,
               numberTexts.size(), ons.size(), offs.size());

  for (size_t j = 0; j < numberTexts.size(); ++j) {
    Text* digit = numberTexts[j].Get();
    if (digit == nullptr) continue;
    if (j < length) {
      digit->GetGameObject().SetActive(true);
      digit->SetText(std::string(1, _answerPass[j]));
    } else {
      digit->GetGameObject().SetActive(false);
    }
  }
  // Showing and hiding digits changes the row's contents, so the layout is rebuilt now, before the
  // player starts reading.
  if (RectTransform* layout = passcordLayout.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);

  if (GameObject* lockScreen = phone.Get()) lockScreen->SetActive(false);
  co_await Delay(ReadWait);

  if (Game::VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(2);
  for (size_t j = 0; j < offs.size(); ++j) {
    GameObject* empty = offs[j].Get();
    if (empty == nullptr) continue;
    const bool used = j < length;
    empty->SetActive(used);
    // The slot around the dot is switched too, so a four-digit code leaves no empty places for a
    // fifth.
    if (Transform* slot = empty->GetTransform().Parent()) slot->GetGameObject().SetActive(used);
  }
  for (const Ref<GameObject>& filled : ons)
    if (GameObject* dot = filled.Get()) dot->SetActive(false);
  if (GameObject* lockScreen = phone.Get()) lockScreen->SetActive(true);
  // The phone in the boy's hand is hidden as the lock screen takes its place.
  if (GameObject* held = dummyPhone.Get()) held->SetActive(false);
  co_await Delay(CameraWait);
  if (Game::VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(3);
}

// With a four-digit code and two digits typed, dots 0 and 1 show filled and dots 2 and 3 show
// empty.
void UnLockScene::SetOnOffs() {
  const size_t length = _answerPass.size();
  for (size_t j = 0; j < length; ++j) {
    const bool filled = j < _currentPass.size();
    if (j < ons.size())
      if (GameObject* dot = ons[j].Get()) dot->SetActive(filled);
    if (j < offs.size())
      if (GameObject* dot = offs[j].Get()) dot->SetActive(!filled);
  }
}

// A missing animator is logged and skipped, so the remaining steps of the opening still run.
void UnLockScene::Trigger(size_t animator, const char* trigger) {
  if (animator >= openAnimators.size() || openAnimators[animator].Get() == nullptr) {
    Log::Error("the unlock scene has no open animator {} for '{}'", animator, trigger);
    return;
  }
  openAnimators[animator]->SetTrigger(trigger);
}

Task UnLockScene::OnButtonDown(int num) {
  // Once the phone is open (or the level skipped) the keys type nothing; without a passcode nothing can match.
  if (m_opened || _answerPass.empty()) co_return;
  _currentPass += std::to_string(num);
  HapticManager::ImpactMedium();
  // Nothing is judged until the entry is as long as the code: for "1234", typing "19" gives no
  // sign of the mistake yet.
  if (_currentPass.size() < _answerPass.size()) co_return;

  if (_currentPass == _answerPass) {
    // Set before the wait below, so keys pressed during the opening are ignored and a skip cannot
    // show a second clear screen.
    m_opened = true;
    ShowGameClearUI(ClearWait);
    Trigger(0, OpenTrigger);
    if (GameObject* effect = happyEffectObject.Get()) effect->SetActive(true);
    co_await Delay(SecondOpenWait);
    Trigger(1, OpenTrigger);
    Trigger(2, OpenTrigger);
    co_return;
  }
  Trigger(0, IncorrectedTrigger);
  // The full wrong entry stays in place during this wait, so its dots remain filled until the
  // reset.
  co_await Frames(ResetFrames);
  _currentPass.clear();
}

// "opened" is also true after a rewarded skip, in which case "entered" may be empty or incomplete.
Json UnLockScene::StageFacts() const { return {{"entered", _currentPass}, {"opened", m_opened}}; }

}  // namespace Velmora::UnLock

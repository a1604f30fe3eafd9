// Unlocking his phone: the scene shows the passcode's digits while the boy
// texts, then the phone's lock screen with one empty dot per digit; each
// key press fills a dot. The right passcode opens the phone and clears the
// level, and the keys type no more; a wrong one plays the lock screen's
// error and the dots empty five frames later, with no limit on tries. The
// level cannot be lost; a rewarded skip clears it while it is undecided.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/BoyController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"

namespace Velmora::UnLock {

class UnLockScene final : public GameSceneBase {
 public:
  static constexpr const char* SceneName = "UnLock";
  static constexpr const char* OpenTrigger = "OpenTrigger";
  static constexpr const char* IncorrectedTrigger = "IncorrectedTrigger";
  static constexpr const char* HandPattern = "RightHand";
  static constexpr float ReadWait = 1.6F;
  static constexpr float CameraWait = 0.01F;
  static constexpr float ClearWait = 1.8F;
  static constexpr float SkipClearWait = 0.2F;
  static constexpr float SecondOpenWait = 0.2F;
  static constexpr int ResetFrames = 5;

  Engine::Ref<Game::VirtualCameraManager> cameraManager;
  Engine::Ref<Engine::GameObject> phone;
  Engine::Ref<Engine::GameObject> dummyPhone;
  std::vector<Engine::Ref<Engine::Button>> buttons;
  std::vector<Engine::Ref<Engine::GameObject>> ons;
  std::vector<Engine::Ref<Engine::GameObject>> offs;
  std::vector<std::string> passes;
  std::vector<Engine::Ref<Engine::Animator>> openAnimators;
  Engine::Ref<Engine::GameObject> happyEffectObject;
  std::vector<Engine::Ref<Engine::Text>> numberTexts;
  Engine::Ref<Engine::RectTransform> passcordLayout;
  Engine::Ref<Game::BoyController> boyController;

  void Init(int stage) override;
  Engine::Task SetGame(int stageNum);
  Engine::Task OnButtonDown(int num);
  void SetOnOffs();
  // The skip ad's outcome: an earned skip clears the level unless the phone is already open.
  void OnClearReward(bool rewarded);

  void Update() override;

  const std::string& CurrentPass() const { return _currentPass; }
  const std::string& AnswerPass() const { return _answerPass; }
  // The right passcode was entered or the level was skipped: the level is cleared.
  bool IsOpened() const { return m_opened; }
  // "entered": the digits entered so far, "opened": the phone opened.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<UnLockScene>& f);

 private:
  void Trigger(size_t animator, const char* trigger);
  void HoldPhone();

  std::string _currentPass;
  std::string _answerPass;
  // What the watcher last saw of _currentPass; none before its first look.
  std::optional<std::string> m_watched;
  bool m_opened = false;
};

}  // namespace Velmora::UnLock

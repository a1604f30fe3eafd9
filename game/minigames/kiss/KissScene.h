// The kiss mini-game's scene driver. After a tap to start the boy talks and,
// at his clip's "OnRelease", blows the kiss: the camera rides behind it and
// the player steers it with swipes. Reaching the girl's lips clears the stage
// (she kisses back); touching anything else loses it (she punches him).
//
// One ending per play: the first of the hit, the miss and a rewarded skip
// wins, and everything after it is ignored. While the player's skip ad is
// pending the kiss hangs still; an ad that fails, closes early or is not
// ready lets it fly on.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "game/characters/GirlController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/kiss/StageMaster.h"
#include "game/minigames/projectile/BulletController.h"
#include "game/minigames/projectile/ShootingBoyController.h"

namespace Velmora::Game::Kiss {

class KissScene final : public GameSceneBase {
 public:
  static constexpr float ClearWait = 1.7F;
  static constexpr float EmoWait = 2.0F;
  static constexpr float KnockDownDelay = 0.55F;
  static constexpr int CoupleCamera = 1;
  static constexpr int KissCamera = 2;
  // The lips icon's colour once the kiss has landed, and its punch.
  static constexpr Engine::Color LipIconColor{214.0F / 255.0F, 0.0F, 44.0F / 255.0F, 200.0F / 255.0F};
  static constexpr float LipPunchSeconds = 0.4F;

  // How the play ended.
  enum class Ending { None, Hit, Miss, Skip };

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<VirtualCameraManager> cameraManager;
  Engine::Ref<ShootingBoyController> boyCtrl;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<Engine::GameObject> girlLip;  // an inactive template placed at her lips
  Engine::Ref<BulletController> bulletCtrl;
  Engine::Ref<Engine::GameObject> tapToStartUI;
  Engine::Ref<Engine::GameObject> swipeUI;
  Engine::Ref<Engine::Graphic> lipIcon;
  Engine::Ref<Engine::GameObject> heartEffect;  // templates
  Engine::Ref<Engine::GameObject> angryEffect;

  void Awake() override;
  void Init(int stage) override;
  void HideInGameUI() override;

  void GameClearWithRewardSkip();
  void PlayLipMotion();
  // A copy of the effect where the kiss met its first contact (or where it is now).
  Engine::GameObject* ShowEmoEffect(const Engine::GameObject& effect);

  Ending GetEnding() const { return m_ending; }
  bool IsFirstPlay() const { return isFirstPlay; }
  bool IsBigMoveGirl() const { return isBigMoveGirl; }
  bool IsRewardTap() const { return isRewardTap; }
  // The stage played (stage 1 when the level asked for one outside the table).
  int Stage() const { return m_stage; }
  Engine::GameObject* Obstacles() const { return obstacles.Get(); }
  Engine::GameObject* Lips() const { return m_lips.Get(); }
  // {"ending": "hit" | "miss" | "skip" | "none", "touched": the name of what the kiss met first}.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<KissScene>& f);

 private:
  Engine::Task StartRoutine();
  Engine::Task ClearRoutine(bool skip);
  Engine::Task GameOverRoutine();
  void PlaceLips();
  void OnContact(Engine::Collider* other, bool hit);
  void OnSkipResult(bool rewarded);
  void SetBulletEnabled(bool enabled);
  // The first ending wins: false (and nothing happens) when one was taken before.
  bool TakeEnding(Ending ending);

  Engine::Ref<Engine::GameObject> obstacles;
  Engine::Ref<Engine::GameObject> m_lips;
  bool isFirstPlay = false;
  bool isBigMoveGirl = false;
  bool isRewardTap = false;
  // Skip taps whose ad has not answered yet (an answer may come before the tap is heard here).
  int m_pendingSkips = 0;
  int m_stage = 0;
  Ending m_ending = Ending::None;
  std::string m_touched;
  std::optional<Engine::Vector3> m_contactPosition;
  Engine::Quaternion m_contactRotation = Engine::QuaternionIdentity();
};

}  // namespace Velmora::Game::Kiss

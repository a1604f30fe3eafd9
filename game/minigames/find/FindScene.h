// The Find mini-game's scene driver: a crowd of passers-by walks around the
// girl, whose picture the interface shows; a tap on her (or a rewarded skip)
// ends the search with a close-up of her, and in the bonus version (taken
// on the choice panel for a rewarded ad) with a bouquet scene first.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/find/FindGirlController.h"
#include "game/minigames/find/NpcController.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/tables/StageMaster.h"

namespace Velmora::Game::Find {

class FindScene final : public GameSceneBase {
 public:
  static constexpr int OverviewCamera = 1;
  static constexpr int CloseUpCamera = 2;
  static constexpr int BouquetCamera = 3;
  static constexpr float ClearWait = 1.7F;
  // The bouquet turns down until the x part of its local rotation is this small.
  static constexpr float BouquetTurnedX = 0.126F;

  // The switches this scene reads; tests put their own here.
  static inline int (*FindTest)() = &RemoteConfigManager::find_test;
  static inline int (*BonusInFind)() = &RemoteConfigManager::bonus_in_find;

  // One stage table per find_test variant (0, 1, 2).
  std::vector<Engine::AssetRef<StageMaster>> stageMasters;
  Engine::Ref<VirtualCameraManager> cameraManager;
  std::vector<Engine::Ref<Engine::Image>> girlImages;
  Engine::Ref<Engine::GameObject> bonusRoot;
  Engine::Ref<Engine::Button> bonusRewardButton;
  Engine::Ref<Engine::GameObject> bonusNoThanksButton;
  Engine::Ref<Engine::GameObject> bonusBouquet;
  Engine::Ref<Engine::GameObject> bonusMoney;
  Engine::Ref<Engine::GameObject> purposeUI2;

  void Awake() override;
  void Init(int stage) override;
  void OnCloseBonusReward(bool rewarded);
  void StartGameWithBonusState(bool isVip);
  // The ending, once: a second tap or skip while it runs (or after) does nothing.
  void RequestClear();
  void HideInGameUI() override;

  // find_test as this scene uses it: clamped to the three tables.
  static int Variant();
  // The name of a variant's stage table ("FindStageMaster1"); the scene lists the three in order.
  static std::string StageTableName(int variant) { return "FindStageMaster" + std::to_string(variant); }
  // Puts a close-up camera in the girl's frame: at `offset` from her (in her frame), facing her
  // (its forward the opposite of hers), then turned by its authored rotation `r`.
  static void PlaceInFrameOf(Engine::Transform& camera, const Engine::Transform& girl, const Engine::Vector3& offset,
                             const Engine::Quaternion& r);

  bool IsVip() const { return _isVip; }
  // The stage table Init took its stage from ("FindStageMaster1"), empty before.
  const std::string& StageTableUsed() const { return m_tableName; }
  bool IsClearing() const { return m_clearing; }
  // How often the ending has begun (at most once).
  int ClearCount() const { return m_clearCount; }
  FindGirlController* Girl() const { return girlCtrl.Get(); }
  const std::vector<Engine::Ref<NpcController>>& Npcs() const { return npcs; }
  Engine::GameObject* StageRoot() const { return m_stage.Get(); }
  // {"found": the ending has begun, "bonus": the bonus version, "passersBy": how many walk}.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<FindScene>& f);

 private:
  Engine::Task GameClear();
  Engine::Task RotateBouquet();
  Engine::Task MoveBouquet();
  void PlaceCloseUpCameras();

  Engine::Ref<FindGirlController> girlCtrl;
  std::vector<Engine::Ref<NpcController>> npcs;
  bool _isVip = true;
  Engine::Ref<Engine::GameObject> m_stage;
  std::string m_tableName;
  bool m_clearing = false;
  int m_clearCount = 0;
  bool m_girlTappable = false;
  // The close-up cameras' authored poses (offset in the girl's frame, rotation), read at Init.
  struct AuthoredPose {
    bool present = false;
    Engine::Vector3 position{0.0F};
    Engine::Quaternion rotation{1.0F, 0.0F, 0.0F, 0.0F};
  };
  std::array<AuthoredPose, 2> m_closeUps{};
};

}  // namespace Velmora::Game::Find

// The shopping date. An intro cut-scene plays in the shop while she changes;
// then the scene greys back in, the changing-room curtain opens and she
// walks out in a new outfit. The boy picks one of three things to say: the
// compliment she hoped for clears the level, anything else loses it. After a
// clear with an outfit she does not own yet, the outfit is offered for a
// rewarded video before the level is over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/CutscenePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/rx/Subject.h"
#include "engine/task/TaskSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/characters/GirlController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/level/MessageButton.h"
#include "game/minigames/shopping/StageMaster.h"
#include "game/tables/SkinMaster.h"

namespace Velmora::Game::Shopping {

class ShoppingScene final : public GameSceneBase {
 public:
  static constexpr float GrayOutFade = 0.3F;
  static constexpr float CurtainOpen = 0.2F;
  static constexpr float GirlStartZ = -1.5F;
  static constexpr float WalkOut = 1.0F;
  static constexpr float IdleFade = 0.2F;
  static constexpr float ReactionWait = 1.0F;
  static constexpr float ClearWait = 1.7F;
  static constexpr int RevealCamera = 2;

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<VirtualCameraManager> cameraMgr;
  Engine::Ref<Engine::CutscenePlayer> director;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<Engine::Graphic> grayOut;
  Engine::Ref<Engine::Transform> curtain;
  std::vector<Engine::Ref<MessageButton>> selectButtons;
  Engine::Ref<Engine::GameObject> clothesClaimUI;
  Engine::Ref<Engine::GameObject> clothesClaimedUI;
  Engine::Ref<Engine::Button> clothesClaimButton;
  Engine::Ref<Engine::GameObject> noThanksLabel;

  void Awake() override;
  void Init(int stage) override;
  // Heard by the game flow: the level's end once the outfit offer is dealt with, once.
  Engine::Observable<bool> OnGameFinishAsObservable() override;
  Engine::Json StageFacts() const override;

  // The outfit she shows: the row's own while she does not own it, else
  // another stage outfit she does not own, else another girl skin she owns.
  // Only girl skins of the skin table count; with none left she keeps the
  // skin she wears.
  static std::string GetTargetSkinName(const StageData& row, const std::vector<StageData>& stages,
                                       const SkinMaster& skins);
  std::string GetTargetSkinName(const StageData& row) const;

  void OnSelectButtonClick(int index);
  void OnGameSkip();
  void OnResultFinish(bool cleared);
  void OnClothesClaimButtonClick();

  const std::string& SkinName() const { return skinName; }
  int CorrectIndex() const { return correctIndex; }
  // A pick has been made or the level skipped: nothing else may end it.
  bool IsDecided() const { return m_decided; }

  static void Describe(Engine::Fields<ShoppingScene>& f);

 private:
  Engine::Task GameStartRoutine();
  Engine::Task GameClearRoutine();
  Engine::Task GameOverRoutine();
  void ShowAnswerButtons(bool show);
  void StopStartRoutine();
  void Finish(bool cleared);
  // The outfit may be offered: a girl skin of the table she does not own.
  bool IsNewOutfit() const;

  Engine::Subject<bool> onGameFinish;
  std::string skinName;
  int correctIndex = 0;
  int m_answerCount = 0;
  std::optional<int> m_picked;
  Engine::TaskHandle gameStartRoutine;
  std::vector<Engine::Tween> m_tweens;
  bool m_decided = false;
  bool m_finished = false;
  bool m_claimed = false;
  bool m_offerShown = false;
};

}  // namespace Velmora::Game::Shopping

// The drink date. She wants a drink: an icon shows the colour of the bottle
// she wants and the bottles stand on a shelf. A tapped bottle slides in above
// her glass on the table; while the finger is down it tilts and pours. The
// play ends, once, at the first of: the liquid settled in the glass (her drink
// clears, any other loses), the liquid at the lid (the same, with the quick
// tuning), liquid on the table (a spill loses whatever the drink), or a skip.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/task/TaskSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/characters/GirlController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/pour_drinks/BackButton.h"
#include "game/minigames/pour_drinks/BottleController.h"
#include "game/minigames/pour_drinks/FluidCollisionEventHandler.h"
#include "game/minigames/pour_drinks/GlassController.h"
#include "game/minigames/pour_drinks/StageMaster.h"

namespace Velmora::Game::PourDrinks {

// How a play ended.
enum class PourEnding { None, Settled, Full, Spill, Skip };

class PourDrinksScene final : public GameSceneBase {
 public:
  static constexpr float TapHintDelay = 1.3F;
  static constexpr float HoldHintDelay = 0.5F;
  static constexpr float EndWait = 1.0F;
  static constexpr float ClearWait = 1.7F;
  static constexpr float SkipWait = 0.2F;
  static constexpr int ShelfCamera = 1;
  static constexpr int GlassCamera = 2;

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<VirtualCameraManager> cameraMgr;
  Engine::Ref<GirlController> girlCtrl;
  Engine::PrefabRef bottlePrefab;
  Engine::Ref<Engine::Transform> bottleParent;
  float bottleSpace = 0.3F;
  Engine::Ref<GlassController> glass;
  Engine::Ref<BottleController> selectedBottle;
  Engine::Ref<FluidCollisionEventHandler> fluidHandler;
  Engine::Ref<Engine::Graphic> bottleIcon;
  Engine::Ref<BackButton> backButton;
  Engine::Ref<Engine::GameObject> inputDetector;
  Engine::Ref<Engine::GameObject> tutorialUIHold;
  Engine::Ref<Engine::GameObject> tutorialUITap;
  // A tolerance on the level kept with the scene; the rules do not read it.
  float clearDiff = 0.05F;

  // The local x of bottle i of n on the shelf: `space` apart, the row centred.
  static float ShelfX(int index, int count, float space) {
    return (space - space * static_cast<float>(count)) * 0.5F + space * static_cast<float>(index);
  }
  // Stage 1 played for the first time (the level has not been entered before): the hints show.
  static bool IsFirstPlayOf(int stage);

  void Awake() override;
  void Update() override;
  void Init(int stage) override;
  void HideInGameUI() override;
  Engine::Json StageFacts() const override;

  // A tap on shelf bottle i.
  void OnBottleClick(int index);
  void PlayPour(float waterLevel, const DrinkData& drink);
  void OnBackButtonClick();
  void OnPointerDown();
  void OnPointerUp();
  void OnGameSkip();

  bool IsFirstPlay() const { return isFirstPlay; }
  bool IsCorrectDrink() const { return isCorrectDrink; }
  PourEnding Ending() const { return m_ending; }
  bool IsDecided() const { return m_ending != PourEnding::None; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Bottles() const { return m_bottles; }
  const StageData* Row() const { return m_row ? &*m_row : nullptr; }
  bool IsTapHintPending() const { return m_tapHint.IsActive(); }
  bool IsHoldHintPending() const { return m_holdHint.IsActive(); }

  static void Describe(Engine::Fields<PourDrinksScene>& f);

 private:
  // Ends the play with `ending`: no other check fires afterwards; false when it had ended already.
  bool Decide(PourEnding ending);
  void SetupBackground(const StageData& row);
  void SetupShelf(const StageData& row);
  void CheckEnd();
  Engine::Task GameClearRoutine();
  Engine::Task GameOverRoutine();

  std::optional<StageData> m_row;
  std::vector<Engine::Ref<Engine::GameObject>> m_bottles;
  Engine::Tween m_tapHint;
  Engine::Tween m_holdHint;
  int m_chosen = -1;
  bool isCorrectDrink = false;
  bool isFirstPlay = false;
  bool m_pouring = false;
  PourEnding m_ending = PourEnding::None;
};

}  // namespace Velmora::Game::PourDrinks

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::PourDrinks::PourEnding> {
  static constexpr std::array names{"none", "settled", "full", "spill", "skip"};
};

// The pin puzzle's scene driver. It builds the stage of the level, frames it
// with the main camera, offers the bonus variant, lets the player pull pins
// while the stage is in play, and every frame resolves the fights the
// figures have queued: the boy reaching the girl clears the stage, the boy
// or the girl dying loses it.
#pragma once

#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/pin/BattleQueue.h"
#include "game/minigames/pin/StageMaster.h"
#include "game/result/MoneyBonusObject.h"

namespace Velmora::Game::Pin {

class Bodyguard;
class Pin;
class Stage;
class VIP;

class PinScene final : public GameSceneBase {
 public:
  enum class State { None = 0, Game = 1, Fail = 2, Success = 3 };
  // The lethal blows of the fight rules land this long after the attack starts (game time).
  static constexpr float DeathDelay = 0.25F;
  static constexpr float ClearWait = 1.7F;
  static constexpr float SkipClearWait = 0.2F;
  static constexpr float HeartEffectHeight = 1.7F;
  // Seconds of game time the stage shows how the play was lost before the game-over panel.
  static constexpr float GameOverBeat = 0.9F;

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<Engine::GameObject> heartEffect;
  Engine::Ref<Engine::Button> bonusRewardButton;
  Engine::Ref<Engine::GameObject> bonusNoThanksButton;
  Engine::Ref<Engine::GameObject> bonusRoot;
  Engine::Ref<Engine::GameObject> bonusBase;
  // Canvas units along the top and the bottom of the screen that the stage
  // is kept clear of (the room and skip buttons with the goal line above,
  // the bonus offer below).
  float frameTopMargin = 0.0F;
  float frameBottomMargin = 0.0F;

  void Init(int stageNumber) override;

  // A tap on a pin (or a swipe along it): pulled only while the stage is in play.
  void OnPinClick(Pin& pin);
  void OnCloseBonusReward(bool result);
  void StartGameWithBonusState(bool bonus);
  // Places the main camera so that it shows the box from `min` to `max` (world
  // corners) whole, between the screen's top and bottom margins.
  void SetCameraPosition(const Engine::Vector3& min, const Engine::Vector3& max);
  // Throws std::invalid_argument naming "state" for a value outside the enumeration.
  void ChangeState(State next);
  // The fight resolution of one frame.
  void UpdateGame();
  void ShowHeartEffect();

  State GetState() const { return state; }
  // How the stage ended: Success or Fail, nothing while it is undecided.
  std::optional<State> Outcome() const { return m_outcome; }
  Stage* GetStage() const;
  // The figures lying dead ("dead": names) and the bonus bills the boy collected ("money").
  Engine::Json StageFacts() const override;
  Bodyguard* GetBodyguard() const;
  VIP* GetVIP() const;
  bool IsBonus() const { return isBonus; }
  // The bonus video was watched: the result counts as a bonus result.
  bool IsBonusWon() const { return m_bonusWon; }

  void Update() override;

  static void Describe(Engine::Fields<PinScene>& f);

 private:
  // The loss's beat on the stage, then the game-over panel.
  Engine::Task ShowGameOverAfterBeat();
  // The bonus variant's bills on the stage, to count what the boy collected (a collected one is gone).
  std::vector<Engine::Ref<Result::MoneyBonusObject>> m_bills;
  // Applies the first rule that matches a pair; true when the draining stops for this frame.
  bool Resolve(const BattlePair& pair, bool& cleared);

  State state = State::None;
  Engine::Ref<Stage> stage;
  Engine::Ref<Bodyguard> bodyguard;
  Engine::Ref<VIP> vip;
  bool isBonus = true;
  bool m_bonusWon = false;
  // A knife's blow on the girl has started and not yet landed.
  bool m_vipDeathPending = false;
  std::optional<State> m_outcome;
};

const char* ToString(PinScene::State state);

}  // namespace Velmora::Game::Pin

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::PinScene::State> {
  static constexpr std::array names{"None", "Game", "Fail", "Success"};
};

// game/flow/: the game's routing: game manager, scene manager, loading and introduction, the level
// contract IGameScene, progression rules (relation, gifts, statistics), sounds and the camera manager.
//
// Decides which scene comes next. It starts the current level, watches the
// loaded level scene for its clear and finish, books a clear (the saved level
// advances, the relation gauge steps, the clear is reported), and after the
// level's result routes on: the gift scene when the gift gauge is full, else
// the relation scene, else the fake-reward scene, else the next level (the
// same level again after a game over).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rx/Disposable.h"
#include "game/tables/LevelMaster.h"

namespace Velmora {

class GameManager {
 public:
  // The stage of the level being started, handed to its scene's Init.
  static int stage;
  // Subscriptions to the current level scene's streams.
  static Engine::CompositeDisposable Disposables;
  // Scenes that count as bonus levels ("Find" only from stage 2).
  static constexpr std::array<std::string_view, 3> bonusLevel = {"Find", "Taxi", "TaxiToPark"};

  // Start-up hook: 60 frames per second without vertical sync, and every
  // scene load of the current world observed.
  static void Initialize();
  // Loads the scene of the saved level and reports the level start. A saved
  // level outside the table is replaced by level 1.
  static void StartLevel();
  static bool IsBonusLevelNext();
  static bool IsBonusLevel(const LevelData& level);

  // The steps of the flow, public for the scenes that continue the chain.
  static void ObserveGameEvent();
  static void AchieveLevel();
  static void SelectInterstitialState(bool cleared);
  static void StartNextSceneOnFinishGame(bool cleared);
  static void StartGift();
  static void StartRelation();
  static void StartFakeReward();
  static void LoadLevel(const LevelData& level);
  // The saved level resolved through the table in force; a number outside
  // the table falls back to level 1 (stored). None for a table without levels.
  static std::optional<LevelData> GetCurrentLevelData();
};

}  // namespace Velmora

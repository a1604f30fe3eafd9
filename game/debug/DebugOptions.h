// The testers' options record: the saved level, the stage, coins, the
// relation and its gauges, the worn skins, the ad switch, the text language
// and the Find test switch, and two actions (unlock every skin, send a test
// notification). The window's debug options panel and automation scripts
// show and edit it through the engine's DebugOptionsRegistry.
//
// Every write keeps the saved progress sane and reaches the disk at once:
// the level stays inside the level table, the stage inside its scene's stage
// table, coins and the relation at zero or more, and a skin must be a row of
// the skin table for the right side (a boy skin for the boy); anything else
// leaves the value as it was. Writing the level or the stage plays the level
// again.
//
// The language is the one the texts are shown in (TextLanguage); the Find test
// switch is only recorded: the game reads its switches' fixed values.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DebugOptionsRegistry.h"
#include "engine/core/SystemLanguage.h"

namespace Velmora {

class DebugOptions {
 public:
  static constexpr const char* SetName = "DebugOptions";
  static constexpr const char* TestNotificationTitle = "Test";
  static constexpr const char* TestNotificationText = "This is Test notification.";
  static constexpr int TestNotificationDelay = 10;

  // The one record, made on first use.
  static DebugOptions& Current();
  // Start-up hook: registers Current with the options registry.
  static void OnStartup();
  // The record's options and actions, in panel order, as the registry lists them.
  Engine::DebugOptionSet Options();

  // --- "Game"
  int Level() const;
  void SetLevel(int level);
  int Stage() const;
  void SetStage(int stage);
  int Coin() const;
  void SetCoin(int coins);
  int Relation() const;
  void SetRelation(int relation);
  float RelationGauge() const;
  void SetRelationGauge(float gauge);
  float GiftGauge() const;
  void SetGiftGauge(float gauge);
  std::string BoySkin() const;
  void SetBoySkin(const std::string& skin);
  std::string GirlSkin() const;
  void SetGirlSkin(const std::string& skin);
  // --- "Advertising"
  bool EnableAds() const;
  void SetEnableAds(bool enable);
  // --- "Localization"
  Engine::SystemLanguage Languages() const;
  void SetLanguages(Engine::SystemLanguage language);
  // --- "AB-Test"
  int find_test() const;
  void set_find_test(int value);

  // Actions.
  void UnlockAllSkin();
  void SendTestNotification();

  // The skins of the table in force for the boy (or the girl), in table order.
  static std::vector<std::string> SkinNames(bool boy);
  // The stage of a level scene kept inside its stage table (1 or more when
  // the scene does not tell its count).
  static int ClampStage(const std::string& scene, int stage);

 private:
  DebugOptions() = default;
  // Loads the saved level's scene again; its Init gets GameManager::stage.
  static void ReloadLevel();
};

}  // namespace Velmora

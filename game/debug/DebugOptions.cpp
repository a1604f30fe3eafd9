/*
 * Turns the testers' panel entries into calls on the game's live state. An option is a getter and
 * setter pair bound to the one record, an action a single callback; the record holds no values of
 * its own but goes through to SaveData, GameManager, RemoteConfigManager or the text language.
 * Start-up registers the set, and from then on control arrives through the stored callbacks.
 * Setters with a limit check or clamp before they write, and progress is saved right after the
 * write. Level and stage changes end in ReloadLevel, which fits GameManager::stage to the level's
 * scene before loading it.
 */
#include "game/debug/DebugOptions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "game/common/StartupOrder.h"
#include "game/flow/GameManager.h"
#include "game/flow/GiftManager.h"
#include "game/flow/SceneManager.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "game/services/NotificationManager.h"
#include "game/tables/LevelMaster.h"
#include "game/tables/LevelStages.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/tables/SkinMasterPack.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/TextLanguage.h"

namespace Velmora {

using Engine::DebugOption;
using Engine::DebugOptionKind;
using Engine::DebugValue;
using Engine::Log;
using Engine::SystemLanguage;

// Languages are used as indexes into the name list, and a name's position is cast back to a
// language, so list and enum must match. Only the length is checked here; the order has to be kept
// by hand.
static_assert(Engine::SystemLanguageNames.size() == static_cast<size_t>(SystemLanguage::Indonesian) + 1,
              "every language has a name");

namespace {

// The comma expression runs the registration while globals are initialised and yields true for the
// constant. The lambda puts off OnStartup itself until the hooks run.
[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::DebugOptions, "DebugOptions.OnStartup",
                                    [] { DebugOptions::OnStartup(); }),
     true);

// A debug write is a checkpoint of its own: the tester's change survives a kill.
void Save() { SaveData::Apply(); }

// False for a name the table lacks as well as for a skin of the other side, so the setters need
// only one test.
bool IsSkinOfSide(const std::string& name, bool boy) {
  const SkinData* skin = SkinMasterPack::Get()->Get(name);
  return skin != nullptr && (boy ? skin->IsBoy() : skin->IsGirl());
}

// Binds a getter and setter of the record by member pointer. The lambdas copy the pointers but
// refer to the record, which must outlive the option. The setter expects a value holding an int:
// std::get throws on another type.
DebugOption Integer(DebugOptions& record, const char* name, const char* category, int (DebugOptions::*get)() const,
                    void (DebugOptions::*set)(int)) {
  return {.name = name,
          .category = category,
          .kind = DebugOptionKind::Int,
          .get = [&record, get] { return DebugValue((record.*get)()); },
          .set = [&record, set](const DebugValue& v) { (record.*set)(std::get<int>(v)); }};
}

// The float counterpart of Integer: a whole number has to arrive as a float, since std::get does
// not convert between the types.
DebugOption Number(DebugOptions& record, const char* name, const char* category, float (DebugOptions::*get)() const,
                   void (DebugOptions::*set)(float)) {
  return {.name = name,
          .category = category,
          .kind = DebugOptionKind::Float,
          .get = [&record, get] { return DebugValue((record.*get)()); },
          .set = [&record, set](const DebugValue& v) { (record.*set)(std::get<float>(v)); }};
}

// A skin option: the text typed, or a skin of that side picked from the table in force.
DebugOption Skin(DebugOptions& record, const char* name, bool boy, std::string (DebugOptions::*get)() const,
                 void (DebugOptions::*set)(const std::string&)) {
  // Suggestions are a function, not a list, so the names are read from the skin table when asked
  // for rather than when the option is built.
  return {.name = name,
          .category = "Game",
          .kind = DebugOptionKind::String,
          .suggestions = [boy] { return DebugOptions::SkinNames(boy); },
          .get = [&record, get] { return DebugValue((record.*get)()); },
          .set = [&record, set](const DebugValue& v) { (record.*set)(std::get<std::string>(v)); }};
}

}  // namespace

DebugOptions& DebugOptions::Current() {
  // A function-local static is built on the first call and lives until the program ends, which the
  // callbacks made by Options rely on: they hold a reference to this object.
  static DebugOptions current;
  return current;
}

void DebugOptions::OnStartup() { Engine::DebugOptionsRegistry::Register(Current().Options()); }

Engine::DebugOptionSet DebugOptions::Options() {
  DebugOptions& record = *this;
  std::vector<std::string> languages(Engine::SystemLanguageNames.begin(), Engine::SystemLanguageNames.end());
  return {
      SetName,
      {
          Integer(record, "Level", "Game", &DebugOptions::Level, &DebugOptions::SetLevel),
          Integer(record, "Stage", "Game", &DebugOptions::Stage, &DebugOptions::SetStage),
          Integer(record, "Coin", "Game", &DebugOptions::Coin, &DebugOptions::SetCoin),
          Integer(record, "Relation", "Game", &DebugOptions::Relation, &DebugOptions::SetRelation),
          Number(record, "RelationGauge", "Game", &DebugOptions::RelationGauge, &DebugOptions::SetRelationGauge),
          Number(record, "GiftGauge", "Game", &DebugOptions::GiftGauge, &DebugOptions::SetGiftGauge),
          Skin(record, "BoySkin", true, &DebugOptions::BoySkin, &DebugOptions::SetBoySkin),
          Skin(record, "GirlSkin", false, &DebugOptions::GirlSkin, &DebugOptions::SetGirlSkin),
          {.name = "EnableAds",
           .category = "Advertising",
           .kind = DebugOptionKind::Bool,
           .get = [&record] { return DebugValue(record.EnableAds()); },
           .set = [&record](const DebugValue& v) { record.SetEnableAds(std::get<bool>(v)); }},
          {.name = "Languages",
           .category = "Localization",
           .kind = DebugOptionKind::Choice,
           .choices = languages,
           .get =
               [&record] {
                 return DebugValue(std::string(Engine::SystemLanguageNames[static_cast<size_t>(record.Languages())]));
               },
           .set =
               [&record, languages](const DebugValue& v) {
                 // The setter searches its own copy of the names, because the local vector is gone
                 // by the time a tester picks one. The offset found is the language's enum value;
                 // an unknown name changes nothing.
                 const auto it = std::find(languages.begin(), languages.end(), std::get<std::string>(v));
                 if (it != languages.end()) record.SetLanguages(static_cast<SystemLanguage>(it - languages.begin()));
               }},
          Integer(record, "find_test", "AB-Test", &DebugOptions::find_test, &DebugOptions::set_find_test),
          {.name = "UnlockAllSkin",
           .category = "Game",
           .kind = DebugOptionKind::Action,
           .sortPriority = 10,
           .run = [&record] { record.UnlockAllSkin(); }},
          {.name = "SendTestNotification",
           .category = "Notification",
           .kind = DebugOptionKind::Action,
           .run = [&record] { record.SendTestNotification(); }},
      }};
}

// --- Game

int DebugOptions::Level() const { return SaveData::Level(); }

void DebugOptions::SetLevel(int level) {
  const int max = LevelMasterPack::Get()->Max();
  // Has to come before the clamp: std::clamp is undefined when the upper bound is below the lower
  // one, as it would be with 1 and 0.
  if (max < 1) {
    Log::Warning("debug: the level table has no levels; the level stays {}", SaveData::Level());
    return;
  }
  // With 40 levels, 0 becomes 1 and 75 becomes 40. The stage is left from the level before;
  // ReloadLevel fits it to the new scene.
  SaveData::SetLevel(std::clamp(level, 1, max));
  Save();
  ReloadLevel();
}

int DebugOptions::Stage() const { return GameManager::stage; }

void DebugOptions::SetStage(int stage) {
  // Stored as typed, since the limit depends on the current level's scene. ReloadLevel brings it
  // into range before the scene sees it.
  GameManager::stage = stage;
  ReloadLevel();
}

std::vector<std::string> DebugOptions::SkinNames(bool boy) {
  std::vector<std::string> names;
  for (const SkinData& skin : SkinMasterPack::Get()->All())
    if (boy ? skin.IsBoy() : skin.IsGirl()) names.push_back(skin.name);
  return names;
}

int DebugOptions::ClampStage(const std::string& scene, int stage) {
  const std::optional<int> count = LevelStages::Count(scene);
  // With 5 stages, 9 gives 5 and 0 gives 1. When the count is unknown or below 1 there is no upper
  // limit: 9 stays 9, and only values under 1 are raised to 1.
  if (count && *count >= 1) return std::clamp(stage, 1, *count);
  return std::max(stage, 1);
}

void DebugOptions::ReloadLevel() {
  // Can itself store level 1 when the saved level is outside the table. Without any level there is
  // nothing to load, and the stage is left alone.
  const auto level = GameManager::GetCurrentLevelData();
  if (!level) return;
  const int stage = ClampStage(level->scene, GameManager::stage);
  if (stage != GameManager::stage)
    Log::Info("debug: stage {} is outside the stages of '{}'; stage {} is played", GameManager::stage, level->scene,
              stage);
  // Must be set before the load, because GameManager::ObserveGameEvent hands this value to the
  // scene's Init once it has loaded.
  GameManager::stage = stage;
  // A saved level outside the table has just been replaced by level 1: that is kept too.
  Save();
  // LoadLevel rather than StartLevel: the latter would overwrite the chosen stage with the one
  // from the level's table row and report a level start.
  GameManager::LoadLevel(*level);
}

int DebugOptions::Coin() const { return SaveData::Coin(); }

void DebugOptions::SetCoin(int coins) {
  SaveData::SetCoin(std::max(coins, 0));
  Save();
}

int DebugOptions::Relation() const { return SaveData::Relation(); }

void DebugOptions::SetRelation(int relation) {
  SaveData::SetRelation(std::max(relation, 0));
  Save();
}

float DebugOptions::RelationGauge() const { return SaveData::RelationGauge(); }

void DebugOptions::SetRelationGauge(float gauge) {
  SaveData::SetRelationGauge(gauge);
  Save();
}

float DebugOptions::GiftGauge() const { return SaveData::GiftGauge(); }

// A gauge of 1.0 or more makes the next cleared level lead to the gift scene, if a gift is left.
// GiftManager::Initialize empties a gauge that is still full at the next start-up.
void DebugOptions::SetGiftGauge(float gauge) {
  SaveData::SetGiftGauge(gauge);
  Save();
}

std::string DebugOptions::BoySkin() const { return SaveData::BoySkin(); }

void DebugOptions::SetBoySkin(const std::string& skin) {
  // Only the table row and the side are tested, not whether the skin is unlocked, so a tester can
  // wear one the player has not earned.
  if (!IsSkinOfSide(skin, true)) {
    Log::Warning("debug: '{}' is not a boy skin of the skin table; the boy keeps '{}'", skin, SaveData::BoySkin());
    return;
  }
  SaveData::SetBoySkin(skin);
  Save();
}

std::string DebugOptions::GirlSkin() const { return SaveData::GirlSkin(); }

void DebugOptions::SetGirlSkin(const std::string& skin) {
  if (!IsSkinOfSide(skin, false)) {
    Log::Warning("debug: '{}' is not a girl skin of the skin table; the girl keeps '{}'", skin, SaveData::GirlSkin());
    return;
  }
  SaveData::SetGirlSkin(skin);
  Save();
}

// --- Advertising

bool DebugOptions::EnableAds() const { return SaveData::EnableAds(); }

void DebugOptions::SetEnableAds(bool enable) {
  SaveData::SetEnableAds(enable);
  Save();
  // The banner follows the switch as SaveData reports it after the write, not the argument.
  if (SaveData::EnableAds())
    AdManager::ShowBanner();
  else
    AdManager::HideBanner();
}

// --- Localization

SystemLanguage DebugOptions::Languages() const { return LocalizeTextMaster::Instance()->language; }

void DebugOptions::SetLanguages(SystemLanguage language) {
  // Chinese and English are the player's choice (saved); another language is for this run only.
  if (TextLanguage::CodeOf(language).empty())
    TextLanguage::SetForThisRun(language);
  else
    TextLanguage::Choose(language);
  // The language is set before the reload, so that the scene comes up with it already in force.
  LocalizeTextMaster::Instance()->language = language;
  SceneManager::ReloadCurrentScene();
}

// --- AB-Test

int DebugOptions::find_test() const { return RemoteConfigManager::find_test(); }

// Changes the config data in memory only; SaveData is not involved, so there is no Save, and no
// scene is loaded again.
void DebugOptions::set_find_test(int value) { RemoteConfigManager::Data().find_test = value; }

// --- Actions

void DebugOptions::UnlockAllSkin() {
  // Unlocking comes before ResetGift, which picks the next gift among the skins still locked. The
  // other way round it could choose one that this loop then unlocks.
  for (const SkinData& skin : SkinMasterPack::Get()->All()) SaveData::UnlockSkin(skin.name);
  GiftManager::ResetGift();
  Save();
}

void DebugOptions::SendTestNotification() {
  NotificationManager::Set(TestNotificationTitle, TestNotificationText, TestNotificationDelay);
}

}  // namespace Velmora

// game/save/: the player's saved progress: the file store, typed saved values, their enums and
// the fault injection that tests the store. Lowest game folder but common/; it reads no table.
//
// All saved progress and preferences, behind one static facade over the file
// store (DataSerializer). Setters change the cache only; values reach the disk
// at the game's checkpoints through Apply, and on application pause and quit.
// A key with no readable value of its kind reads as its default, which is then
// stored (and written with the next Apply). A value read from its file that
// the game cannot hold is brought back into range by the key's read rule,
// with one log line naming the key: coins and counts below 0 read as 0, a
// gauge outside [0, 1] is clamped (NaN reads as 0); the tables add theirs
// (the relation, the skins: game/tables/SavedValueRanges.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/save/FurnitureEnum.h"
#include "game/save/SaveValue.h"

namespace Velmora {

class SaveData {
 public:
  static constexpr const char* DefaultBoySkin = "boy_01";
  static constexpr const char* DefaultGirlSkin = "girl_01";

  // UTC ticks (100 ns since 0001-01-01) of the first launch; 0: never launched.
  static std::int64_t FirstLaunch();
  static void SetFirstLaunch(std::int64_t ticks);
  // The level the player plays next, 1-based.
  static int Level();
  static void SetLevel(int level);
  // Highest level whose scene has been entered; 0: none.
  static int StartLevel();
  static void SetStartLevel(int level);
  // Highest level ever cleared.
  static int AchieveLevel();
  static void SetAchieveLevel(int level);
  static bool EnableAds();
  static void SetEnableAds(bool enable);
  static bool EnableHaptic();
  static void SetEnableHaptic(bool enable);
  // Music and sound effects together.
  // The texts' language the player chose in the settings window: "zh", "en", or "" (never chose). Read
  // without storing a default, so that a player who never chose keeps no file for it.
  static std::string TextLanguage();
  static void SetTextLanguage(const std::string& code);
  static bool EnableMusic();
  static void SetEnableMusic(bool enable);
  static int Coin();
  static void SetCoin(int coins);
  // Every payout and price goes through here: the amount moves by `delta`
  // and stays within [0, the largest int] (a full purse stays full, a price
  // above the purse empties it).
  static void AddCoin(long long delta);
  static int Relation();
  static void SetRelation(int relation);
  // Both gauges are clamped to [0, 1] on every write (NaN stores 0).
  static float RelationGauge();
  static void SetRelationGauge(float gauge);
  static float GiftGauge();
  static void SetGiftGauge(float gauge);
  static int GiftGetCount();
  static void SetGiftGetCount(int count);
  static std::string BoySkin();
  static void SetBoySkin(const std::string& skin);
  static std::string GirlSkin();
  static void SetGirlSkin(const std::string& skin);
  static bool AdditionalReward();
  static void SetAdditionalReward(bool used);
  static bool HasReviewed();
  static void SetHasReviewed(bool reviewed);
  // The introduction has played once: from then on a tap skips it.
  static bool IntroductionSeen();
  static void SetIntroductionSeen(bool seen);

  // The skin the next gift gives; empty when no skin is left to give. Its
  // default is computed by the gift rules, which install the computation.
  static std::string GiftSkin();
  static void SetGiftSkin(const std::string& skin);
  static void SetGiftSkinDefault(std::function<std::string()> computeDefault);

  // Skins, boy and girl together, in unlock order; no duplicates.
  static void UnlockSkin(const std::string& skinName);
  static bool IsUnlockedSkin(const std::string& skinName);
  static StringList GetSkinUnlockData();
  // The same, without a copy (valid until the list next changes).
  static const StringList& SkinUnlockList();

  // Furniture: a category's selected item, and the unlocked items, each as category key + name.
  static std::string GetFurniture(FurnitureEnum category);
  static std::string GetFurniture(const std::string& key, const std::string& defaultName);
  static std::string GetFurnitureName(FurnitureEnum category, const std::string& name);
  static void SetFurniture(FurnitureEnum category, const std::string& name);
  static void UnlockFurniture(FurnitureEnum category, const std::string& name);
  static bool IsUnlockedFurniture(FurnitureEnum category, const std::string& name);
  static StringList GetFurnitureUnlockData();
  // Interior items placed in the room (bare names), toggled in and out.
  static void ToggleInterior(const std::string& name);
  static StringList GetInteriorPutData();

  // How a key's value read from its file is brought into range: the value
  // the game should hold instead, with `why` ("is -5, below 0: it reads as 0"),
  // or nullopt when it is fine. One rule a key; an empty rule removes it.
  using ReadRule = std::function<std::optional<SaveValue>(const SaveValue& value, std::string& why)>;
  static void SetReadRule(const std::string& key, ReadRule rule);

  // Writes every changed value. Never throws: a failed write is logged, stays
  // unsaved in the cache and is tried again at the next Apply. False if any failed.
  static bool Apply();

  // Start-up hook: flush on application pause and quit (of the current world).
  static void Initialize();

  // The saved keys, for the save inspector and tests.
  static constexpr const char* FirstLaunchKey = "first_launch";
  static constexpr const char* LevelKey = "level";
  static constexpr const char* StartLevelKey = "start_level";
  static constexpr const char* AchieveLevelKey = "achieve_level";
  static constexpr const char* EnableAdsKey = "enable_ads";
  static constexpr const char* EnableHapticKey = "enable_haptic";
  static constexpr const char* EnableMusicKey = "EnableMusicKey";
  static constexpr const char* CoinKey = "coin";
  static constexpr const char* RelationKey = "relation";
  static constexpr const char* RelationGaugeKey = "relation_gauge";
  static constexpr const char* GiftGaugeKey = "gift_gauge";
  static constexpr const char* GiftGetCountKey = "gift_get_count";
  static constexpr const char* GiftSkinKey = "gift_skin";
  static constexpr const char* BoySkinKey = "boy_skin";
  static constexpr const char* GirlSkinKey = "girl_skin";
  static constexpr const char* SkinUnlockKey = "skin_unlock";
  static constexpr const char* FurnitureUnlockKey = "furniture_unlock";
  static constexpr const char* InteriorPutKey = "interior_put";
  static constexpr const char* AdditionalRewardKey = "additional_reward";
  static constexpr const char* HasReviewedKey = "has_reviewed";
  static constexpr const char* IntroductionSeenKey = "introduction_seen";
  static constexpr const char* TextLanguageKey = "text_language";
};

}  // namespace Velmora

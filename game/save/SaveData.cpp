/*
 * Gives the game typed access to its saved progress, with a default for each value, on top of the
 * key/value store. Most getters go through GetRef, which also stores the default when nothing
 * usable is there, so a read can leave a change for the next Apply. Setters change only the
 * store's cache; the disk is reached through Apply, which the pause and quit listeners call.
 * Values loaded from files first pass the per-key rules installed during static initialisation.
 * List values are changed by copying the list, editing the copy and setting it back.
 */
#include "game/save/SaveData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/common/StartupOrder.h"
#include "game/save/DataSerializer.h"

namespace Velmora {

using Engine::Log;

namespace {

// Reads a key as T: a missing, unreadable or other-kind value gives the
// default, which is stored so that the next Apply writes a good file.
// The cached value itself: long lists are looked at, not copied.
template <class T>
const T& GetRef(const char* key, const T& defaultValue) {
  // The reference points into the store's cache, not at defaultValue, so a temporary default is
  // fine. It must not be kept past the next change of the key or the opening of another store.
  auto& store = DataSerializer::Instance();
  if (const SaveValue* value = store.Find(key)) {
    if (const T* typed = std::get_if<T>(value)) return *typed;
    Log::Warning("saved value '{}' holds a value of kind {} where kind {} belongs; it reads as its default", key,
                 SaveKindName(KindOf(*value)), SaveKindName(KindFor<T>()));
  }
  // Also replaces a value of the wrong kind, so the warning above is not repeated on the next
  // read.
  store.SetData(key, SaveValue(defaultValue));
  // Looked up again because the value now lives in the entry that SetData has just filled; get
  // cannot fail, as that entry holds a T.
  return std::get<T>(*store.Find(key));
}

// For small values and for callers that go on to edit the result: the copy outlives later changes
// of the key.
template <class T>
T Get(const char* key, const T& defaultValue) {
  return GetRef<T>(key, defaultValue);
}

// A local static, so another file's initialiser can add a rule before the globals of this file are
// set up.
std::map<std::string, SaveData::ReadRule>& ReadRules() {
  static std::map<std::string, SaveData::ReadRule> rules;
  return rules;
}

// A stored -5 comes back as 0 together with the phrase for the log. Values of other kinds pass
// untouched, since GetRef deals with those.
SaveData::ReadRule AtLeastZero() {
  return [](const SaveValue& value, std::string& why) -> std::optional<SaveValue> {
    const auto* number = std::get_if<std::int32_t>(&value);
    if (number == nullptr || *number >= 0) return std::nullopt;
    why = fmt::format("is {}, below 0: it reads as 0", *number);
    return SaveValue(std::int32_t{0});
  };
}

SaveData::ReadRule Gauge() {
  return [](const SaveValue& value, std::string& why) -> std::optional<SaveValue> {
    const auto* gauge = std::get_if<float>(&value);
    // NaN fails both comparisons and so goes on to the correction, where it becomes 0; 1.5 becomes
    // 1.
    if (gauge == nullptr || (*gauge >= 0.0F && *gauge <= 1.0F)) return std::nullopt;
    const float held = std::isnan(*gauge) ? 0.0F : std::clamp(*gauge, 0.0F, 1.0F);
    why = fmt::format("is {}, outside 0 to 1: it reads as {}", *gauge, held);
    return SaveValue(held);
  };
}

// Every store reads through the rules; the keys of this file get theirs here.
[[maybe_unused]] const bool rulesInstalled = [] {
  DataSerializer::SetReadCheck(
      [](const std::string& key, const SaveValue& value, std::string& why) -> std::optional<SaveValue> {
        // The rule is looked up at each check, so rules added after this point count for every
        // value loaded later.
        const auto it = ReadRules().find(key);
        if (it == ReadRules().end()) return std::nullopt;
        return it->second(value, why);
      });
  ReadRules()[SaveData::CoinKey] = AtLeastZero();
  ReadRules()[SaveData::GiftGetCountKey] = AtLeastZero();
  ReadRules()[SaveData::RelationGaugeKey] = Gauge();
  ReadRules()[SaveData::GiftGaugeKey] = Gauge();
  return true;
}();

// Puts the value in the cache only; nothing reaches the disk before Apply.
template <class T>
void Set(const char* key, T value) {
  DataSerializer::Instance().SetData(key, SaveValue(std::move(value)));
}

// NaN needs its own test because clamp compares, and with NaN each comparison is false, so it
// would be returned unchanged.
float ClampGauge(float gauge) { return std::isnan(gauge) ? 0.0F : std::clamp(gauge, 0.0F, 1.0F); }

// One starting item for each slot category, under its full name such as "furniture_Chair01".
// Interior has none, as decorations are optional.
StringList DefaultFurnitureUnlock() {
  return {FurnitureEnumExtensions::GetDefaultName(FurnitureEnum::Chair),
          FurnitureEnumExtensions::GetDefaultName(FurnitureEnum::Table),
          FurnitureEnumExtensions::GetDefaultName(FurnitureEnum::Floor),
          FurnitureEnumExtensions::GetDefaultName(FurnitureEnum::Wall)};
}

bool Contains(const StringList& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The comma expression registers the hook for its effect and yields true, so the global exists
// just to run this before main.
[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::SaveData, "SaveData.Initialize", [] { SaveData::Initialize(); }),
     true);

std::function<std::string()>& GiftSkinDefault() {
  static std::function<std::string()> compute;
  return compute;
}

// Flushes the store when the application of its world is paused or quits.
// One per world: GetSystem creates it once.
class SaveDataFlush final : public Engine::EngineSystem {
 public:
  explicit SaveDataFlush(Engine::World& world) {
    auto& app = world.GetApplication();
    // The listener is also told about resuming, when there is nothing to flush.
    app.AddPauseListener([](bool paused) {
      if (paused) SaveData::Apply();
    });
    app.AddQuitListener([] { SaveData::Apply(); });
  }
};

}  // namespace

std::int64_t SaveData::FirstLaunch() { return Get<std::int64_t>(FirstLaunchKey, 0); }
void SaveData::SetFirstLaunch(std::int64_t ticks) { Set(FirstLaunchKey, ticks); }
int SaveData::Level() { return Get<std::int32_t>(LevelKey, 1); }
void SaveData::SetLevel(int level) { Set<std::int32_t>(LevelKey, level); }
int SaveData::StartLevel() { return Get<std::int32_t>(StartLevelKey, 0); }
void SaveData::SetStartLevel(int level) { Set<std::int32_t>(StartLevelKey, level); }
int SaveData::AchieveLevel() { return Get<std::int32_t>(AchieveLevelKey, 0); }
void SaveData::SetAchieveLevel(int level) { Set<std::int32_t>(AchieveLevelKey, level); }
bool SaveData::EnableAds() { return Get<bool>(EnableAdsKey, true); }
void SaveData::SetEnableAds(bool enable) { Set(EnableAdsKey, enable); }
bool SaveData::EnableHaptic() { return Get<bool>(EnableHapticKey, true); }
void SaveData::SetEnableHaptic(bool enable) { Set(EnableHapticKey, enable); }
std::string SaveData::TextLanguage() {
  // Asks the store directly instead of using Get, so reading an unset language does not store a
  // default. A value of another kind also reads as empty, without a warning.
  const SaveValue* value = DataSerializer::Instance().Find(TextLanguageKey);
  const auto* code = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return code != nullptr ? *code : std::string();
}
void SaveData::SetTextLanguage(const std::string& code) { Set(TextLanguageKey, code); }

bool SaveData::EnableMusic() { return Get<bool>(EnableMusicKey, true); }
void SaveData::SetEnableMusic(bool enable) { Set(EnableMusicKey, enable); }
int SaveData::Coin() { return Get<std::int32_t>(CoinKey, 0); }
void SaveData::SetCoin(int coins) { Set<std::int32_t>(CoinKey, coins); }
// Adds or takes coins and keeps the balance between 0 and the largest 32-bit value. With 100
// coins, a delta of -150 gives -50, which is stored as 0.
void SaveData::AddCoin(long long delta) {
  // Both in range of long long: no sum of an int and a clamped delta overflows it.
  constexpr long long most = std::numeric_limits<std::int32_t>::max();
  // A huge delta is first cut to the 32-bit range: 10 coins plus the largest delta make
  // 2147483657, which the next line brings down to 2147483647.
  const long long sum = static_cast<long long>(Coin()) + std::clamp(delta, -most - 1, most);
  SetCoin(static_cast<int>(std::clamp(sum, 0LL, most)));
}
int SaveData::Relation() { return Get<std::int32_t>(RelationKey, 0); }
void SaveData::SetRelation(int relation) { Set<std::int32_t>(RelationKey, relation); }
float SaveData::RelationGauge() { return Get<float>(RelationGaugeKey, 0.0F); }
// Clamped on writing as well, because the read rule sees only values loaded from a file, not those
// set during play.
void SaveData::SetRelationGauge(float gauge) { Set(RelationGaugeKey, ClampGauge(gauge)); }
float SaveData::GiftGauge() { return Get<float>(GiftGaugeKey, 0.0F); }
void SaveData::SetGiftGauge(float gauge) { Set(GiftGaugeKey, ClampGauge(gauge)); }
int SaveData::GiftGetCount() { return Get<std::int32_t>(GiftGetCountKey, 0); }
void SaveData::SetGiftGetCount(int count) { Set<std::int32_t>(GiftGetCountKey, count); }
std::string SaveData::BoySkin() { return Get<std::string>(BoySkinKey, DefaultBoySkin); }
void SaveData::SetBoySkin(const std::string& skin) { Set(BoySkinKey, skin); }
std::string SaveData::GirlSkin() { return Get<std::string>(GirlSkinKey, DefaultGirlSkin); }
void SaveData::SetGirlSkin(const std::string& skin) { Set(GirlSkinKey, skin); }
bool SaveData::AdditionalReward() { return Get<bool>(AdditionalRewardKey, false); }
void SaveData::SetAdditionalReward(bool used) { Set(AdditionalRewardKey, used); }
bool SaveData::HasReviewed() { return Get<bool>(HasReviewedKey, false); }
void SaveData::SetHasReviewed(bool reviewed) { Set(HasReviewedKey, reviewed); }
bool SaveData::IntroductionSeen() { return Get<bool>(IntroductionSeenKey, false); }
void SaveData::SetIntroductionSeen(bool seen) { Set(IntroductionSeenKey, seen); }

std::string SaveData::GiftSkin() {
  auto& store = DataSerializer::Instance();
  // Tested before the default is worked out, since an argument to Get would be computed on every
  // call, even with a skin already stored.
  if (auto value = store.GetData(GiftSkinKey))
    if (const auto* skin = std::get_if<std::string>(&*value)) return *skin;
  const auto& compute = GiftSkinDefault();
  // Get stores the result, so the choice is made once and then stays. The function must therefore
  // be installed before the first read of a store that has no gift skin yet.
  return Get<std::string>(GiftSkinKey, compute ? compute() : std::string());
}
void SaveData::SetGiftSkin(const std::string& skin) { Set(GiftSkinKey, skin); }
void SaveData::SetGiftSkinDefault(std::function<std::string()> computeDefault) {
  GiftSkinDefault() = std::move(computeDefault);
}

// Returns a copy, for callers that edit the list or keep it while skins are being unlocked.
StringList SaveData::GetSkinUnlockData() { return SkinUnlockList(); }

const StringList& SaveData::SkinUnlockList() {
  // Built once, so checking a skin against a stored list creates no default list each time.
  static const StringList defaults{DefaultBoySkin, DefaultGirlSkin};
  return GetRef<StringList>(SkinUnlockKey, defaults);
}

// An empty rule removes the key's rule. Values already in the cache are not checked again; the
// change counts from the next load from a file.
void SaveData::SetReadRule(const std::string& key, ReadRule rule) {
  if (rule)
    ReadRules()[key] = std::move(rule);
  else
    ReadRules().erase(key);
}

void SaveData::UnlockSkin(const std::string& skinName) {
  StringList skins = GetSkinUnlockData();
  // Unlocking twice leaves the list as it was and marks nothing for writing.
  if (Contains(skins, skinName)) return;
  skins.push_back(skinName);
  Set(SkinUnlockKey, std::move(skins));
}

bool SaveData::IsUnlockedSkin(const std::string& skinName) { return Contains(SkinUnlockList(), skinName); }

std::string SaveData::GetFurniture(FurnitureEnum category) {
  return GetFurniture(FurnitureEnumExtensions::GetKey(category), FurnitureEnumExtensions::GetDefaultName(category));
}

// The value stored is the full item name, not just its number, so the default has to be a full
// name too.
std::string SaveData::GetFurniture(const std::string& key, const std::string& defaultName) {
  return Get<std::string>(key.c_str(), defaultName);
}

// Chair and "03" give "furniture_Chair03", the form used both for a chosen slot item and in the
// unlock list.
std::string SaveData::GetFurnitureName(FurnitureEnum category, const std::string& name) {
  return FurnitureEnumExtensions::GetKey(category) + name;
}

void SaveData::SetFurniture(FurnitureEnum category, const std::string& name) {
  // Decorations have no single slot to overwrite, so a second call with the same name takes the
  // item away again. They are stored by their bare name, without the category prefix.
  if (category == FurnitureEnum::Interior) {
    ToggleInterior(name);
    return;
  }
  const std::string key = FurnitureEnumExtensions::GetKey(category);
  Set(key.c_str(), GetFurnitureName(category, name));
}

StringList SaveData::GetFurnitureUnlockData() { return Get<StringList>(FurnitureUnlockKey, DefaultFurnitureUnlock()); }

void SaveData::UnlockFurniture(FurnitureEnum category, const std::string& name) {
  StringList items = GetFurnitureUnlockData();
  // The unlock list is shared by all categories, so the category is part of the entry; Chair "02"
  // and Table "02" stay apart.
  const std::string item = GetFurnitureName(category, name);
  if (Contains(items, item)) return;
  items.push_back(item);
  Set(FurnitureUnlockKey, std::move(items));
}

bool SaveData::IsUnlockedFurniture(FurnitureEnum category, const std::string& name) {
  // Spares building the four default names for each check, and GetRef spares copying the list.
  static const StringList defaults = DefaultFurnitureUnlock();
  return Contains(GetRef<StringList>(FurnitureUnlockKey, defaults), GetFurnitureName(category, name));
}

StringList SaveData::GetInteriorPutData() { return Get<StringList>(InteriorPutKey, StringList{}); }

void SaveData::ToggleInterior(const std::string& name) {
  StringList placed = GetInteriorPutData();
  // Removing keeps the order of the remaining items; a newly placed one goes to the end.
  if (auto it = std::find(placed.begin(), placed.end(), name); it != placed.end())
    placed.erase(it);
  else
    placed.push_back(name);
  Set(InteriorPutKey, std::move(placed));
}

// Returns false when any changed key could not be written; those keys stay marked and are tried at
// the next call. Exceptions are turned into false as well, so the pause and quit listeners do not
// pass them on to the application.
bool SaveData::Apply() {
  try {
    return DataSerializer::Instance().Apply();
  } catch (const std::exception& e) {
    Log::Error("saving failed: {}", e.what());
    return false;
  }
}

void SaveData::Initialize() {
  // Without a current world there is no application to listen to, so nothing is set up and saving
  // is left to explicit Apply calls.
  if (Engine::World* world = Engine::World::CurrentOrNull()) world->GetSystem<SaveDataFlush>();
}

}  // namespace Velmora

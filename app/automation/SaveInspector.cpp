/*
 * Maps the store's digest-named files back to keys and kinds, and converts values from text or
 * JSON with strict checks. KnownSaveKeys is the shared table: it gives the kinds, the digests that
 * Entries looks up and the order in which entries are listed. Open must succeed before there is an
 * inspector to use; Entries then reads the folder afresh on each call, and Set checks a value
 * before it opens the store for writing.
 */
#include "app/automation/SaveInspector.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "game/save/DataSerializer.h"
#include "game/save/FurnitureEnum.h"
#include "game/save/SaveData.h"

namespace Velmora::App {

namespace fs = std::filesystem;

// Built once, on the first call, and returned by reference. The position of a key matters: Entries
// sorts by it, so moving a row changes the order of a dump.
const std::vector<KnownSaveKey>& KnownSaveKeys() {
  static const std::vector<KnownSaveKey> keys = [] {
    std::vector<KnownSaveKey> k = {
        {SaveData::FirstLaunchKey, SaveKind::Long},
        {SaveData::LevelKey, SaveKind::Int},
        {SaveData::StartLevelKey, SaveKind::Int},
        {SaveData::AchieveLevelKey, SaveKind::Int},
        {SaveData::EnableAdsKey, SaveKind::Bool},
        {SaveData::EnableHapticKey, SaveKind::Bool},
        {SaveData::EnableMusicKey, SaveKind::Bool},
        {SaveData::CoinKey, SaveKind::Int},
        {SaveData::RelationKey, SaveKind::Int},
        {SaveData::RelationGaugeKey, SaveKind::Float},
        {SaveData::GiftGaugeKey, SaveKind::Float},
        {SaveData::GiftGetCountKey, SaveKind::Int},
        {SaveData::GiftSkinKey, SaveKind::String},
        {SaveData::BoySkinKey, SaveKind::String},
        {SaveData::GirlSkinKey, SaveKind::String},
        {SaveData::SkinUnlockKey, SaveKind::StringList},
        {SaveData::FurnitureUnlockKey, SaveKind::StringList},
        {SaveData::InteriorPutKey, SaveKind::StringList},
        {SaveData::AdditionalRewardKey, SaveKind::Bool},
        {SaveData::HasReviewedKey, SaveKind::Bool},
        {SaveData::IntroductionSeenKey, SaveKind::Bool},
        {SaveData::TextLanguageKey, SaveKind::String},
    };
    // Each furniture category has a key of its own, taken from GetKey so that the spelling stays
    // in one place. These four follow the rows above in the listing order.
    for (FurnitureEnum category :
         {FurnitureEnum::Table, FurnitureEnum::Chair, FurnitureEnum::Floor, FurnitureEnum::Wall})
      k.push_back({FurnitureEnumExtensions::GetKey(category), SaveKind::String});
    return k;
  }();
  return keys;
}

std::optional<SaveKind> KnownSaveKind(const std::string& key) {
  for (const auto& known : KnownSaveKeys())
    if (known.key == key) return known.kind;
  return std::nullopt;
}

// SaveKindFromShortName compares against these same names, so the two directions cannot drift
// apart. A new kind needs a case here and a place in that function's list, or its name will not be
// recognised.
const char* SaveKindShortName(SaveKind kind) {
  switch (kind) {
    case SaveKind::Bool:
      return "bool";
    case SaveKind::Int:
      return "int";
    case SaveKind::Long:
      return "long";
    case SaveKind::Float:
      return "float";
    case SaveKind::String:
      return "string";
    case SaveKind::StringList:
      return "list";
  }
  return "?";
}

std::optional<SaveKind> SaveKindFromShortName(const std::string& name) {
  for (SaveKind kind :
       {SaveKind::Bool, SaveKind::Int, SaveKind::Long, SaveKind::Float, SaveKind::String, SaveKind::StringList})
    if (name == SaveKindShortName(kind)) return kind;
  return std::nullopt;
}

namespace {

// Accepts text that is a number of type T from first to last character. from_chars takes no
// leading space or plus sign and reports overflow: as a 32-bit number, "2147483648" fails through
// ec, while "12x" parses as 12 but stops before the end and is refused too.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SaveValue> SaveValueFromText(SaveKind kind, const std::string& text, std::string& error) {
  switch (kind) {
    case SaveKind::Bool:
      if (text == "true" || text == "1") return SaveValue(true);
      if (text == "false" || text == "0") return SaveValue(false);
      error = "a bool is true or false, not '" + text + "'";
      return std::nullopt;
    case SaveKind::Int:
      if (auto v = WholeNumber<std::int32_t>(text)) return SaveValue(*v);
      error = "an int is a whole number from -2147483648 to 2147483647, not '" + text + "'";
      return std::nullopt;
    case SaveKind::Long:
      if (auto v = WholeNumber<std::int64_t>(text)) return SaveValue(*v);
      error = "a long is a whole 64-bit number, not '" + text + "'";
      return std::nullopt;
    case SaveKind::Float: {
      char* end = nullptr;
      const float v = std::strtof(text.c_str(), &end);
      // Empty text needs its own test: strtof converts nothing and leaves end on the terminator,
      // which would pass as 0. "0.5x" stops at the x, and "1e99" overflows to infinity, which
      // isfinite refuses.
      if (text.empty() || end == nullptr || *end != '\0' || !std::isfinite(v)) {
        error = "a float is a finite number, not '" + text + "'";
        return std::nullopt;
      }
      return SaveValue(v);
    }
    case SaveKind::String:
      return SaveValue(text);
    case SaveKind::StringList: {
      // With exceptions turned off, bad syntax comes back as a discarded value. Valid JSON of the
      // wrong shape, such as {} or [1], gets past this check and is refused by SaveValueFromJson.
      const auto json = nlohmann::json::parse(text, nullptr, false);
      if (json.is_discarded()) {
        error = "a list is a JSON array of strings such as '[\"boy_01\", \"girl_01\"]', not '" + text + "'";
        return std::nullopt;
      }
      return SaveValueFromJson(kind, json, error);
    }
  }
  return std::nullopt;
}

// Converts without coercion between JSON types: 1 is not a bool, and 3.0 is not an int because it
// is stored as a floating-point number. A float does accept whole numbers.
std::optional<SaveValue> SaveValueFromJson(SaveKind kind, const nlohmann::json& json, std::string& error) {
  const auto wrong = [&]() -> std::optional<SaveValue> {
    error = fmt::format("{} {} cannot be {}", kind == SaveKind::Int ? "an" : "a", SaveKindShortName(kind), json.dump());
    return std::nullopt;
  };
  switch (kind) {
    case SaveKind::Bool:
      if (!json.is_boolean()) return wrong();
      return SaveValue(json.get<bool>());
    case SaveKind::Int:
    case SaveKind::Long: {
      if (!json.is_number_integer()) return wrong();
      // Must come before the signed read below: 9223372036854775808 fits an unsigned 64-bit number
      // but would turn negative as an int64.
      if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        return wrong();
      const std::int64_t v = json.get<std::int64_t>();
      if (kind == SaveKind::Long) return SaveValue(v);
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return wrong();
      return SaveValue(static_cast<std::int32_t>(v));
    }
    case SaveKind::Float:
      // The limit lies just under the largest float, so the narrowing below stays finite. 1e39 is
      // finite as a double but is refused here.
      if (!json.is_number() || !std::isfinite(json.get<double>()) || std::abs(json.get<double>()) > 3.4e38)
        return wrong();
      return SaveValue(json.get<float>());
    case SaveKind::String:
      if (!json.is_string()) return wrong();
      return SaveValue(json.get<std::string>());
    case SaveKind::StringList: {
      if (!json.is_array()) return wrong();
      StringList list;
      // One item that is not a string refuses the whole list; an empty array gives an empty list.
      for (const auto& item : json) {
        if (!item.is_string()) return wrong();
        list.push_back(item.get<std::string>());
      }
      return SaveValue(std::move(list));
    }
  }
  return std::nullopt;
}

// Applies to the two gauge keys, with 0 and 1 themselves allowed. A value of another kind gives no
// problem here, since kinds are checked elsewhere.
std::string SaveValueProblem(const std::string& key, const SaveValue& value) {
  if (key != SaveData::RelationGaugeKey && key != SaveData::GiftGaugeKey) return "";
  const float* gauge = std::get_if<float>(&value);
  if (gauge != nullptr && (*gauge < 0.0F || *gauge > 1.0F)) return "a gauge runs from 0 to 1";
  return "";
}

// Looks without creating anything. The error_code overloads turn a failed lookup into false
// instead of an exception, so a path that cannot be examined is refused like a missing one.
std::optional<SaveInspector> SaveInspector::Open(const std::string& dataDirectory, std::string& error) {
  std::error_code ec;
  const fs::path dir(dataDirectory);
  if (!fs::is_directory(dir, ec)) {
    error = "'" + dataDirectory + "' is not a directory";
    return std::nullopt;
  }
  if (!fs::is_directory(dir / DataSerializer::DirectoryName, ec)) {
    error = fmt::format("'{}' is not a save directory: it has no '{}' folder{}", dataDirectory,
                        DataSerializer::DirectoryName,
                        dir.filename() == DataSerializer::DirectoryName ? " (give the folder that holds it)" : "");
    return std::nullopt;
  }
  return SaveInspector(dataDirectory);
}

std::vector<SaveInspector::Entry> SaveInspector::Entries() const {
  const fs::path store = fs::path(m_dataDirectory) / DataSerializer::DirectoryName;
  std::map<std::string, std::string> keyOfDigest;
  // A digest is not turned back into a key; instead each known key is hashed and the file names
  // are looked up among the results.
  for (const auto& known : KnownSaveKeys()) keyOfDigest[DataSerializer::KeyDigest(known.key)] = known.key;
  std::vector<Entry> entries;
  std::error_code ec;
  // If the folder cannot be opened, the iterator starts at its end and the result is empty.
  for (const auto& file : fs::directory_iterator(store, ec)) {
    Entry entry;
    entry.file = file.path().filename().string();
    std::string digest = entry.file;
    if (file.path().extension() == ".tmp") {
      entry.unfinishedWrite = true;
      // Dropping ".tmp" leaves the digest, so an unfinished write can still be shown under its
      // key.
      digest = file.path().stem().string();
    }
    if (auto it = keyOfDigest.find(digest); it != keyOfDigest.end()) entry.key = it->second;
    if (!entry.unfinishedWrite) entry.value = DataSerializer::ReadFile(file.path(), &entry.problem);
    entries.push_back(std::move(entry));
  }
  // An unknown file finds no row, so its index is the table's size and it sorts after the known
  // keys. Entries with equal indexes go by file name, which puts a key's file before its ".tmp".
  const auto order = [](const Entry& e) {
    const auto& keys = KnownSaveKeys();
    const auto it =
        std::find_if(keys.begin(), keys.end(), [&](const KnownSaveKey& k) { return e.key && k.key == *e.key; });
    return std::make_pair(static_cast<size_t>(it - keys.begin()), e.file);
  };
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return order(a) < order(b); });
  return entries;
}

// The value's kind is not compared with the key's known kind here, so the caller must have matched
// them.
bool SaveInspector::Set(const std::string& key, const SaveValue& value, std::string& error) const {
  if (std::string problem = SaveValueProblem(key, value); !problem.empty()) {
    error = problem;
    return false;
  }
  DataSerializer store(m_dataDirectory);
  store.SetData(key, value, false);
  if (!store.Apply(key)) {
    error = "the value could not be written (see the log)";
    return false;
  }
  return true;
}

}  // namespace Velmora::App

/*
 * Compares the save store's cache, the files on disk and the level table, and returns a sentence
 * for each rule that fails. CheckSaveInvariants first walks the files, then the cached keys, then
 * the kinds and ranges of known keys. It does not stop at the first failure, so one call can
 * report several. The range and gauge helpers read through Held and pass over absent values and
 * values of another kind, which the kind rule reports.
 */
#include "app/monkey/SaveInvariants.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>

#include "app/automation/SaveInspector.h"
#include "game/save/SaveData.h"

namespace Velmora::App {

namespace {

namespace fs = std::filesystem;

std::string Shown(const SaveValue& value) { return SaveValueToJson(value).dump(); }

// What the game holds for a key, or else what its file holds, as it stands: the
// store's reads bring a file's value into range, which would hide a bad value on disk.
std::optional<SaveValue> Held(DataSerializer& store, const std::string& key) {
  // The cache wins over the file. A disabled entry counts as no value, and its file is not
  // consulted.
  if (const CacheData* entry = store.Entry(key)) {
    if (entry->Disabled) return std::nullopt;
    return entry->Data;
  }
  return DataSerializer::ReadFile(store.FilePath(key));
}

// Both bounds are allowed values. INT32_MAX as `high` means no upper limit, and the message then
// leaves the range out: -5 coins reads "is -5, below zero", while level 31 of 30 reads "is 31,
// outside the level table (1 to 30)".
void CheckRange(std::vector<std::string>& failures, DataSerializer& store, const char* key, int low, int high,
                const char* what) {
  const auto value = Held(store, key);
  if (!value) return;
  const auto* number = std::get_if<std::int32_t>(&*value);
  if (number == nullptr) return;  // the kind rule reports it
  if (*number >= low && *number <= high) return;
  if (high == INT32_MAX)
    failures.push_back(fmt::format("saved '{}' is {}, {}", key, *number, what));
  else
    failures.push_back(fmt::format("saved '{}' is {}, {} ({} to {})", key, *number, what, low, high));
}

void CheckGauge(std::vector<std::string>& failures, DataSerializer& store, const char* key) {
  const auto value = Held(store, key);
  if (!value) return;
  const auto* gauge = std::get_if<float>(&*value);
  if (gauge == nullptr) return;
  // Written as a negated test so that NaN fails too: every comparison with NaN is false, so
  // testing for below 0 or above 1 would let it through.
  if (!(*gauge >= 0.0F && *gauge <= 1.0F))
    failures.push_back(fmt::format("saved gauge '{}' is {}, outside 0..1", key, *gauge));
}

}  // namespace

std::vector<std::string> CheckSaveInvariants(DataSerializer& store, const LevelMaster& levels) {
  std::vector<std::string> failures;

  // Every file of the store decodes, and each one the cache calls saved holds the cached value.
  std::map<std::string, std::string> keyOfFile;
  // Maps file names back to keys. Cached keys and known keys are both needed, since either list
  // may hold a key the other lacks.
  for (const auto& key : store.CachedKeys()) keyOfFile[store.FilePath(key).filename().string()] = key;
  for (const auto& rule : KnownSaveKeys()) keyOfFile[store.FilePath(rule.key).filename().string()] = rule.key;
  std::error_code ec;
  // With the error code, a directory that cannot be opened gives no files to check instead of an
  // exception.
  for (auto it = fs::directory_iterator(store.Directory(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    const auto known = keyOfFile.find(name);
    const std::string label = known != keyOfFile.end() ? "'" + known->second + "'" : "in file " + name;
    std::string error;
    const auto onDisk = DataSerializer::ReadFile(it->path(), &error);
    if (!onDisk) {
      failures.push_back(fmt::format("saved value {} does not decode: {}", label, error));
      continue;
    }
    // A file that belongs to no key only has to decode; there is nothing to compare it with.
    if (known == keyOfFile.end()) continue;
    const CacheData* entry = store.Entry(known->second);
    // An entry not yet marked saved may rightly differ from its file. Encoded forms are compared,
    // so two values count as equal when they would be written alike.
    if (entry != nullptr && entry->Saved && !entry->Disabled &&
        DataSerializer::FileImage(entry->Data) != DataSerializer::FileImage(*onDisk))
      failures.push_back(fmt::format("saved value {} is {} on disk but {} in the game, which calls it saved", label,
                                     Shown(*onDisk), Shown(entry->Data)));
  }
  // The walk above sees only files that exist, so a saved entry whose file is gone has to be
  // looked for from the cache's side.
  for (const auto& key : store.CachedKeys()) {
    const CacheData* entry = store.Entry(key);
    if (entry != nullptr && entry->Saved && !entry->Disabled && !fs::exists(store.FilePath(key), ec))
      failures.push_back(fmt::format("saved value '{}' has no file, though the game calls it saved", key));
  }

  for (const auto& rule : KnownSaveKeys()) {
    const auto value = Held(store, rule.key);
    if (value && KindOf(*value) != rule.kind)
      failures.push_back(fmt::format("saved '{}' holds a value of kind {} ({}) where kind {} belongs", rule.key,
                                     SaveKindName(KindOf(*value)), Shown(*value), SaveKindName(rule.kind)));
  }

  CheckRange(failures, store, SaveData::CoinKey, 0, INT32_MAX, "below zero");
  CheckRange(failures, store, SaveData::GiftGetCountKey, 0, INT32_MAX, "below zero");
  CheckRange(failures, store, SaveData::RelationKey, 0, INT32_MAX, "below zero");
  CheckGauge(failures, store, SaveData::RelationGaugeKey);
  CheckGauge(failures, store, SaveData::GiftGaugeKey);
  const int max = levels.Max();
  // The current level starts at 1, while the two below may also be 0.
  CheckRange(failures, store, SaveData::LevelKey, 1, max, "outside the level table");
  CheckRange(failures, store, SaveData::StartLevelKey, 0, max, "outside the level table");
  CheckRange(failures, store, SaveData::AchieveLevelKey, 0, max, "outside the level table");
  return failures;
}

}  // namespace Velmora::App

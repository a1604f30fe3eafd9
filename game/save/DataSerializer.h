// The key/value file store under saved progress: one file per key in
// "serialize_data" of the data directory, named by the SHA-256 of the key, a
// cache of every value read or set, and writes only when asked (Apply).
//
// A file is one flags byte (always 0 here: no encryption, no compression)
// followed by the value's payload (SaveValue.h). A key is written to a
// temporary file that is flushed to disk and then renamed over the old file,
// so a process that dies at any moment leaves either the old or the new value.
// SaveFaults.h can make these writes fail on purpose (tests, --save-fault).
#pragma once

#include <any>
#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/save/SaveValue.h"

namespace Velmora {

struct CacheData {
  SaveValue Data;
  bool Saved = false;     // the file holds Data
  bool Disabled = false;  // removed: Apply deletes the file and the entry
};

// A stored value of another kind than the one asked for.
class SaveKindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataSerializer {
 public:
  // Encryption and compression are never switched on in this game; a file
  // whose flags ask for them is treated as unreadable.
  struct Settings {
    std::optional<std::string> encryptionKey;
    std::optional<std::string> encryptionIv;
    bool compress = false;
  };

  // Looks at a value just read from its file: a value the game cannot hold
  // comes back brought into range (with `why`, a phrase for the log line that
  // names the key), nullopt when it is fine. The store keeps the corrected
  // value and writes it at the next Apply.
  using ReadCheck =
      std::function<std::optional<SaveValue>(const std::string& key, const SaveValue& value, std::string& why)>;
  // One check for every store of the process (the saved values' facade installs it).
  static void SetReadCheck(ReadCheck check);

  static constexpr const char* DirectoryName = "serialize_data";
  static constexpr std::uint8_t FlagEncrypted = 1;
  static constexpr std::uint8_t FlagCompressed = 2;

  // The process-wide store, created on first use in the current world's data directory.
  static DataSerializer& Instance();
  // Replaces the store with a fresh one (empty cache) on another data directory:
  // the start of a process as far as saved values are concerned.
  static DataSerializer& Open(const std::filesystem::path& dataDirectory);
  // Whether a store is open (Instance() would otherwise open one in the world's or the working folder).
  static bool IsOpen();
  // How many stores this process has opened: what was read from one belongs to that one only.
  static std::uint64_t OpenCount();

  explicit DataSerializer(const std::filesystem::path& dataDirectory);

  // 64 lower-case hexadecimal digits of the SHA-256 of the key's UTF-8 bytes.
  static std::string KeyDigest(const std::string& key);
  std::filesystem::path FilePath(const std::string& key) const;
  const std::filesystem::path& Directory() const { return m_directory; }

  void SetData(const std::string& key, SaveValue value, bool withApply = false);
  // Accepts only the six saved kinds (and string literals); anything else is
  // refused with std::invalid_argument and leaves the cache as it was.
  template <class A>
  requires std::same_as<std::decay_t<A>, std::any>
  void SetData(const std::string& key, const A& value, bool withApply = false) { SetAny(key, value, withApply); }

  // The cached value (the file is read on first use); nullopt when there is
  // none, the key is removed, or its file cannot be read for any reason (a
  // damaged value, a folder in its place, an I/O error: logged once a key).
  std::optional<SaveValue> GetData(const std::string& key);
  // The same without a copy: the cached value, valid until the key next changes; null where GetData gives nullopt.
  const SaveValue* Find(const std::string& key);
  // The value as T, or T's empty value when there is none; SaveKindError when
  // another kind is stored.
  template <class T>
  T GetValue(const std::string& key) {
    auto value = GetData(key);
    if (!value) return T{};
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    throw SaveKindError("saved value '" + key + "' is a " + SaveKindName(KindOf(*value)) + ", not a " +
                        SaveKindName(KindFor<T>()));
  }
  bool ExistsData(const std::string& key) const;

  // Writes one key when it changed; false (logged) when the write failed, in
  // which case the entry stays unsaved and the next Apply tries again.
  bool Apply(const std::string& key);
  // Writes every changed key; false when any write failed (the others still happen).
  bool Apply();

  void RemoveData(const std::string& key, bool withApply = false);
  // Deletes every file of the store and empties the cache.
  void ClearAllData();
  void PreLoad(const std::vector<std::string>& keys);

  const Settings& GetSettings() const { return m_settings; }
  // The cache entry of a key, if cached (tests, the save inspector).
  const CacheData* Entry(const std::string& key) const;
  std::vector<std::string> CachedKeys() const;

  // Reads a key's file as the store would, without touching the cache; nullopt
  // with the reason in `error` when it is missing or unreadable.
  static std::optional<SaveValue> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
  static std::vector<std::uint8_t> FileImage(const SaveValue& value);

 private:
  void SetAny(const std::string& key, const std::any& value, bool withApply);
  // Steps 1 to 3 of a key's write; `renamed` is set when the folder changed.
  bool ApplyOne(const std::string& key, bool& renamed);
  // Writes a temporary file, flushes it to disk and renames it over the key's file.
  bool WriteFile(const std::string& key, const SaveValue& value);
  void DeleteFile(const std::string& key);

  std::filesystem::path m_directory;
  Settings m_settings;
  std::map<std::string, CacheData> m_cache;
  std::set<std::string> m_unreadable;  // keys whose unreadable file has been logged
};

}  // namespace Velmora

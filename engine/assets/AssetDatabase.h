// Everything authored under the asset roots, found by name: scenes
// (scenes/NAME.json), prefabs (prefabs/**/NAME.json), data assets (any other
// NAME.json, with a "type" field) and other files (pictures, sounds, texts).
// Later roots shadow earlier ones (tests add their own fixtures root).
// Data assets are read once and cached.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/LoadReport.h"

namespace Velmora::Engine {

enum class AssetKind { Scene, Prefab, Data, File };

struct AssetInfo {
  AssetKind kind = AssetKind::File;
  std::string name;  // file stem ("Coin"), or file name with extension for other files ("coin.png")
  std::filesystem::path path;
};

// Data asset types by the name their files give in "type".
class DataAssetRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>(const Json&, ReadContext&)> read;
  };
  static DataAssetRegistry& Instance();
  template <class T>
  requires Described<T>
  bool Register(std::string name) {
    Entry entry;
    entry.name = name;
    entry.type = std::type_index(typeid(T));
    entry.read = [](const Json& json, ReadContext& ctx) -> std::shared_ptr<void> {
      auto value = std::make_shared<T>();
      Fields<T>::Of().ReadObject(*value, json, ctx, {"type"});
      if constexpr (requires(T & t, ReadContext & c) { t.OnLoaded(c); }) value->OnLoaded(ctx);
      return value;
    };
    return Add(std::move(entry));
  }
  const Entry* Find(const std::string& name) const;
  const Entry* FindByType(std::type_index type) const;
  std::vector<std::string> Names() const;

 private:
  bool Add(Entry entry);
  std::map<std::string, Entry> m_byName;
};

class AssetDatabase {
 public:
  // Indexes the roots (the shipped assets first) and makes scene files loadable by name.
  static void Initialize(const std::vector<std::filesystem::path>& roots);
  static void AddRoot(const std::filesystem::path& root);
  static const std::vector<std::filesystem::path>& Roots();
  // The shipped assets' folder as found for this process (AssetLocation); empty when none was found.
  static std::filesystem::path DefaultRoot();

  static std::optional<std::filesystem::path> Find(AssetKind kind, const std::string& name);
  static std::vector<AssetInfo> All();
  // Problems found while indexing (duplicate names in one root).
  static const LoadReport& IndexReport();

  // Parsed JSON of an asset (cached), or null after adding the problem to `report`.
  static std::shared_ptr<const Json> LoadJson(AssetKind kind, const std::string& name, LoadReport& report);

  // A data asset of type T by name; null (with the problem logged) when missing or broken.
  template <class T>
  static std::shared_ptr<const T> Load(const std::string& name) {
    LoadReport report;
    auto value = std::static_pointer_cast<const T>(LoadData(std::type_index(typeid(T)), name, report));
    report.LogAll();
    return value;
  }
  template <class T>
  static std::shared_ptr<const T> Load(const std::string& name, LoadReport& report) {
    return std::static_pointer_cast<const T>(LoadData(std::type_index(typeid(T)), name, report));
  }
  // Reads any data asset by its file's "type" (validation).
  static std::shared_ptr<const void> LoadAny(const std::string& name, LoadReport& report);
  // Whole text of another file ("ForbiddenWords.txt"), or nullopt.
  static std::optional<std::string> ReadText(const std::string& fileName);

  // The JSON files parsed since the cache was last cleared, in the order they were read (what a load cost).
  static const std::vector<std::filesystem::path>& JsonFilesRead();
  // Forgets cached assets (tests that write fixture files).
  static void ClearCache();

 private:
  static std::shared_ptr<const void> LoadData(std::type_index type, const std::string& name, LoadReport& report);
};

// A data asset referenced by name from another file, loaded on first use.
template <class T>
struct AssetRef {
  std::string name;
  std::shared_ptr<const T> Get() const {
    if (!m_cache && !name.empty()) m_cache = AssetDatabase::Load<T>(name);
    return m_cache;
  }
  explicit operator bool() const { return !name.empty(); }

 private:
  mutable std::shared_ptr<const T> m_cache;
};

template <class T>
struct FieldCodec<AssetRef<T>> {
  static void Read(const Json& json, AssetRef<T>& out, ReadContext& ctx) {
    if (json.is_null()) {
      out = {};
      return;
    }
    if (!json.is_string()) return ctx.Error(std::string("expected an asset name, found ") + JsonTypeName(json));
    out.name = json.get<std::string>();
    if (!AssetDatabase::Find(AssetKind::Data, out.name)) ctx.Error("no data asset named '" + out.name + "'");
  }
  static void Copy(const AssetRef<T>& s, AssetRef<T>& t, const CloneContext&) { t = s; }
};

// The name of another file (a picture, a sound), checked to exist.
struct FileRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  std::optional<std::filesystem::path> Path() const { return AssetDatabase::Find(AssetKind::File, name); }
};
template <>
struct FieldCodec<FileRef> {
  static void Read(const Json& json, FileRef& out, ReadContext& ctx);
  static void Copy(const FileRef& s, FileRef& t, const CloneContext&) { t = s; }
};

}  // namespace Velmora::Engine

#define VELMORA_REGISTER_DATA_ASSET(Type, Name)                                   \
  namespace {                                                                     \
  [[maybe_unused]] const bool VELMORA_CONCAT(velmoraAssetRegistered_, __LINE__) = \
      ::Velmora::Engine::DataAssetRegistry::Instance().Register<Type>(Name);      \
  }
#ifndef VELMORA_CONCAT
#define VELMORA_CONCAT_INNER(a, b) a##b
#define VELMORA_CONCAT(a, b) VELMORA_CONCAT_INNER(a, b)
#endif

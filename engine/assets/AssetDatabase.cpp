/*
 * Walks each asset root once into a name index, then serves lookups, parsed JSON and typed data
 * assets from it. A typed load goes from the index to the parsed JSON, through the registry entry
 * that the file's "type" selects, and into a cache of finished values. All of it shares one
 * process-wide `Database`, so a root has to be indexed before its names resolve, and adding a root
 * drops what was cached. Content problems go into the caller's `LoadReport` and a null comes back;
 * failed loads are not cached, so asking again reads and reports again.
 */
#include "engine/assets/AssetDatabase.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <unordered_map>

#include "engine/assets/AssetLocation.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"

namespace Velmora::Engine {

namespace fs = std::filesystem;

namespace {
// Sizes the per-kind arrays, which `KindIndex` indexes directly. `File` has to stay the last
// enumerator: a kind added after it would index past their end.
constexpr size_t kAssetKinds = static_cast<size_t>(AssetKind::File) + 1;
size_t KindIndex(AssetKind kind) { return static_cast<size_t>(kind); }

struct Database {
  std::vector<fs::path> roots;
  // Owns the entries that `byName` points at. A `std::map` never moves its nodes as it grows, so
  // those pointers hold while roots are added; a container that relocates its elements would break
  // them.
  std::map<std::pair<AssetKind, std::string>, AssetInfo> index;
  // The same entries by kind and name, hashed: every reference a load reads is looked up here.
  std::array<std::unordered_map<std::string, const AssetInfo*>, kAssetKinds> byName;
  std::map<std::string, std::string> fileStems;  // stem -> file name, for other files
  LoadReport indexReport;
  std::array<std::unordered_map<std::string, std::shared_ptr<const Json>>, kAssetKinds> json;
  std::vector<fs::path> jsonFilesRead;
  std::map<std::string, std::shared_ptr<const void>> data;
};
Database& Db() {
  static Database db;
  return db;
}

// Only the first folder below the root decides the kind of a .json file, so
// scenes/intro/Start.json is a scene while levels/scenes/Start.json is data. Anything without the
// exact extension .json is a `File`, even under scenes.
AssetKind Classify(const fs::path& relative) {
  const std::string top = relative.begin()->string();
  const bool isJson = relative.extension() == ".json";
  if (!isJson) return AssetKind::File;
  if (top == "scenes") return AssetKind::Scene;
  if (top == "prefabs") return AssetKind::Prefab;
  return AssetKind::Data;
}

const char* KindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Scene:
      return "scene";
    case AssetKind::Prefab:
      return "prefab";
    case AssetKind::Data:
      return "data asset";
    case AssetKind::File:
      return "file";
  }
  return "asset";
}

void IndexRoot(const fs::path& root) {
  auto& db = Db();
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    db.indexReport.Add({root.string(), "", "", "", "asset folder does not exist"});
    return;
  }
  // Starts empty for each root, which separates the two kinds of repeat: the same kind and name
  // twice in one root is reported and the first kept, while a name from an earlier root is
  // replaced.
  std::map<std::pair<AssetKind, std::string>, fs::path> seenInRoot;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file()) files.push_back(it->path());
  }
  // Directory iteration has no fixed order. Sorting makes the same duplicate count as "the first"
  // on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // The iterator's paths start with `root` as given: a lexical difference is enough, where
    // fs::relative would resolve every folder of both paths on disk (thousands of system calls).
    const fs::path relative = file.lexically_relative(root);
    const AssetKind kind = Classify(relative);
    const std::string name = kind == AssetKind::File ? file.filename().string() : file.stem().string();
    const auto key = std::make_pair(kind, name);
    if (auto seen = seenInRoot.find(key); seen != seenInRoot.end()) {
      db.indexReport.Add({file.string(), "", "", "",
                          std::string("a second ") + KindName(kind) + " named '" + name + "' (the first is " +
                              seen->second.string() + ")"});
      continue;
    }
    seenInRoot[key] = file;
    // For a name known from an earlier root this is the existing entry, overwritten in place, so
    // the new path shadows the old one.
    AssetInfo& info = db.index[key];
    info = AssetInfo{kind, name, file};
    db.byName[KindIndex(kind)][name] = &info;
    // Lets a file be found without its extension. When two share a stem, the one indexed last
    // wins: after coin.png and coin.wav, "coin" leads to coin.wav.
    if (kind == AssetKind::File) db.fileStems[file.stem().string()] = name;
  }
}

void InstallSceneResolver() {
  SceneRegistry::SetResolver([](const std::string& name) -> SceneRegistry::Builder {
    // An empty builder tells the registry that no scene file has this name. The builder below
    // captures `name` by value because it runs after this call has returned.
    if (!AssetDatabase::Find(AssetKind::Scene, name)) return {};
    return [name](World& world) {
      LoadReport report;
      const bool ok = BuildSceneFile(world, name, report);
      report.LogAll();
      // A scene that was built but left problems in the report still counts as failed.
      return ok && report.Ok();
    };
  });
}
}  // namespace

// ------------------------------------------------------------ registry

DataAssetRegistry& DataAssetRegistry::Instance() {
  // Built on first use, so registrations that run during static initialization can reach it
  // whatever order the source files are initialized in.
  static DataAssetRegistry registry;
  return registry;
}

bool DataAssetRegistry::Add(Entry entry) {
  // The first registration of a name stays; a later one is logged and dropped.
  if (m_byName.contains(entry.name)) {
    Log::Error("data asset type '{}' is registered twice", entry.name);
    return false;
  }
  // Copied before the entry is moved, so the key does not depend on a moved-from string.
  const std::string name = entry.name;
  m_byName.emplace(name, std::move(entry));
  return true;
}

const DataAssetRegistry::Entry* DataAssetRegistry::Find(const std::string& name) const {
  auto it = m_byName.find(name);
  return it == m_byName.end() ? nullptr : &it->second;
}

const DataAssetRegistry::Entry* DataAssetRegistry::FindByType(std::type_index type) const {
  for (const auto& [name, entry] : m_byName)
    if (entry.type == type) return &entry;
  return nullptr;
}

std::vector<std::string> DataAssetRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : m_byName) names.push_back(name);
  return names;
}

// ------------------------------------------------------------ database

fs::path AssetDatabase::DefaultRoot() { return AssetLocation::OfThisProcess().root; }

void AssetDatabase::Initialize(const std::vector<fs::path>& roots) {
  auto& db = Db();
  // Drops the earlier roots, index, report and caches together, so a second call does not leave
  // old names behind.
  db = Database{};
  for (const auto& root : roots) AddRoot(root);
  InstallSceneResolver();
}

void AssetDatabase::AddRoot(const fs::path& root) {
  Db().roots.push_back(root);
  IndexRoot(root);
  // The new root may shadow names that were already read, so cached contents could belong to the
  // wrong file. Values already handed out live on through their shared pointers.
  ClearCache();
  InstallSceneResolver();
}

const std::vector<fs::path>& AssetDatabase::Roots() { return Db().roots; }
const LoadReport& AssetDatabase::IndexReport() { return Db().indexReport; }

std::optional<fs::path> AssetDatabase::Find(AssetKind kind, const std::string& name) {
  auto& db = Db();
  const auto& byName = db.byName[KindIndex(kind)];
  if (auto it = byName.find(name); it != byName.end()) return it->second->path;
  // The exact file name has been tried by now; only then is the name taken as a stem, as in "coin"
  // to "coin.png" to its path.
  if (kind == AssetKind::File) {
    if (auto stem = db.fileStems.find(name); stem != db.fileStems.end())
      if (auto it = byName.find(stem->second); it != byName.end()) return it->second->path;
  }
  return std::nullopt;
}

std::vector<AssetInfo> AssetDatabase::All() {
  std::vector<AssetInfo> all;
  // Walks the ordered map, so the list comes sorted by kind and then by name.
  for (const auto& [key, info] : Db().index) all.push_back(info);
  return all;
}

namespace {
// The whole file in one read, sized from the file itself (no stream buffer between).
std::optional<std::string> ReadWholeFile(const fs::path& path) {
  // Opening at the end makes `tellg` below give the size, and binary mode keeps that size equal to
  // the bytes read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // Authored files are kilobytes: a size far past any of them (or none at all) is not read into memory.
  constexpr std::streamoff kMaxBytes = std::streamoff{64} << 20;
  const std::streamoff size = in.tellg();
  // A failed `tellg` gives -1. An empty file passes with size 0 and yields an empty string, not
  // nullopt.
  if (size < 0 || size > kMaxBytes) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
}

// The parser's own tree builder, stopped when more than `limit` lists and
// objects are open at once (no callback on every key and value).
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  // The `true` makes the base class throw on syntax errors, so those reach the catch in `LoadJson`
  // with the parser's message.
  DepthLimitedBuilder(Json& root, int limit) : json_sax_dom_parser(root, true), m_limit(limit) {}
  bool start_object(std::size_t size) { return Open() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Open() && json_sax_dom_parser::start_array(size); }
  bool end_object() {
    --m_depth;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --m_depth;
    return json_sax_dom_parser::end_array();
  }
  bool TooDeep() const { return m_tooDeep; }

 private:
  bool Open() {
    // With a limit of 256, the 256th open level passes and the 257th returns false, which stops
    // the parser at once. The flag therefore still holds when `TooDeep` is asked.
    m_tooDeep = ++m_depth > m_limit;
    return !m_tooDeep;
  }
  int m_limit;
  int m_depth = 0;
  bool m_tooDeep = false;
};
}  // namespace

std::shared_ptr<const Json> AssetDatabase::LoadJson(AssetKind kind, const std::string& name, LoadReport& report) {
  auto& db = Db();
  auto& cache = db.json[KindIndex(kind)];
  if (auto cached = cache.find(name); cached != cache.end()) return cached->second;
  const auto path = Find(kind, name);
  if (!path) {
    report.Add({"", "", "", "", std::string("no ") + KindName(kind) + " named '" + name + "'"});
    return nullptr;
  }
  const auto text = ReadWholeFile(*path);
  if (!text) {
    report.Add({path->string(), "", "", "", "cannot be read"});
    return nullptr;
  }
  // Authored files nest a few dozen levels at most; a file nested thousands
  // deep (damage, or a generator gone wrong) would exhaust the stack of the
  // builders and of the copies that walk it.
  constexpr int kMaxDepth = 256;
  try {
    auto parsed = std::make_shared<Json>();
    DepthLimitedBuilder builder(*parsed, kMaxDepth);
    if (!Json::sax_parse(*text, &builder)) {
      report.Add({path->string(), "", "", "",
                  builder.TooDeep() ? "nests deeper than " + std::to_string(kMaxDepth) + " levels"
                                    : std::string("broken JSON")});
      return nullptr;
    }
    std::shared_ptr<const Json> json = std::move(parsed);
    cache[name] = json;
    db.jsonFilesRead.push_back(*path);
    return json;
  } catch (const Json::exception& e) {
    // Not only syntax: a number past every double (1e999) is an out-of-range error of the parser.
    report.Add({path->string(), "", "", "", std::string("broken JSON: ") + e.what()});
    return nullptr;
  }
}

namespace {
// Reads the asset as whatever type its file names; a non-null `expected` also demands that this is
// the type asked for.
std::shared_ptr<const void> ReadDataAsset(const std::string& name, const DataAssetRegistry::Entry* expected,
                                          LoadReport& report) {
  auto& db = Db();
  auto json = AssetDatabase::LoadJson(AssetKind::Data, name, report);
  if (!json) return nullptr;
  // `LoadJson` succeeded, so the name is in the index and the optional holds a path.
  const std::string file = AssetDatabase::Find(AssetKind::Data, name)->string();
  // `contains` has to come before the subscript: on a const object, `[]` with a missing key is
  // undefined.
  if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string()) {
    report.Add({file, "", "", "type", "a data asset needs a \"type\" naming its table type"});
    return nullptr;
  }
  const std::string type = (*json)["type"].get<std::string>();
  const auto* entry = DataAssetRegistry::Instance().Find(type);
  if (entry == nullptr) {
    report.Add({file, "", "", "type", "unknown data asset type '" + type + "'"});
    return nullptr;
  }
  if (expected != nullptr && expected->name != entry->name) {
    report.Add({file, "", "", "type", "is a '" + type + "', expected a '" + expected->name + "'"});
    return nullptr;
  }
  // Looked up after the type check, so an asset cached by one caller is still refused to another
  // that expects a different type.
  if (auto cached = db.data.find(name); cached != db.data.end()) return cached->second;
  ReadContext ctx(file, report);
  // The caller's report may already hold errors from other assets, so only a growth in the count
  // marks this one as broken.
  const size_t before = report.Errors().size();
  std::shared_ptr<const void> value = entry->read(*json, ctx);
  if (report.Errors().size() != before) return nullptr;
  db.data[name] = value;
  return value;
}
}  // namespace

// Finds the entry registered for the C++ type. The match enforced in `ReadDataAsset` is what makes
// the static cast from void in `Load` valid.
std::shared_ptr<const void> AssetDatabase::LoadData(std::type_index type, const std::string& name, LoadReport& report) {
  const auto* expected = DataAssetRegistry::Instance().FindByType(type);
  if (expected == nullptr) {
    report.Add({"", "", "", "", std::string("the requested data asset type is not registered (asset '") + name + "')"});
    return nullptr;
  }
  return ReadDataAsset(name, expected, report);
}

std::shared_ptr<const void> AssetDatabase::LoadAny(const std::string& name, LoadReport& report) {
  return ReadDataAsset(name, nullptr, report);
}

std::optional<std::string> AssetDatabase::ReadText(const std::string& fileName) {
  const auto path = Find(AssetKind::File, fileName);
  if (!path) return std::nullopt;
  return ReadWholeFile(*path);
}

const std::vector<fs::path>& AssetDatabase::JsonFilesRead() { return Db().jsonFilesRead; }

// Forgets contents but keeps the index: a changed file is read afresh, while a newly added one is
// found only once its root is indexed again.
void AssetDatabase::ClearCache() {
  Prefab::ClearCache();
  for (auto& cache : Db().json) cache.clear();
  Db().jsonFilesRead.clear();
  Db().data.clear();
}

void FieldCodec<FileRef>::Read(const Json& json, FileRef& out, ReadContext& ctx) {
  if (json.is_null()) {
    out = {};
    return;
  }
  if (!json.is_string()) return ctx.Error(std::string("expected a file name, found ") + JsonTypeName(json));
  out.name = json.get<std::string>();
  // The name stays in `out` even when the file is missing; the error in the context is what marks
  // the failure.
  if (!AssetDatabase::Find(AssetKind::File, out.name)) ctx.Error("no file named '" + out.name + "'");
}

}  // namespace Velmora::Engine

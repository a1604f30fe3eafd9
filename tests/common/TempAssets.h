// An asset folder of its own for one test: write tables (or any file) into
// it and index it after the shipped assets, so that its files shadow them.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {

class TempAssets {
 public:
  TempAssets() : m_dir("velmora-assets"), m_root(m_dir.Path()) {}

  // Writes RELATIVE (e.g. "tables/LevelMasterPack.json") and re-indexes.
  void Write(const std::string& relative, const nlohmann::json& content) {
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << content.dump(2);
  }
  // Copies a shipped file (e.g. "tables/LocalizeTextMaster.json") so that it shadows a fixture of the same name.
  void CopyShipped(const std::string& relative) {
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(Engine::AssetDatabase::DefaultRoot() / relative, path,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Indexes the shipped assets, then `extra` roots, then this folder.
  void Use(const std::vector<std::filesystem::path>& extra = {}) const {
    std::vector<std::filesystem::path> roots{Engine::AssetDatabase::DefaultRoot()};
    roots.insert(roots.end(), extra.begin(), extra.end());
    roots.push_back(m_root);
    Engine::AssetDatabase::Initialize(roots);
  }
  const std::filesystem::path& Root() const { return m_root; }

  // A level pack of one sequence whose dates have the given sizes; every level plays `scene`.
  static nlohmann::json LevelPack(const std::vector<int>& dateSizes, const std::string& scene = "TestLevel") {
    nlohmann::json dates = nlohmann::json::array();
    int stage = 1;
    for (int size : dateSizes) {
      nlohmann::json levels = nlohmann::json::array();
      for (int i = 0; i < size; ++i) levels.push_back({{"scene", scene}, {"stage", stage++}});
      dates.push_back({{"levels", levels}});
    }
    nlohmann::json master = nlohmann::json::object();
    master["dates"] = dates;
    return {{"type", "LevelMasterPack"}, {"masters", nlohmann::json::array({master})}};
  }

 private:
  TempDir m_dir;
  std::filesystem::path m_root;
};

}  // namespace Velmora::Tests

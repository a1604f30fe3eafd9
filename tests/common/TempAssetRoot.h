// A throw-away asset folder for tests that need broken or one-off files:
// files are written under a fresh temporary folder, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace Velmora::Tests {

class TempAssetRoot {
 public:
  TempAssetRoot() {
    std::random_device device;
    m_root = std::filesystem::temp_directory_path() / ("velmora-assets-" + std::to_string(device()));
    std::filesystem::create_directories(m_root);
  }
  ~TempAssetRoot() {
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }
  TempAssetRoot(const TempAssetRoot&) = delete;
  TempAssetRoot& operator=(const TempAssetRoot&) = delete;

  const std::filesystem::path& Path() const { return m_root; }
  // Writes `content` to `relative` (folders made as needed); returns the full path.
  std::filesystem::path Write(const std::string& relative, const std::string& content) const {
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

 private:
  std::filesystem::path m_root;
};

}  // namespace Velmora::Tests

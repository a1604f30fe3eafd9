// A fresh data directory for one test, with the file store opened on it and
// the world's data directory pointed at it. Removed when the test ends.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "game/flow/DataSerializer.h"

namespace Velmora::Tests {

class SaveSandbox {
 public:
  SaveSandbox() {
    static std::atomic<int> counter{0};
    m_root = std::filesystem::temp_directory_path() /
             ("velmora-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
    Reopen();
  }
  ~SaveSandbox() {
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }
  SaveSandbox(const SaveSandbox&) = delete;
  SaveSandbox& operator=(const SaveSandbox&) = delete;

  const std::filesystem::path& Root() const { return m_root; }
  std::filesystem::path StoreDirectory() const { return m_root / DataSerializer::DirectoryName; }
  // A new process as far as saves go: the cache is dropped, the files stay.
  DataSerializer& Reopen() { return DataSerializer::Open(m_root); }
  void PointWorld(Engine::World& world) const { world.GetApplication().SetDataDirectory(m_root.string()); }

 private:
  std::filesystem::path m_root;
};

}  // namespace Velmora::Tests

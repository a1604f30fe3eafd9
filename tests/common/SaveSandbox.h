// A fresh data directory for one test, with the file store opened on it and
// the world's data directory pointed at it. Removed when the test ends.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "game/save/DataSerializer.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {

class SaveSandbox {
 public:
  SaveSandbox() : m_dir("velmora-save"), m_root(m_dir.Path()) { Reopen(); }

  const std::filesystem::path& Root() const { return m_root; }
  std::filesystem::path StoreDirectory() const { return m_root / DataSerializer::DirectoryName; }
  // A new process as far as saves go: the cache is dropped, the files stay.
  DataSerializer& Reopen() { return DataSerializer::Open(m_root); }
  void PointWorld(Engine::World& world) const { world.GetApplication().SetDataDirectory(m_root.string()); }

 private:
  TempDir m_dir;
  std::filesystem::path m_root;
};

}  // namespace Velmora::Tests

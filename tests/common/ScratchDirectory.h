// A fresh, empty directory under the system's temporary folder for one test,
// removed afterwards (a data directory, a settings file's home).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Velmora::Tests {

// Names a temporary folder after the running test, empties it at the start and removes it at the
// end. The name is the same on every run, so leftovers of a broken run are cleared first; a second
// instance in the same test would wipe the first one's files.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "velmora-";
    name += info != nullptr ? std::string(info->test_suite_name()) + "-" + info->name() : "scratch";
    // Parameterised tests have slashes in their names, which would otherwise make nested folders:
    // "Scenes/A" becomes "Scenes_A".
    for (char& c : name)
      if (c == '/') c = '_';
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~ScratchDirectory() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
    out << text;
  }
  // A file that cannot be opened reads as empty text.
  std::string Read(const std::string& name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path m_path;
};

}  // namespace Velmora::Tests

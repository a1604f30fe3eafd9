// The game's folders are layered: a folder includes only folders below it, so
// that the routing, the saved values, the tables and the texts never reach up
// into the scenes that use them. A mini-game includes no other mini-game but
// the shared projectile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Lower numbers are lower folders; folders of one rank do not include each other.
const std::map<std::string, int>& Ranks() {
  static const std::map<std::string, int> ranks{
      {"common", 0}, {"save", 1},  {"tables", 2}, {"text", 3}, {"characters", 4}, {"flow", 5},  {"services", 6},
      {"result", 7}, {"level", 8}, {"meta", 9},   {"room", 9}, {"minigames", 9},  {"debug", 10}};
  return ranks;
}

fs::path SourceRoot() { return fs::path(VELMORA_TEST_FIXTURES).parent_path().parent_path(); }

// "game/minigames/kiss/KissScene.cpp" -> {"minigames", "kiss"}
std::pair<std::string, std::string> FolderOf(const std::string& relative) {
  const fs::path path(relative);
  auto it = path.begin();
  if (it == path.end() || *it != "game") return {};
  ++it;
  const std::string folder = it != path.end() ? it->string() : std::string();
  ++it;
  const std::string sub = (folder == "minigames" && it != path.end()) ? it->string() : std::string();
  return {folder, sub};
}

TEST(GameFolders, NoFolderIncludesAFolderAboveIt) {
  const fs::path root = SourceRoot();
  const std::regex include(R"re(^\s*#include\s+"(game/[^"]+)")re");
  std::vector<std::string> wrong;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    const auto [folder, sub] = FolderOf(relative);
    ASSERT_TRUE(Ranks().contains(folder))
        << relative << ": the folder 'game/" << folder << "' has no place in the layering; give it one in this test";
    std::ifstream in(entry.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const auto [target, targetSub] = FolderOf(match[1].str());
      if (target == folder) {
        if (folder == "minigames" && targetSub != sub && targetSub != "projectile")
          wrong.push_back(relative + ":" + std::to_string(number) + " includes another mini-game: " + match[1].str());
        continue;
      }
      const auto rank = Ranks().find(target);
      if (rank == Ranks().end() || rank->second >= Ranks().at(folder))
        wrong.push_back(relative + ":" + std::to_string(number) + " (game/" + folder + ") includes " + match[1].str());
    }
  }
  EXPECT_GT(files, 100);
  for (const auto& line : wrong) ADD_FAILURE() << line;
}

}  // namespace

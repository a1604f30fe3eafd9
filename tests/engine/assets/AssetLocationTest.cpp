// The shipped assets are found at run time: next to an installed program's
// prefix first, then through VELMORA_ASSETS, then from a build folder's source
// tree; with none of them, the problem says where it looked.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetLocation.h"
#include "tests/common/TempDir.h"

namespace Velmora::Engine {
namespace {

namespace fs = std::filesystem;

// Builds a throwaway tree with an installed layout, a separate assets folder and a build folder,
// then asks AssetLocation::Locate which root it picks for several executable paths and environment
// values. MakeAssets puts a tables/LevelMasterPack.json under each candidate root, so a candidate
// is more than a bare folder. The table of cases fixes the precedence, and a last lookup with no
// candidate left checks the problem text.
void MakeAssets(const fs::path& root) {
  fs::create_directories(root / "tables");
  std::ofstream(root / "tables" / "LevelMasterPack.json") << "{}";
}

TEST(AssetLocation, LooksNextToThePrefixThenTheEnvironmentThenTheBuildFoldersSources) {
  Tests::TempDir dir;
  const fs::path prefix = dir.Path() / "prefix";
  const fs::path installed = prefix / "bin" / "velmora";
  MakeAssets(prefix / "share" / "velmora");
  const fs::path other = dir.Path() / "other-assets";
  MakeAssets(other);
  const fs::path source = dir.Path() / "source";
  MakeAssets(source / "assets");
  const fs::path build = dir.Path() / "build";
  fs::create_directories(build / "tests");
  // The Velmora_SOURCE_DIR entry is the only thing under build that names the source tree, so the
  // lookup depends on this line.
  std::ofstream(build / "CMakeCache.txt")
      << "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\nVelmora_SOURCE_DIR:STATIC=" << source.string() << "\n";
  const fs::path loose = dir.Path() / "loose" / "velmora";
  fs::create_directories(loose.parent_path());

  // No file exists at any of the executable paths; Locate works from the path alone. The
  // velmora_tests row sits one folder below the cache file, and the nothing-here row shows that a
  // variable naming a missing folder does not end the search.
  const struct {
    fs::path executable;
    std::optional<std::string> environment;
    fs::path root;
    const char* how;
  } cases[] = {
      {installed, std::nullopt, prefix / "share" / "velmora", "next to the executable"},
      {installed, other.string(), prefix / "share" / "velmora", "next to the executable"},
      {loose, other.string(), other, "VELMORA_ASSETS"},
      {build / "velmora", std::nullopt, source / "assets", "the build folder's source tree"},
      {build / "tests" / "velmora_tests", std::nullopt, source / "assets", "the build folder's source tree"},
      {build / "velmora", other.string(), other, "VELMORA_ASSETS"},
      {build / "velmora", (dir.Path() / "nothing-here").string(), source / "assets", "the build folder's source tree"},
  };
  for (const auto& c : cases) {
    const AssetLocation found = AssetLocation::Locate(c.executable, c.environment);
    EXPECT_EQ(found.root, c.root) << c.executable << " " << c.environment.value_or("(unset)");
    EXPECT_EQ(found.how, c.how) << c.executable;
  }

  const AssetLocation none = AssetLocation::Locate(loose, std::nullopt);
  EXPECT_FALSE(none.Found());
  // Two levels up from loose/velmora is the temporary folder itself, so the message must name its
  // share/velmora.
  EXPECT_NE(none.problem.find((loose.parent_path().parent_path() / "share" / "velmora").string()), std::string::npos)
      << none.problem;
  EXPECT_NE(none.problem.find("VELMORA_ASSETS is not set"), std::string::npos) << none.problem;
}

}  // namespace
}  // namespace Velmora::Engine

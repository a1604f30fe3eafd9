// The game as a user installs it: `cmake --install` into a prefix of the
// test's own, moved elsewhere, with the source tree's assets out of its reach
// (no build folder above it, no VELMORA_ASSETS): it validates its content and
// plays a level from the assets next to it. CPack's Debian package holds the
// program, its assets, the desktop entry and the icon, and what it unpacks starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;

// Runs a program found on the PATH in a clean environment of the test's own (no VELMORA_ASSETS).
ChildResult RunIn(const TempDir& dir, const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> command = {"-u", "VELMORA_ASSETS", "HOME=" + (dir / "home"),
                                      "XDG_DATA_HOME=" + (dir / "home/xdg"), program};
  command.insert(command.end(), args.begin(), args.end());
  return RunChild("/usr/bin/env", command);
}

TEST(Install, TheInstalledGameFindsItsOwnAssetsValidatesAndPlaysALevel) {
  TempDir dir("velmora-install");
  const fs::path prefix = dir.Path() / "prefix";
  const ChildResult install = RunIn(dir, "cmake", {"--install", VELMORA_BUILD_DIR, "--prefix", prefix.string()});
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
  for (const char* file : {"bin/velmora", "share/velmora/tables/LevelMasterPack.json", "share/velmora/scenes/Pin.json",
                           "share/applications/velmora.desktop", "share/icons/hicolor/256x256/apps/velmora.png"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file;

  // Moved as a whole: nothing it finds may be a path from where it was built or installed.
  const fs::path moved = dir.Path() / "moved";
  fs::rename(prefix, moved);
  const std::string velmora = (moved / "bin" / "velmora").string();
  const ChildResult version = RunIn(dir, velmora, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("velmora ", 0), 0U) << version.out;

  const ChildResult validate = RunIn(dir, velmora, {"validate"});
  EXPECT_EQ(validate.exitCode, 0) << validate.out.substr(validate.out.size() > 3000 ? validate.out.size() - 3000 : 0)
                                  << validate.err;
  EXPECT_NE(validate.out.find(": 0 problems"), std::string::npos) << validate.out;

  const std::string log = dir / "play.log";
  const ChildResult play = RunIn(
      dir, velmora,
      {"--headless", "--scene", "Pin", "--stage", "1", "--frames", "120", "--data-dir", dir / "data", "--log", log});
  EXPECT_EQ(play.exitCode, 0) << play.err;
  const std::string logged = TempDir::Read(log);
  const std::string versionLine = version.out.substr(0, version.out.find('\n'));
  EXPECT_EQ(logged.rfind("[info] " + versionLine, 0), 0U)
      << "the log begins with the version: " << logged.substr(0, 300);
  EXPECT_NE(logged.find("assets from " + (moved / "share" / "velmora").string()), std::string::npos)
      << logged.substr(0, 600);
  EXPECT_NE(logged.find("started in scene 'Pin'"), std::string::npos);

  // Without the assets beside it the installed game says so: no copy elsewhere stands in for them.
  fs::remove_all(moved / "share" / "velmora");
  const ChildResult bare = RunIn(dir, velmora, {"--headless", "--frames", "1", "--data-dir", dir / "data"});
  EXPECT_NE(bare.exitCode, 0);
  EXPECT_NE(bare.err.find("the game's assets are not in " + (moved / "share" / "velmora").string()), std::string::npos)
      << bare.err;
}

TEST(Install, CPackMakesADebianPackageOfTheGameItsAssetsDesktopEntryAndIcon) {
  TempDir dir("velmora-deb");
  const ChildResult pack = RunIn(
      dir, "cpack",
      {"--config", std::string(VELMORA_BUILD_DIR) + "/CPackConfig.cmake", "-G", "DEB", "-B", dir.Path().string()});
  ASSERT_EQ(pack.exitCode, 0) << pack.out << pack.err;
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << pack.out;

  const ChildResult contents = RunIn(dir, "dpkg-deb", {"-c", deb.string()});
  ASSERT_EQ(contents.exitCode, 0) << contents.err;
  for (const char* file : {"./usr/bin/velmora", "./usr/share/velmora/tables/LevelMasterPack.json",
                           "./usr/share/velmora/scenes/Loading.json", "./usr/share/applications/velmora.desktop",
                           "./usr/share/icons/hicolor/256x256/apps/velmora.png"})
    EXPECT_NE(contents.out.find(file), std::string::npos) << file << " is not in the package:\n" << contents.out;
  const ChildResult depends = RunIn(dir, "dpkg-deb", {"-f", deb.string(), "Package", "Depends"});
  EXPECT_NE(depends.out.find("Package: velmora"), std::string::npos) << depends.out;
  EXPECT_NE(depends.out.find("libsdl2"), std::string::npos) << depends.out;
  EXPECT_NE(depends.out.find("fonts-wqy-microhei"), std::string::npos) << depends.out;
  // The text's shaping and line breaking libraries, and the emoji font the reminders need.
  for (const char* package : {"libharfbuzz", "libunibreak", "fonts-symbola"})
    EXPECT_NE(depends.out.find(package), std::string::npos) << package << " in " << depends.out;

  // What the package unpacks (as dpkg would put it under /usr) starts and plays.
  const fs::path root = dir.Path() / "root";
  ASSERT_EQ(RunIn(dir, "dpkg-deb", {"-x", deb.string(), root.string()}).exitCode, 0);
  const ChildResult run =
      RunIn(dir, (root / "usr/bin/velmora").string(), {"--headless", "--frames", "60", "--data-dir", dir / "data"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
}  // namespace Velmora::Tests

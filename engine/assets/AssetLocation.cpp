/*
 * Tests candidate folders in a fixed order and takes the first that really holds the assets,
 * recording which rule matched. If none does, the root stays empty and `problem` says where it
 * looked. The process-wide answer is computed once, from the running executable's path and the
 * environment.
 */
#include "engine/assets/AssetLocation.h"

#include <cstdlib>
#include <fstream>

namespace Velmora::Engine {

namespace fs = std::filesystem;

namespace {

// A folder that holds the game's assets (not any folder of that name).
bool HoldsAssets(const fs::path& folder) {
  std::error_code ec;
  // The error code overload turns an unreadable path into a plain false instead of an exception.
  return fs::is_regular_file(folder / "tables" / "LevelMasterPack.json", ec);
}

// The source folder a build folder at or above `folder` was configured from.
std::optional<fs::path> SourceTreeOfBuildFolder(fs::path folder) {
  // Looks in the folder itself and at most five above it: for build/engine/tests it tries tests,
  // engine, then build.
  for (int depth = 0; depth < 6 && !folder.empty(); ++depth) {
    std::ifstream cache(folder / "CMakeCache.txt");
    for (std::string line; cache && std::getline(cache, line);) {
      constexpr std::string_view kKey = "Velmora_SOURCE_DIR:STATIC=";
      if (line.rfind(kKey, 0) == 0) return fs::path(line.substr(kKey.size()));
    }
    // The filesystem root is its own parent, so the climb ends here.
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return std::nullopt;
}

}  // namespace

AssetLocation AssetLocation::Locate(const fs::path& executable, std::optional<std::string> environment) {
  AssetLocation location;
  const fs::path folder = executable.parent_path();
  const fs::path installed = folder.parent_path() / "share" / "velmora";
  if (!executable.empty() && HoldsAssets(installed)) {
    location.root = installed;
    location.how = "next to the executable";
    return location;
  }
  if (environment && !environment->empty()) {
    // A set variable whose folder lacks the assets is passed over, and the search goes on.
    if (HoldsAssets(*environment)) {
      location.root = *environment;
      location.how = "VELMORA_ASSETS";
      return location;
    }
  }
  if (const auto source = executable.empty() ? std::nullopt : SourceTreeOfBuildFolder(folder)) {
    if (HoldsAssets(*source / "assets")) {
      location.root = *source / "assets";
      location.how = "the build folder's source tree";
      return location;
    }
  }
  location.problem = "the game's assets are not in " + installed.string() +
                     (environment && !environment->empty() ? ", nor in VELMORA_ASSETS='" + *environment + "'"
                                                           : " (and VELMORA_ASSETS is not set)") +
                     ", and the program is not in a build folder of the game's sources";
  return location;
}

const AssetLocation& AssetLocation::OfThisProcess() {
  static const AssetLocation location = [] {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    const char* environment = std::getenv("VELMORA_ASSETS");
    // If the link cannot be read, the empty path rules out both places derived from the executable
    // and leaves only the variable.
    return Locate(ec ? fs::path() : executable,
                  environment != nullptr ? std::optional<std::string>(environment) : std::nullopt);
  }();
  return location;
}

}  // namespace Velmora::Engine

// Where the shipped assets are, found at run time and never from a path built
// into the program: next to the executable's prefix (an installed game:
// PREFIX/bin/velmora finds PREFIX/share/velmora), else the folder named by
// VELMORA_ASSETS, else, for a program in a build folder, the assets of the
// source tree that build folder was configured from (read from its CMakeCache.txt).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Velmora::Engine {

struct AssetLocation {
  std::filesystem::path root;  // empty when nothing was found
  std::string how;             // "next to the executable", "VELMORA_ASSETS", "the build folder's source tree"
  std::string problem;         // when nothing was found: where it looked

  bool Found() const { return !root.empty(); }
  // Finds the assets for the executable at `executable`, with `environment` the value of VELMORA_ASSETS (or none).
  static AssetLocation Locate(const std::filesystem::path& executable, std::optional<std::string> environment);
  // For this process, found once.
  static const AssetLocation& OfThisProcess();
};

}  // namespace Velmora::Engine

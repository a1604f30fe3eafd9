// Pictures (PNG files under the asset roots) decoded to RGBA, cached by file
// name. A missing or unreadable picture gives a visible placeholder (a
// magenta and white checkerboard) and logs its name once; it never stops
// the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {

struct Picture {
  int width = 0;
  int height = 0;
  // Rows from the top, four bytes per pixel.
  std::vector<std::uint8_t> rgba;
  bool placeholder = false;
  // Unique per decoded picture, so that device caches can tell a reloaded one.
  std::uint64_t id = 0;
};

class Pictures {
 public:
  // The picture of an asset file name ("coin.png"), decoded once.
  static std::shared_ptr<const Picture> Load(const std::string& fileName);
  static std::shared_ptr<const Picture> Placeholder();
  // Forgets decoded pictures and which missing ones were reported (tests).
  static void Clear();
};

}  // namespace Velmora::Engine

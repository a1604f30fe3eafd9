// The size of the screen (window) in pixels. Screen coordinates have their
// origin at the bottom-left corner, x to the right and y up.
#pragma once

namespace Velmora::Engine {

class Screen {
 public:
  static int Width();
  static int Height();
  // Set by the window (or headless start-up): 540 x 960 by default.
  static void SetSize(int width, int height);
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
};

}  // namespace Velmora::Engine

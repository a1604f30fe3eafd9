// Ad position names shared by several screens, and the test flag that the
// native-ad controller settles at start-up (footage mode or a test device).
#pragma once

namespace Velmora {

struct AdsName {
  // The in-page square native ad at the bottom of some screens.
  static constexpr const char* load_msg = "load_msg";
  // The ad opened together with the exit panel.
  static constexpr const char* exit_game = "exit_game";
  // Set by OriginAdsRect when it starts; false until then.
  static inline bool isTest = false;
};

}  // namespace Velmora

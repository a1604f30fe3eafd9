// A reward button that is shown only while its ad is ready. It asks each time
// its object is enabled; "sign_mfzs", when not ready, is asked once more 2 s
// later in real time (the game may be paused by the time scale). That second
// ask belongs to the button: it is dropped when the button goes (a scene
// change before it fires). A hidden button stays hidden until it is enabled
// again.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Velmora {

class ButtonAdsReady final : public Engine::Behaviour {
 public:
  static constexpr const char* RetriedPlace = "sign_mfzs";
  static constexpr float RetrySeconds = 2.0F;

  std::string AdsPlace;

  // Shows the button when its ad is ready (and reports it ready), hides it otherwise.
  bool ShowAdsPlace();

  void OnEnable() override;

  static void Describe(Engine::Fields<ButtonAdsReady>& f) { f.Field("AdsPlace", &ButtonAdsReady::AdsPlace); }

 private:
  // Set while ShowAdsPlace shows the object, whose own OnEnable then asks nothing.
  bool m_showing = false;
  Engine::Tween m_retry;
};

}  // namespace Velmora

// The full-screen panel of a simulated ad (prefab "SimulatedAd"): a backdrop
// that keeps the pointer off the game, a title, the position, the countdown
// and a close button. DesktopAdView keeps it in step with the ad.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/SimulatedAd.h"

namespace Velmora::Platform {

class SimulatedAdPanel final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> position;
  Engine::Ref<Engine::Text> countdown;
  Engine::Ref<Engine::Button> closeButton;
  std::string rewardedTitle;
  std::string plaqueTitle;
  std::string positionFormat;   // {0}: the ad position
  std::string countdownFormat;  // {0}: whole seconds left
  std::string closableText;     // the countdown line of a plaque ad

  static void Describe(Engine::Fields<SimulatedAdPanel>& f);

  // The close button calls `close` (once wired, for the panel's life).
  void OnClose(std::function<void()> close);
  // Shows what `ad` is and how long it has left.
  void Show(const SimulatedAd& ad);

 private:
  Engine::Disposable m_closeClicks;
};

}  // namespace Velmora::Platform

// What the desktop SDK's ads look like: the full-screen panel of the ad on
// screen (prefab "SimulatedAd") and a placeholder for each native ad (prefab
// "NativeAdPlaceholder"), made, moved and removed after every frame to match
// the SDK. Like the SDK's own windows they survive scene loads. Headless runs
// have them too, so that scripts can tap the close button.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"
#include "platform/PublisherSdk.h"

namespace Velmora::Platform {

class DesktopPublisherSdk;
class SimulatedAdPanel;
class NativeAdPlaceholder;

class DesktopAdView {
 public:
  static constexpr const char* kPanelPrefab = "SimulatedAd";
  static constexpr const char* kPlaceholderPrefab = "NativeAdPlaceholder";

  explicit DesktopAdView(std::weak_ptr<DesktopPublisherSdk> sdk) : m_sdk(std::move(sdk)) {}

  void Sync(Engine::World& world);

  // The panel of the ad on screen, or null.
  Engine::GameObject* Panel() const { return m_panel.Get(); }
  // The placeholder of the native ad at `position`, or null.
  Engine::GameObject* Placeholder(const std::string& position) const;

  // A frame in the SDK's convention (pixels from the top-left of its window) in canvas units
  // (from the canvas's lower-left corner) on the current screen.
  static Engine::Rect FrameToCanvas(const NativeAdFrame& frame);

 private:
  void SyncPanel(Engine::World& world, DesktopPublisherSdk& sdk);
  void SyncPlaceholders(DesktopPublisherSdk& sdk);
  Engine::GameObject* Make(const char* prefab, Engine::Transform* parent);

  struct Placed {
    Engine::Ref<NativeAdPlaceholder> placeholder;
    Engine::Ref<Engine::GameObject> rectangle;  // the UI rectangle it fills, if any
  };

  std::weak_ptr<DesktopPublisherSdk> m_sdk;
  Engine::Ref<Engine::GameObject> m_panel;
  int m_panelNumber = 0;
  std::map<std::string, Placed> m_placed;
  bool m_prefabProblemLogged = false;
};

}  // namespace Velmora::Platform

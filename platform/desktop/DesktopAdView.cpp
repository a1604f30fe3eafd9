/*
 * Keeps game objects in step with the SDK's ads by comparison: a Sync reads what the SDK shows
 * now, looks at what was made before, and makes, replaces, moves or removes the difference. The
 * way back is the panel's close callback, which calls CloseAd. Sync has to run after the SDK's
 * Advance to draw that frame's state. The SDK and the objects can vanish between two calls, so
 * both are checked before use.
 */
#include "platform/desktop/DesktopAdView.h"

#include <set>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasViewport.h"
#include "platform/desktop/DesktopPublisherSdk.h"
#include "platform/desktop/NativeAdPlaceholder.h"
#include "platform/desktop/SimulatedAdPanel.h"

namespace Velmora::Platform {

using Engine::GameObject;

namespace {

// Gone from the screen now (this frame is still drawn), destroyed at the end of the frame.
void Remove(GameObject* object) {
  if (object == nullptr) return;
  object->SetActive(false);
  object->GetWorld().Destroy(object);
}

}  // namespace

void DesktopAdView::Sync(Engine::World& world) {
  auto sdk = m_sdk.lock();
  if (!sdk) return;
  SyncPanel(world, *sdk);
  SyncPlaceholders(*sdk);
}

GameObject* DesktopAdView::Placeholder(const std::string& position) const {
  const auto it = m_placed.find(position);
  if (it == m_placed.end() || !it->second.placeholder) return nullptr;
  return &it->second.placeholder->GetGameObject();
}

// Null when the prefab cannot be loaded. Callers then keep no entry, so the next Sync tries again;
// the flag, shared by both prefabs, keeps those retries from filling the log.
GameObject* DesktopAdView::Make(const char* prefab, Engine::Transform* parent) {
  Engine::LoadReport report;
  const auto loaded = Engine::Prefab::Load(prefab, report);
  if (!loaded) {
    // Without the prefabs the ads still play; they are just not drawn.
    if (!m_prefabProblemLogged) report.LogAll();
    m_prefabProblemLogged = true;
    return nullptr;
  }
  return Engine::Instantiate(*loaded, parent);
}

void DesktopAdView::SyncPanel(Engine::World& /*world*/, DesktopPublisherSdk& sdk) {
  const SimulatedAd* ad = sdk.ShownAd();
  // Advance runs an ended ad's callback, which may open the next ad at once. ShownAd is then
  // non-null at both syncs, and the number, say 2 against a remembered 1, shows that the panel
  // belongs to the old ad.
  if (m_panel && (ad == nullptr || sdk.ShownAdNumber() != m_panelNumber)) {
    Remove(m_panel.Get());
    m_panel.Reset();
  }
  if (ad == nullptr) return;
  if (!m_panel) {
    GameObject* panel = Make(kPanelPrefab, nullptr);
    if (panel == nullptr) return;
    Engine::DontDestroyOnLoad(panel);
    m_panel = panel;
    m_panelNumber = sdk.ShownAdNumber();
    if (auto* view = panel->GetComponent<SimulatedAdPanel>()) {
      // The weak pointer keeps the panel from owning the SDK; a tap after the SDK is gone does
      // nothing.
      view->OnClose([weak = m_sdk] {
        if (auto owner = weak.lock()) owner->CloseAd();
      });
    } else {
      Engine::Log::Warning("the prefab '{}' has no SimulatedAdPanel", kPanelPrefab);
    }
  }
  if (auto* view = m_panel->GetComponent<SimulatedAdPanel>()) view->Show(*ad);
}

void DesktopAdView::SyncPlaceholders(DesktopPublisherSdk& sdk) {
  std::set<std::string> shown;
  for (const auto& native : sdk.NativeAds()) {
    GameObject* rectangle = native.frame ? nullptr : native.rectangle.Get();
    // Skipped ads are left out of shown, so the loop at the end removes a placeholder they had
    // earlier.
    if (native.waitingForReady || (!native.frame && rectangle == nullptr)) continue;
    shown.insert(native.position);
    auto it = m_placed.find(native.position);
    // Opened again somewhere else: made again there.
    if (it != m_placed.end() && (!it->second.placeholder || it->second.rectangle.Get() != rectangle)) {
      if (it->second.placeholder) Remove(&it->second.placeholder->GetGameObject());
      m_placed.erase(it);
      it = m_placed.end();
    }
    if (it == m_placed.end()) {
      GameObject* made = Make(kPlaceholderPrefab, rectangle != nullptr ? &rectangle->GetTransform() : nullptr);
      if (made == nullptr) continue;
      auto* placeholder = made->GetComponent<NativeAdPlaceholder>();
      if (placeholder == nullptr) {
        Engine::Log::Warning("the prefab '{}' has no NativeAdPlaceholder", kPlaceholderPrefab);
        Remove(made);
        continue;
      }
      if (rectangle != nullptr)
        placeholder->FillParent();
      else
        Engine::DontDestroyOnLoad(made);
      placeholder->ShowPosition(native.position);
      it = m_placed.emplace(native.position, Placed{placeholder, rectangle}).first;
    }
    if (native.frame) it->second.placeholder->PlaceOnCanvas(FrameToCanvas(*native.frame));
  }
  for (auto it = m_placed.begin(); it != m_placed.end();) {
    if (shown.contains(it->first)) {
      ++it;
      continue;
    }
    if (it->second.placeholder) Remove(&it->second.placeholder->GetGameObject());
    it = m_placed.erase(it);
  }
}

// With a 1000x2000 screen and a 500x1000 window both scales are 2. A frame at x 50, y 100, 200
// wide and 50 high becomes x 100, y (1000 - 100 - 50) * 2 = 1700, 400 wide and 100 high, before
// the step to canvas units.
Engine::Rect DesktopAdView::FrameToCanvas(const NativeAdFrame& frame) {
  const float screenWidth = static_cast<float>(Engine::Screen::Width());
  const float screenHeight = static_cast<float>(Engine::Screen::Height());
  // A window size of zero or less falls back to the screen's, which makes the scale 1 and avoids a
  // division by zero.
  const float windowWidth = frame.windowWidth > 0 ? static_cast<float>(frame.windowWidth) : screenWidth;
  const float windowHeight = frame.windowHeight > 0 ? static_cast<float>(frame.windowHeight) : screenHeight;
  const float sx = screenWidth / windowWidth;
  const float sy = screenHeight / windowHeight;
  // The SDK counts y down from the top; the screen counts it up from the bottom.
  const Engine::Rect onScreen{static_cast<float>(frame.x) * sx,
                              (windowHeight - static_cast<float>(frame.y) - static_cast<float>(frame.height)) * sy,
                              static_cast<float>(frame.width) * sx, static_cast<float>(frame.height) * sy};
  return Engine::CanvasViewport::ForScreen().ScreenToCanvas(onScreen);
}

}  // namespace Velmora::Platform

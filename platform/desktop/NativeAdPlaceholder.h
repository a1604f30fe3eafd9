// What stands in for a native ad (prefab "NativeAdPlaceholder"): a labelled
// slot. Placed on a screen rectangle it sits on its own canvas; placed in a UI
// rectangle it fills that rectangle.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velmora::Platform {

class NativeAdPlaceholder final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> slot;
  Engine::Ref<Engine::Text> label;
  std::string labelFormat;  // {0}: the ad position

  static void Describe(Engine::Fields<NativeAdPlaceholder>& f);

  void ShowPosition(const std::string& position);
  // Puts the slot on `canvasRect` (canvas units from the canvas's lower-left corner).
  void PlaceOnCanvas(const Engine::Rect& canvasRect);
  // Makes the placeholder and its slot fill the parent's rectangle.
  void FillParent();
};

}  // namespace Velmora::Platform

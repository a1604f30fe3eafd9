// Caps the width of a self-sizing text box: once the content size fitter on
// the same object makes it wider than `horizontalMax`, the width is fixed at
// the maximum and only the height keeps fitting, so the text wraps.
//   { "type": "ContentSizeLimitter", "horizontalMax": 720 }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Game {

class ContentSizeLimitter final : public Engine::Behaviour {
 public:
  float horizontalMax = 0.0F;

  void Awake() override;
  void Update() override;

  static void Describe(Engine::Fields<ContentSizeLimitter>& f) {
    f.Field("horizontalMax", &ContentSizeLimitter::horizontalMax);
  }

 private:
  Engine::Ref<Engine::ContentSizeFitter> fitter;
  Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Velmora::Game

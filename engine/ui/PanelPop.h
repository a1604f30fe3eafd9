// A panel that pops: drawn growing from `fromScale` with an out-back
// overshoot and fading in as it is shown, shrinking to `closeScale` and
// fading out for `closeSeconds` after it is hidden. The motion is only in
// how it is drawn: the panel is active, laid out and hit where it stands
// from its first frame, and gone for the game (inactive, no pointer reaches
// it) from the moment it is hidden, so showing and hiding keep their timing.
// Seconds are real time, so a pop also plays while the game time stands
// still (an exit panel). `content` is the part that scales (the whole panel
// when unset); the rest, a dim behind it, only fades.
//   { "type": "PanelPop", "content": "Window" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

class PanelPop final : public Behaviour {
 public:
  float openSeconds = 0.2F;
  float closeSeconds = 0.15F;
  float fromScale = 0.85F;
  float closeScale = 0.9F;
  Ref<RectTransform> content;

  static void Describe(Fields<PanelPop>& f) {
    f.Field("openSeconds", &PanelPop::openSeconds)
        .Field("closeSeconds", &PanelPop::closeSeconds)
        .Field("fromScale", &PanelPop::fromScale)
        .Field("closeScale", &PanelPop::closeScale)
        .Field("content", &PanelPop::content);
  }

  void OnEnable() override;
  void OnDisable() override;

  // How the panel is drawn at real time `now` (the world's unscaled time).
  struct Look {
    float scale = 1.0F;  // of the content, about its centre
    float alpha = 1.0F;  // of everything under the panel
  };
  Look LookAt(float now) const;
  // True while it is hidden but still drawn on its way out.
  bool IsLeaving(float now) const;
  // The object that scales.
  const GameObject& ContentObject() const;

 private:
  float m_openedAt = -1.0F;
  float m_closedAt = -1.0F;
  int m_openedFrame = 0;
};

}  // namespace Velmora::Engine

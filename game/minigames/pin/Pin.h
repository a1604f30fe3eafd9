// A pin of the stage: tapped, or swiped along its pull direction, it slides
// 30 units out of the stage over 1.5 s and is then put away; characters that
// rested on it fall, and the detectors of the figures next to it see it
// leave. A pin that is being pulled ignores all input.
#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Game::Pin {

class Pin final : public Engine::Behaviour,
                  public Engine::IPointerClickHandler,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler {
 public:
  static constexpr float PullDistance = 30.0F;
  static constexpr float PullSeconds = 1.5F;
  // A swipe counts once the finger has moved this far (pixels) from where it is measured.
  static constexpr float MinSwipePixels = 5.0F;
  // A swipe pulls when it is less than this many degrees from the pull direction.
  static constexpr float MaxSwipeDegrees = 90.0F;

  Engine::Ref<Engine::Transform> m_DirFrom;
  Engine::Ref<Engine::Transform> m_DirTo;
  bool m_bPulled = false;
  Engine::Vector2 m_DragPosBegin{0.0F, 0.0F};
  std::function<void(Pin&)> m_OnClick;
  Engine::Vector2 m_PinVector{0.0F, 0.0F};

  void Setup(std::function<void(Pin&)> onClick);
  void OnPinClick();
  void PullPin();
  bool IsPulled() const { return m_bPulled; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;

  // The unsigned angle in degrees between two vectors; 0 when either is too short to have a direction.
  static float Angle(const Engine::Vector2& a, const Engine::Vector2& b);

  static void Describe(Engine::Fields<Pin>& f) {
    f.Field("m_DirFrom", &Pin::m_DirFrom).Field("m_DirTo", &Pin::m_DirTo);
  }
};

}  // namespace Velmora::Game::Pin

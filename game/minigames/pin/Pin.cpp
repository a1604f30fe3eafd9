/*
 * Turns taps and drags on a pin into a request to its owner. Input only calls the callback given
 * to Setup; the owner decides and calls PullPin, which starts the slide and sets the flag that
 * silences later input.
 */
#include "game/minigames/pin/Pin.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/flow/SoundsManager.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Pin, "Pin")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

float Pin::Angle(const Vector2& a, const Vector2& b) {
  const double lengths = static_cast<double>(glm::length(a)) * static_cast<double>(glm::length(b));
  if (lengths < 1e-15) return 0.0F;
  // Rounding can push the quotient of parallel vectors just past 1, where acos gives NaN.
  const double cosine = std::clamp(static_cast<double>(glm::dot(a, b)) / lengths, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 57.29577951308232);
}

void Pin::Setup(std::function<void(Pin&)> onClick) {
  m_OnClick = std::move(onClick);
  if (m_DirFrom && m_DirTo) {
    const Vector3 along = m_DirTo->Position() - m_DirFrom->Position();
    m_PinVector = {along.x, along.y};
  }
}

void Pin::OnPinClick() {
  if (!m_bPulled && m_OnClick) m_OnClick(*this);
}

void Pin::OnPointerClick(PointerEventData&) { OnPinClick(); }

void Pin::OnBeginDrag(PointerEventData& eventData) {
  if (!m_bPulled) m_DragPosBegin = eventData.position;
}

void Pin::OnDrag(PointerEventData& eventData) {
  if (m_bPulled) return;
  const Vector2 current = eventData.position;
  if (glm::distance(m_DragPosBegin, current) < MinSwipePixels) return;
  // With a pull direction of (1, 0), a drag of (4, 4) is 45 degrees off and counts; (0, 6) is at
  // 90 and starts over. While the pull direction is zero, Angle gives 0 and a swipe in any
  // direction counts.
  if (Angle(current - m_DragPosBegin, m_PinVector) < MaxSwipeDegrees) {
    if (m_OnClick) m_OnClick(*this);
  } else {
    // A swipe that went the wrong way starts over from where the finger is.
    m_DragPosBegin = current;
  }
}

void Pin::PullPin() {
  Transform& self = GetTransform();
  const Vector3 to = self.Position() - self.Right() * PullDistance;
  Ref<GameObject> object = &GetGameObject();
  Tweens::Move(self, to, PullSeconds).SetEase(Ease::Linear).SetLink(GetGameObject()).OnComplete([object] {
    if (object) object->SetActive(false);
  });
  HapticManager::ImpactMedium();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_whooshSound();
  m_bPulled = true;
}

}  // namespace Velmora::Game::Pin

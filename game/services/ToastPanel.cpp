/*
 * Runs a toast as a cycle of tweens over two objects, the panel and its first child. TakeParts
 * must come first, since it finds the child and stores the place each showing starts from. Show
 * starts the fade, both moves and a delayed Hide. Hide kills them all and resets alpha and the
 * panel's height, while the background's place is reset by the next Show.
 */
#include "game/services/ToastPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Velmora {

Engine::Vector3 ToastPanel::PlaceOf(Engine::GameObject& object) {
  const Engine::Vector3 local = object.GetTransform().LocalPosition();
  if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
    const Engine::Vector2 anchored = rect->AnchoredPosition();
    return {anchored.x, anchored.y, local.z};
  }
  return local;
}

void ToastPanel::SetPlace(Engine::GameObject& object, const Engine::Vector3& place) {
  if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
    rect->SetAnchoredPosition({place.x, place.y});
    return;
  }
  object.GetTransform().SetLocalPosition(place);
}

Engine::Tween ToastPanel::MoveY(Engine::GameObject& object, float to, float seconds) {
  // Getter and setter test the Ref at each step: with the object gone, one reads 0 and the other
  // writes nothing.
  Engine::Ref<Engine::GameObject> target(&object);
  return Engine::Tweens::To([target] { return target ? PlaceOf(*target.Get()).y : 0.0F; },
                            [target](float y) {
                              if (!target) return;
                              // The place is read afresh so that only y changes; x and z keep
                              // their current values.
                              Engine::Vector3 place = PlaceOf(*target.Get());
                              place.y = y;
                              SetPlace(*target.Get(), place);
                            },
                            to, seconds)
      .SetTarget(object);
}

void ToastPanel::TakeParts() {
  group.Reset(GetGameObject().GetComponent<Engine::CanvasGroup>());
  Engine::Transform& self = GetTransform();
  if (Engine::Transform* first = self.ChildCount() > 0 ? self.GetChild(0) : nullptr) {
    bg.Reset(&first->GetGameObject());
    // Must be read before any rise: taken after one, the raised place would become the start.
    oriPos = PlaceOf(first->GetGameObject());
  }
}

void ToastPanel::StopTweens() {
  for (auto& tween : m_tweens) tween.Kill();
  m_tweens.clear();
  m_pendingHide.Kill();
}

void ToastPanel::Hide() {
  StopTweens();
  if (Engine::CanvasGroup* canvasGroup = group.Get()) canvasGroup->SetAlpha(0.0F);
  Engine::Vector3 place = PlaceOf(GetGameObject());
  place.y = 0.0F;
  SetPlace(GetGameObject(), place);
  isShow = false;
  if (Engine::GameObject* background = bg.Get()) background->SetActive(false);
}

void ToastPanel::Show(const std::string& text, float riseSeconds, Engine::Ease riseEase) {
  if (Engine::Text* label = tips.Get()) label->SetText(text.empty() ? DefaultText : text);
  // Taking down a toast that is still up also kills its pending hide, which would otherwise cut
  // the new message short.
  if (isShow) Hide();
  Engine::GameObject* background = bg.Get();
  if (background != nullptr) {
    SetPlace(*background, oriPos);
    background->SetActive(true);
  }
  isShow = true;
  if (Engine::CanvasGroup* canvasGroup = group.Get())
    m_tweens.push_back(Engine::Tweens::Fade(*canvasGroup, 1.0F, FadeSeconds).SetEase(Engine::Ease::OutSine));
  // The end is relative to the stored place: with oriPos.y at -100 the background stops at 480.
  if (background != nullptr)
    m_tweens.push_back(MoveY(*background, oriPos.y + BackgroundRise, riseSeconds).SetEase(riseEase));
  // The target is y 30 itself, not 30 above the present height, which is why Hide returns the
  // panel to 0.
  m_tweens.push_back(MoveY(GetGameObject(), PanelLift, PanelLiftSeconds).SetEase(Engine::Ease::InExpo));
  m_pendingHide = Engine::Tweens::DelayedCall(
                      ShownSeconds, [this] { Hide(); }, Engine::TimeMode::Scaled)
                      .SetLink(GetGameObject());
}

}  // namespace Velmora

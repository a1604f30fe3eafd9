// What the two toast panels (TipsPanel, DiaPanel) share: a short message that
// fades in while its background rises, and goes by itself after 2.5 s. The
// panel's canvas group and its first child (the background) are taken when it
// wakes, with the background's place. Everything runs in scaled game time, so
// a toast stands still while the exit panel holds the game.
//
// Places and moves are of UI rectangles' anchored positions (the local
// position of an object without a rectangle), which are what the layout
// keeps: a rectangle's local position is only known after the canvas has
// laid it out, later than the panel wakes.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Velmora {

class ToastPanel : public Engine::Behaviour {
 public:
  // Shown for an empty message.
  static constexpr const char* DefaultText = "广告未加载";
  static constexpr float FadeSeconds = 0.8F;
  static constexpr float BackgroundRise = 580.0F;
  static constexpr float PanelLift = 30.0F;
  static constexpr float PanelLiftSeconds = 0.5F;
  static constexpr float ShownSeconds = 2.5F;

  Engine::Ref<Engine::Text> tips;
  Engine::Ref<Engine::CanvasGroup> group;
  Engine::Ref<Engine::GameObject> bg;
  Engine::Vector3 oriPos{0.0F, 0.0F, 0.0F};
  bool isShow = false;

  // Removes the toast at once: transparent, back in place, background hidden.
  void Hide();

  static void Describe(Engine::Fields<ToastPanel>& f) { f.Field("tips", &ToastPanel::tips); }

 protected:
  // Takes the group, the background and its place.
  void TakeParts();
  // `riseSeconds`: how long the background takes to rise, with `riseEase`.
  void Show(const std::string& text, float riseSeconds, Engine::Ease riseEase);

 private:
  void StopTweens();
  static Engine::Vector3 PlaceOf(Engine::GameObject& object);
  static void SetPlace(Engine::GameObject& object, const Engine::Vector3& place);
  Engine::Tween MoveY(Engine::GameObject& object, float to, float seconds);
  std::vector<Engine::Tween> m_tweens;
  Engine::Tween m_pendingHide;
};

}  // namespace Velmora

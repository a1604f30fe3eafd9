/*
 * Plays the drop of the pressed drink and reports its end to the scene. DropDown asks the scene
 * whether the choice is open, marks the can as used, starts one tween sequence, puts on the
 * drink's picture and tells the scene that a drink was pressed. That last call lets
 * VendorScene::GameStart go on with its cameras while the can moves. The sequence's final callback
 * then starts the scene's clear or game over.
 */
#include "game/minigames/vendor/Can.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/vendor/VendorScene.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Vendor::Can, "Velmora.Game.Vendor.Can")

namespace Velmora::Game::Vendor {

using namespace Velmora::Engine;

void Can::Describe(Fields<Can>& f) {
  f.Field("meshRenderer", &Can::meshRenderer)
      .Field("mainTexture_Blue", &Can::mainTexture_Blue)
      .Field("mainTexture_Red", &Can::mainTexture_Red)
      .Field("mainTexture_Green", &Can::mainTexture_Green)
      .Field("mainTexture_Orange", &Can::mainTexture_Orange)
      .Field("vendorScene", &Can::vendorScene);
}

// A value outside the enum falls back to the blue picture.
const FileRef& Can::TextureOf(CanColor color) const {
  switch (color) {
    case CanColor::Red:
      return mainTexture_Red;
    case CanColor::Green:
      return mainTexture_Green;
    case CanColor::Orange:
      return mainTexture_Orange;
    case CanColor::Blue:
    default:
      return mainTexture_Blue;
  }
}

void Can::DropDown(CanColor canColor) {
  // The scene is looked up on the first press only if the field is unset, and is kept for later
  // presses and for the final callback.
  if (!vendorScene) {
    GameObject* canvas = GameObject::Find("Canvas");
    vendorScene = canvas != nullptr ? canvas->GetComponent<VendorScene>() : nullptr;
  }
  VendorScene* scene = vendorScene.Get();
  if (scene == nullptr) {
    Log::Error("the can '{}' finds no VendorScene on 'Canvas': the press drops nothing", Name());
    return;
  }
  // Presses before the choice and after the first drop only gave their haptic.
  if (isActive || !scene->DrinkButtonIsActive()) return;
  // Nothing sets this back, so a can drops once in its lifetime.
  isActive = true;
  m_color = canColor;

  Transform& can = GetTransform();
  Ref<Can> self(this);
  PathOptions out;
  // The path's points are offsets from where the fall ends: a can starting at local y 0 falls to
  // -0.4 and comes out at 0.3. The hand-over move after it goes to a fixed local position instead.
  out.relative = true;
  out.resolution = 10;
  Sequence drop = Tweens::NewSequence();
  drop.Append(Tweens::LocalMoveBy(can, {0.0F, -0.4F, 0.0F}, FallTime).SetDelay(FallDelay).SetEase(Ease::OutBounce))
      .Append(Tweens::LocalPath(can, {{0.0F, 0.3F, 0.4F}, {0.0F, 0.7F, 0.9F}}, OutTime, out).SetEase(Ease::Linear))
      .AppendInterval(HandOverDelay)
      .Append(Tweens::LocalMove(can, {-0.35F, 0.89F, 1.16F}, HandOverTime).SetEase(Ease::Linear))
      .Join(Tweens::LocalRotate(can, {-11.0F, 86.0F, 60.0F}, HandOverTime).SetEase(Ease::Linear))
      .AppendCallback([self, canColor] {
        // The callback runs 3.9 s after the press, so the can and the scene are both looked up
        // again before use.
        if (!self) return;
        VendorScene* owner = self->vendorScene.Get();
        if (owner == nullptr) return;
        if (canColor == CanColor::Blue)
          owner->OnGameClear();
        else
          owner->OnGameOver();
      });
  drop.SetLink(GetGameObject());
  // At 1.3 s the fall, which starts at 1.0 s, is 0.3 s in, close to the first touch of the bounce
  // easing.
  Tweens::DelayedCall(LandHapticDelay, [] { HapticManager::ImpactMedium(); }).SetLink(GetGameObject());

  if (MeshRenderer* look = meshRenderer.Get())
    look->GetMaterial().SetTexture("_MainTex", TextureOf(canColor));
  else
    Log::Error("the can '{}' has no meshRenderer to show the {} drink", Name(), ToString(canColor));
  scene->SetPressedDrinkButton(true);
}

}  // namespace Velmora::Game::Vendor

// The one can the vending machine drops: on the first press of a drink
// button during the choice it takes that drink's look, falls into the tray,
// comes out and is handed over; when the hand-over ends the scene clears
// the level for the blue drink and loses it for any other.
#pragma once

#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/vendor/CanColor.h"

namespace Velmora::Game::Vendor {

class VendorScene;

class Can final : public Engine::Behaviour {
 public:
  using CanColor = Vendor::CanColor;

  // The can's sequence: fall, come out, hand over (seconds).
  static constexpr float FallDelay = 1.0F;
  static constexpr float FallTime = 1.0F;
  static constexpr float OutTime = 0.7F;
  static constexpr float HandOverDelay = 0.2F;
  static constexpr float HandOverTime = 1.0F;
  static constexpr float LandHapticDelay = 1.3F;
  static constexpr float SequenceTime = FallDelay + FallTime + OutTime + HandOverDelay + HandOverTime;

  Engine::Ref<Engine::MeshRenderer> meshRenderer;
  Engine::FileRef mainTexture_Blue;
  Engine::FileRef mainTexture_Red;
  Engine::FileRef mainTexture_Green;
  Engine::FileRef mainTexture_Orange;
  Engine::Ref<VendorScene> vendorScene;  // the scene on "Canvas" when unset

  void DropDown(CanColor canColor);

  bool IsActive() const { return isActive; }
  // The drink it was dropped as; nothing before the drop.
  std::optional<CanColor> DroppedColor() const { return m_color; }
  const Engine::FileRef& TextureOf(CanColor color) const;

  static void Describe(Engine::Fields<Can>& f);

 private:
  bool isActive = false;
  std::optional<CanColor> m_color;
};

}  // namespace Velmora::Game::Vendor

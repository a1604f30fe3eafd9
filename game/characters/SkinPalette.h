// Recolours a character model for one skin. The shared body and its parts
// are authored in placeholder colours (skin, top, bottom, shoes, hair,
// accent, outer layer, skirt); a skin lists which colour each placeholder
// becomes, and when the model wakes every renderer under it that shows a
// listed colour takes the skin's colour instead.
//   { "type": "SkinPalette", "swaps": [ { "from": "#FFFFFF", "to": "#5CC8FF" } ] }
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Game {

struct ColorSwap {
  Engine::Color from;
  Engine::Color to;
  static void Describe(Engine::Fields<ColorSwap>& f) { f.Field("from", &ColorSwap::from).Field("to", &ColorSwap::to); }
};

class SkinPalette final : public Engine::Behaviour {
 public:
  std::vector<ColorSwap> swaps;

  void Awake() override { Apply(); }
  // Recolours the renderers under this object, hidden ones too. Each renderer
  // changes at most once, so swaps may exchange two colours.
  void Apply();

  static void Describe(Engine::Fields<SkinPalette>& f) { f.Field("swaps", &SkinPalette::swaps); }
};

}  // namespace Velmora::Game

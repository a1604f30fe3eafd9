// The scene's key light (a directional light shining along its object's
// forward axis) and the scene-wide look: ambient light and the background
// gradient behind everything. A scene without them gets the game's defaults:
// a warm key light from the upper left front and the pastel gradient.
#pragma once

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

enum class LightType { Directional };

class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  Color color{1.0F, 0.96F, 0.9F, 1.0F};
  // With the default ambient, a face turned to the light shows its own colour
  // (pastels stay pastel instead of washing out to white).
  float intensity = 0.55F;

  static void Describe(Fields<Light>& f);
};

class RenderSettings : public Behaviour {
 public:
  Color ambientColor{0.5F, 0.48F, 0.52F, 1.0F};
  Color backgroundTop{1.0F, 0.890F, 0.925F, 1.0F};     // #FFE3EC
  Color backgroundBottom{1.0F, 0.965F, 0.914F, 1.0F};  // #FFF6E9

  static void Describe(Fields<RenderSettings>& f);
};

// What the renderer lights a frame with, from the first active Light and
// RenderSettings of the world (defaults when there are none).
struct Lighting {
  Vector3 direction{0.35F, -0.75F, 0.55F};  // normalised on use; the way the light travels
  Color color{1.0F, 0.96F, 0.9F, 1.0F};
  float intensity = 0.55F;
  Color ambient{0.5F, 0.48F, 0.52F, 1.0F};
  Color backgroundTop{1.0F, 0.890F, 0.925F, 1.0F};
  Color backgroundBottom{1.0F, 0.965F, 0.914F, 1.0F};

  static Lighting Of(const class World& world);
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::LightType> {
  static constexpr std::array names{"Directional"};
};

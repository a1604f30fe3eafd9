// The glass she drinks from: shows the target line of the stage on its
// renderer ("_LineY" within "_LineYMin".."_LineYMax", "_LineWidth", "_LineColor").
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/minigames/pour_drinks/GlassData.h"

namespace Velmora::Game::PourDrinks {

class GlassController final : public Engine::Behaviour {
 public:
  // The renderer that draws the glass and its line (the first one under the glass when left out).
  Engine::Ref<Engine::Renderer> glassRenderer;
  // A mark drawn across the glass at the line's height, for looks that do not draw "_LineY" themselves.
  Engine::Ref<Engine::Transform> line;

  void Awake() override;
  void Init(float waterLevel, const Engine::Color& lineColor);

  float TargetWaterLevelRate() const { return targetWaterLevelRate; }
  GlassData* Data() const { return glassData.Get(); }
  Engine::Renderer* LineRenderer() const;

  static void Describe(Engine::Fields<GlassController>& f) {
    f.Field("glassRenderer", &GlassController::glassRenderer).Field("line", &GlassController::line);
  }

 private:
  void PlaceLine(const Engine::Renderer& body, const GlassData* data, float waterLevel, const Engine::Color& lineColor);

  Engine::Ref<GlassData> glassData;
  float targetWaterLevelRate = 0.0F;
};

}  // namespace Velmora::Game::PourDrinks

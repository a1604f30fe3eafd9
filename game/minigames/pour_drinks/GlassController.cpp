/*
 * Draws the stage's target line in two ways at once: as shader values on the glass material and,
 * when one is wired, as a separate mark placed by PlaceLine. Both use the texture range from the
 * GlassData beside it.
 */
#include "game/minigames/pour_drinks/GlassController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PourDrinks::GlassController, "GlassController")

namespace Velmora::Game::PourDrinks {

using namespace Velmora::Engine;

void GlassController::Awake() { glassData = GetGameObject().GetComponent<GlassData>(); }

Renderer* GlassController::LineRenderer() const {
  if (Renderer* r = glassRenderer.Get()) return r;
  return GetGameObject().GetComponentInChildren<Renderer>(true);
}

// With a range of 0.2 to 0.8, a level of 0.25 gives v = 0.35; a body at y 1 with scale 2 has its
// bottom at 0, so the mark goes to 0.7. This holds for a mesh one unit tall, centred on its
// origin, with body and mark under the same parent.
void GlassController::PlaceLine(const Renderer& body, const GlassData* data, float waterLevel, const Color& lineColor) {
  Transform* mark = line.Get();
  if (mark == nullptr) return;
  // The line's texture height across the body's box, in the glass's own space.
  const float v =
      (data ? data->uvMin : 0.0F) + ((data ? data->uvMax : 1.0F) - (data ? data->uvMin : 0.0F)) * waterLevel;
  const Transform& t = body.GetTransform();
  const float bottom = t.LocalPosition().y - t.LocalScale().y * 0.5F;
  Vector3 p = mark->LocalPosition();
  p.y = bottom + t.LocalScale().y * v;
  mark->SetLocalPosition(p);
  if (Renderer* r = mark->GetGameObject().GetComponent<Renderer>()) r->GetMaterial().color = lineColor;
}

void GlassController::Init(float waterLevel, const Color& lineColor) {
  // Stored before the renderer check, so TargetWaterLevelRate answers even when no line can be
  // drawn.
  targetWaterLevelRate = waterLevel;
  Renderer* renderer = LineRenderer();
  if (renderer == nullptr) {
    Log::Warning("the glass '{}' has no renderer to draw its line on", GetGameObject().Name());
    return;
  }
  const GlassData* data = glassData.Get();
  Material& material = renderer->GetMaterial();
  material.SetFloat("_LineYMin", data ? data->uvMin : 0.0F);
  material.SetFloat("_LineYMax", data ? data->uvMax : 1.0F);
  material.SetFloat("_LineWidth", data ? data->lineWidth : 0.01F);
  material.SetFloat("_LineY", waterLevel);
  material.SetColor("_LineColor", lineColor);
  PlaceLine(*renderer, data, waterLevel, lineColor);
}

}  // namespace Velmora::Game::PourDrinks

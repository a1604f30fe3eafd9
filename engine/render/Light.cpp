/*
 * Names the stored fields of the two scene components and gathers their values into one Lighting.
 * Of begins with the defaults and copies over them, so the light and the settings fall back
 * separately: a world with a light but no settings keeps the default ambient and gradient.
 */
#include "engine/render/Light.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

void Light::Describe(Fields<Light>& f) {
  f.Field("lightType", &Light::type).Field("color", &Light::color).Field("intensity", &Light::intensity);
}

void RenderSettings::Describe(Fields<RenderSettings>& f) {
  f.Field("ambientColor", &RenderSettings::ambientColor)
      .Field("backgroundTop", &RenderSettings::backgroundTop)
      .Field("backgroundBottom", &RenderSettings::backgroundBottom);
}

Lighting Lighting::Of(const World& world) {
  Lighting lighting;
  if (const Light* light = world.FindObjectOfType<Light>()) {
    // Only the object's orientation matters here; its position has no effect on the lighting.
    lighting.direction = light->GetTransform().Forward();
    lighting.color = light->color;
    lighting.intensity = light->intensity;
  }
  if (const RenderSettings* settings = world.FindObjectOfType<RenderSettings>()) {
    lighting.ambient = settings->ambientColor;
    lighting.backgroundTop = settings->backgroundTop;
    lighting.backgroundBottom = settings->backgroundBottom;
  }
  return lighting;
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::Light, "Light");
VELMORA_REGISTER_COMPONENT(Velmora::Engine::RenderSettings, "RenderSettings");

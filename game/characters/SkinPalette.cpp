#include "game/characters/SkinPalette.h"

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::SkinPalette, "SkinPalette")

namespace Velmora::Game {

namespace {

// The same colour at the precision it was authored in ("#RRGGBB"), whatever the alpha.
bool Same(const Engine::Color& a, const Engine::Color& b) { return a.ToHex().substr(0, 7) == b.ToHex().substr(0, 7); }

void ForEachRenderer(Engine::Transform& t, const std::function<void(Engine::Renderer&)>& visit) {
  for (const auto& component : t.GetGameObject().Components())
    if (auto* renderer = dynamic_cast<Engine::Renderer*>(component.get())) visit(*renderer);
  for (Engine::Transform* child : t.Children()) ForEachRenderer(*child, visit);
}

}  // namespace

void SkinPalette::Apply() {
  if (swaps.empty()) return;
  ForEachRenderer(GetTransform(), [this](Engine::Renderer& renderer) {
    Engine::Material& material = renderer.GetMaterial();
    for (const auto& swap : swaps) {
      if (!Same(material.color, swap.from)) continue;
      // Keep the alpha the part was authored with.
      const float alpha = material.color.a;
      material.color = swap.to;
      material.color.a = alpha;
      return;
    }
  });
}

}  // namespace Velmora::Game

// A skin's palette recolours the parts of the shared body authored in its
// placeholder colours, and nothing else.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/SkinPalette.h"

namespace Velmora::Tests {
namespace {

using Engine::Color;

Color Hex(const char* text) {
  Color c;
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns a colour.
  EXPECT_TRUE(Color::TryParseHex(text, c)) << text;
  return c;
}

TEST(SkinPaletteTest, PlaceholderColoursTakeTheSkinsColoursOncePerPart) {
  Engine::World world;
  Engine::GameObject* model = world.CreateGameObject("Model");
  auto part = [&](const char* name, const char* colour, Engine::Transform* parent) {
    Engine::GameObject* object = world.CreateGameObject(name, parent);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->GetMaterial().color = Hex(colour);
    return renderer;
  };
  auto* shirt = part("Shirt", "#FFFFFF", &model->GetTransform());
  // Hangs under the shirt and not directly under the model, so the palette has to go down through
  // all levels.
  auto* skin = part("Hand", "#F6CDB0", &shirt->GetTransform());
  auto* eye = part("Eye", "#3A2E39", &model->GetTransform());
  // The swap for white is opaque, yet it has to match this colour too: alpha plays no part in the
  // comparison, and 80 is carried over to the result.
  auto* ghost = part("Ghost", "#FFFFFF80", &model->GetTransform());  // authored half transparent
  ghost->GetGameObject().SetActive(false);
  auto* elsewhere = part("Elsewhere", "#FFFFFF", nullptr);

  auto* palette = model->AddComponent<Game::SkinPalette>();
  // White and skin exchanged: each part changes once, not back again.
  palette->swaps = {{Hex("#FFFFFF"), Hex("#F6CDB0")}, {Hex("#F6CDB0"), Hex("#FFFFFF")}};
  // Parts are matched by the colour they had before the call. Applying the swaps one after the
  // other would turn the shirt to #F6CDB0 and then back to #FFFFFF.
  palette->Apply();
  EXPECT_EQ(shirt->GetMaterial().color.ToHex(), "#F6CDB0FF");
  EXPECT_EQ(skin->GetMaterial().color.ToHex(), "#FFFFFFFF");
  EXPECT_EQ(eye->GetMaterial().color.ToHex(), "#3A2E39FF") << "not in the palette";
  EXPECT_EQ(ghost->GetMaterial().color.ToHex(), "#F6CDB080") << "hidden parts too, keeping their alpha";
  EXPECT_EQ(elsewhere->GetMaterial().color.ToHex(), "#FFFFFFFF") << "outside the model";
}

}  // namespace
}  // namespace Velmora::Tests

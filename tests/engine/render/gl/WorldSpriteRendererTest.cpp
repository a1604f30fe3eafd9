// Particles drawn as soft dots facing the camera, and 3D text labels, in
// the scene's depth: behind a box they are hidden, in front of it they show.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "tests/common/RenderHarness.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class WorldSpriteRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    ASSERT_TRUE(world.LoadSceneNow("RenderShapes"));
    view = *MainCameraView(world, static_cast<float>(kWidth) / kHeight);
  }
  ParticleSystem* Dots(const std::string& name, Vector3 position, Color color, float size, int count) {
    GameObject* object = world.CreateGameObject(name);
    object->GetTransform().SetPosition(position);
    auto* dots = object->AddComponent<ParticleSystem>();
    dots->playOnAwake = false;
    dots->startSpeed = {0.0F, 0.0F};
    dots->startSize = {size, size};
    dots->startLifetime = {10.0F, 10.0F};
    dots->startColor = color;
    dots->radius = 0.0F;
    dots->Emit(count);
    return dots;
  }
  Vector2 Screen(const Vector3& point) const {
    const auto p = view.WorldToScreen(point, {kWidth, kHeight});
    return {p->x, p->y};
  }
  RenderedFrame Render() {
    auto frame = RenderWorld(world, kWidth, kHeight);
    if (!frame) ADD_FAILURE() << "no graphics device";
    return frame.value_or(RenderedFrame{});
  }
  World world;
  RenderView view;
};

TEST_F(WorldSpriteRendererTest, ParticlesAreSoftDotsThatDepthHides) {
  const RenderedFrame before = Render();
  Dots("Front", {-1.5F, 1.5F, -2.0F}, Color(0.0F, 0.0F, 1.0F, 1.0F), 0.8F, 1);
  Dots("Behind", {-1.5F, 1.5F, 1.0F}, Color(1.0F, 1.0F, 0.0F, 1.0F), 3.0F, 1);  // behind the pink box
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  const Vector2 centre = Screen({-1.5F, 1.5F, -2.0F});
  EXPECT_TRUE(frame.At(centre.x, centre.y).Near({0, 0, 255}, 3)) << frame.At(centre.x, centre.y);
  // The dot is round and soft: the corner of its square shows what was behind.
  const Vector2 corner = Screen({-1.5F - 0.39F, 1.5F + 0.39F, -2.0F});
  EXPECT_TRUE(frame.At(corner.x, corner.y).Near(before.At(corner.x, corner.y), 3)) << frame.At(corner.x, corner.y);
  // The big yellow dot behind the box is hidden by it, and shows beside it.
  const Vector2 boxFace = Screen({-1.5F + 0.45F, 1.5F, -0.5F});
  EXPECT_TRUE(frame.At(boxFace.x, boxFace.y).Near(Rgb::Hex(0xFF5C8A))) << frame.At(boxFace.x, boxFace.y);
  const Vector2 beside = Screen({-1.5F + 0.75F, 1.5F, 1.0F});
  EXPECT_TRUE(frame.At(beside.x, beside.y).Near({255, 255, 0}, 6)) << frame.At(beside.x, beside.y);
}

TEST_F(WorldSpriteRendererTest, TextLabelDrawsItsGlyphsWhereItStands) {
  GameObject* object = world.CreateGameObject("Sign");
  object->GetTransform().SetPosition({0.0F, -0.5F, -3.0F});
  auto* label = object->AddComponent<TextMesh>();
  label->text = "确认";
  label->fontSize = 0.8F;
  label->color = Color(0.0F, 0.0F, 0.0F, 1.0F);
  label->SetEnabled(false);
  const RenderedFrame before = Render();
  label->SetEnabled(true);
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  const Vector2 low = Screen({-0.85F, -0.95F, -3.0F});
  const Vector2 high = Screen({0.85F, -0.05F, -3.0F});
  const Vector2 middle = Screen({0.0F, -0.5F, -3.0F});
  // Both characters show: ink on each side of the centre.
  EXPECT_GT(frame.CountChanged(before, low.x, low.y, middle.x, high.y), 50);
  EXPECT_GT(frame.CountChanged(before, middle.x, low.y, high.x, high.y), 50);
  // Nothing changed outside the label's block.
  const int everywhere = frame.CountChanged(before, 0, 0, kWidth, kHeight);
  EXPECT_EQ(everywhere, frame.CountChanged(before, low.x, low.y, high.x, high.y));
}

}  // namespace
}  // namespace Velmora::Tests

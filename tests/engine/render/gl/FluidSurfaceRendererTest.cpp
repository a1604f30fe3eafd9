// A liquid poured into the "FluidGlass" fixture, drawn: under a camera with a
// FluidRenderer it is one even surface of its colour; without one, soft dots.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidRenderer.h"
#include "engine/render/RenderView.h"
#include "tests/common/RenderHarness.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// The largest difference of a colour channel among the pixels of a square around `centre`.
int Spread(const RenderedFrame& frame, Vector2 centre, int half) {
  int spread = 0;
  const Rgb middle = frame.At(centre.x, centre.y);
  for (int y = -half; y <= half; ++y)
    for (int x = -half; x <= half; ++x) {
      const Rgb c = frame.At(centre.x + static_cast<float>(x), centre.y + static_cast<float>(y));
      spread = std::max({spread, std::abs(c.r - middle.r), std::abs(c.g - middle.g), std::abs(c.b - middle.b)});
    }
  return spread;
}

TEST(FluidSurfaceRenderer, DrawsTheLiquidAsOneEvenSurfaceAndWithoutItAsDots) {
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  World world;
  ASSERT_TRUE(world.LoadSceneNow("FluidGlass"));
  world.FindObjectOfType<FluidEmitter>()->speed = 1.0F;
  for (int frame = 0; frame < 120; ++frame) world.Step(1.0F / 60.0F);
  world.FindObjectOfType<FluidEmitter>()->speed = 0.0F;
  for (int frame = 0; frame < 60; ++frame) world.Step(1.0F / 60.0F);
  const RenderView view = *MainCameraView(world, static_cast<float>(kWidth) / kHeight);
  const auto point = view.WorldToScreen({0.0F, 0.12F, 0.0F}, {kWidth, kHeight});
  ASSERT_TRUE(point);
  const Vector2 middle{point->x, point->y};

  auto surface = RenderWorld(world, kWidth, kHeight);
  ASSERT_TRUE(surface) << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
  const Rgb liquid = surface->At(middle.x, middle.y);
  EXPECT_GT(liquid.r, 200) << liquid;  // the fixture's orange, a little clouded towards white
  EXPECT_LT(liquid.b, 190) << liquid;
  EXPECT_LE(Spread(*surface, middle, 10), 6);

  Camera::Main()->GetGameObject().GetComponent<FluidRenderer>()->SetEnabled(false);
  auto dots = RenderWorld(world, kWidth, kHeight);
  ASSERT_TRUE(dots);
  EXPECT_GT(Spread(*dots, middle, 10), 20) << "dots leave the glass showing between them";
}

}  // namespace
}  // namespace Velmora::Tests

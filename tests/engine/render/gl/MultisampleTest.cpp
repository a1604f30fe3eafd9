// Frames are anti-aliased: drawn with 4 samples a pixel, the edges of the
// shapes of a scene blend into what lies behind them while their insides stay
// as they were; asked for one sample (the fallback where a driver offers no
// multisampling) the frame draws with one.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Picture.h"
#include "tests/common/RenderHarness.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

std::optional<RenderedFrame> RenderWithSamples(World& world, int samples, int* samplesUsed) {
  Gl::RenderDevice* device = Gl::RenderDevice::Acquire();
  if (device == nullptr) return std::nullopt;
  device->Renderer().SetSamples(samples);
  auto frame = RenderWorld(world, kWidth, kHeight);
  *samplesUsed = device->Renderer().Frame().Samples();
  device->Renderer().SetSamples(4);
  return frame;
}

TEST(MultisampleTest, SamplesSmoothTheEdgesOfAScenesShapesAndLeaveTheirInsides) {
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  Pictures::Clear();
  World world;
  ASSERT_TRUE(world.LoadSceneNow("RenderShapes"));
  int used = 0;
  const auto hard = RenderWithSamples(world, 1, &used);
  ASSERT_TRUE(hard) << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
  EXPECT_EQ(used, 1);
  const auto smooth = RenderWithSamples(world, 4, &used);
  ASSERT_TRUE(smooth);
  if (used == 1) GTEST_SKIP() << "this driver offers no multisampling; the frame fell back to one sample";
  EXPECT_LE(used, 4);
  const int changed = smooth->CountChanged(*hard, 0, 0, kWidth, kHeight, 2);
  EXPECT_GT(changed, 50) << "no edge was smoothed with " << used << " samples";
  EXPECT_LT(changed, kWidth * kHeight / 10) << "more than the edges changed";
}

}  // namespace
}  // namespace Velmora::Tests

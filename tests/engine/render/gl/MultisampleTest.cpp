// Frames ask for 4 samples a pixel and draw with what the driver gives; one
// sample (the fallback) draws a slanted edge hard.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Image.h"
#include "tests/common/RenderHarness.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr int kSize = 200;

// Shades of grey met along the middle row of a white square turned 30 degrees on black.
std::set<int> ShadesAcrossTheEdge(World& world, int samples, int* samplesUsed) {
  Gl::RenderDevice* device = Gl::RenderDevice::Acquire();
  if (device == nullptr) return {};
  device->Renderer().SetSamples(samples);
  auto frame = RenderWorld(world, kSize, kSize);
  *samplesUsed = device->Renderer().Frame().Samples();
  device->Renderer().SetSamples(4);
  std::set<int> shades;
  // The canvas (9:16) covers x 44 to 156 of the square screen; the square's edges cross the row near 64 and 136.
  for (int x = 50; x < 150; ++x) shades.insert(frame->At(static_cast<float>(x), kSize / 2.0F).r);
  return shades;
}

TEST(MultisampleTest, FramesTakeTheSamplesTheDriverGivesAndOneSampleDrawsHardEdges) {
  ScreenSizeGuard screen(kSize, kSize);
  World world;
  Canvas& canvas = MakeCanvas(world);
  AddTo<Image>(MakeRect(world, canvas.GetTransform(), "Black", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}})).color =
      Color(0, 0, 0, 1);
  RectTransform& square =
      MakeRect(world, canvas.GetTransform(), "Square", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {600, 600}, {0, 0}});
  AddTo<Image>(square).color = Color(1, 1, 1, 1);
  square.GetTransform().SetLocalEulerAngles({0, 0, 30});
  world.Step(1.0F / 60.0F);
  if (Gl::RenderDevice::Acquire() == nullptr) GTEST_FAIL() << "no graphics device (run under xvfb-run)";

  int used = 0;
  const std::set<int> hard = ShadesAcrossTheEdge(world, 1, &used);
  EXPECT_EQ(used, 1);
  for (int shade : hard) EXPECT_TRUE(shade < 3 || shade > 252) << "a shade between black and white: " << shade;

  // Asked for 4, the frame gets the samples the driver offers (1 where it has none), and still draws.
  const std::set<int> asked = ShadesAcrossTheEdge(world, 4, &used);
  EXPECT_GE(used, 1);
  EXPECT_LE(used, 4);
  EXPECT_TRUE(asked.count(0) == 1 && asked.count(255) == 1) << "the square and its background both show";
}

}  // namespace
}  // namespace Velmora::Tests

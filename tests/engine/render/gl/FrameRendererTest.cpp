// Pixels of rendered frames: lit colour, depth, pictures the right way up,
// blending, back-face culling, mirrored objects, placeholders and the
// background gradient.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderView.h"
#include "tests/common/RenderHarness.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class FrameRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    Pictures::Clear();
    ASSERT_TRUE(world.LoadSceneNow("RenderShapes"));
    view = *MainCameraView(world, static_cast<float>(kWidth) / kHeight);
  }
  RenderedFrame Render() {
    auto frame = RenderWorld(world, kWidth, kHeight);
    if (!frame) ADD_FAILURE() << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
    return frame.value_or(RenderedFrame{});
  }
  Vector2 Screen(const Vector3& worldPoint) const {
    const auto p = view.WorldToScreen(worldPoint, {kWidth, kHeight});
    return p ? Vector2(p->x, p->y) : Vector2(-1, -1);
  }
  Rgb At(const RenderedFrame& frame, const Vector3& worldPoint) const {
    const Vector2 p = Screen(worldPoint);
    return frame.At(p.x, p.y);
  }

  World world;
  RenderView view;
};

TEST_F(FrameRendererTest, LitBoxShowsItsColourAndHidesTheBoxBehindIt) {
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  // The face towards the camera is lit head-on by a white light with no ambient: its own colour.
  EXPECT_TRUE(At(frame, {-1.5F, 1.5F, -0.5F}).Near(Rgb::Hex(0xFF5C8A))) << At(frame, {-1.5F, 1.5F, -0.5F});
  // The bigger box behind shows around it.
  EXPECT_TRUE(At(frame, {-1.5F + 0.8F, 1.5F, 2.0F}).Near(Rgb::Hex(0x00FF00))) << At(frame, {-0.7F, 1.5F, 2.0F});
}

TEST_F(FrameRendererTest, PictureIsDrawnTheRightWayUp) {
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  // quadrants.png: red top-left, green top-right, blue bottom-left, white bottom-right.
  const struct {
    Vector3 point;
    unsigned color;
  } cases[] = {{{1.0F, 2.0F, 0}, 0xFF0000},
               {{2.0F, 2.0F, 0}, 0x00FF00},
               {{1.0F, 1.0F, 0}, 0x0000FF},
               {{2.0F, 1.0F, 0}, 0xFFFFFF}};
  for (const auto& c : cases)
    EXPECT_TRUE(At(frame, c.point).Near(Rgb::Hex(c.color), 8))
        << "at " << c.point.x << "," << c.point.y << ": " << At(frame, c.point);
}

TEST_F(FrameRendererTest, HalfTransparentQuadBlendsOverWhatIsBehind) {
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  // White at alpha 0x80 over black.
  EXPECT_TRUE(At(frame, {-1.5F, -1.5F, -1}).Near({128, 128, 128}, 3)) << At(frame, {-1.5F, -1.5F, -1});
  // Beside the veil the black quad shows as it is.
  EXPECT_TRUE(At(frame, {-1.5F + 0.9F, -1.5F, 0}).Near({0, 0, 0}, 2)) << At(frame, {-0.6F, -1.5F, 0});
}

TEST_F(FrameRendererTest, BackFacesAreCulledAndMirroredObjectsKeepTheirFront) {
  RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  // The quad turned away from the camera is not drawn: the background shows.
  const Rgb background = frame.At(Screen({1.5F, -1.5F, 0}).x, Screen({1.5F, -1.5F, 0}).y);
  EXPECT_FALSE(background.Near(Rgb::Hex(0xFF0000), 40)) << background;

  // Mirrored on X (negative scale), a quad keeps the side it shows: its
  // triangles turn around on screen, and the renderer turns its culling with them.
  Transform& quad = GameObject::Find("Back Side")->GetTransform();
  quad.SetLocalScale({-1, 1, 1});
  frame = Render();
  EXPECT_FALSE(At(frame, {1.5F, -1.5F, 0}).Near(Rgb::Hex(0xFF0000), 40)) << At(frame, {1.5F, -1.5F, 0});
  quad.SetLocalRotation(QuaternionIdentity());
  frame = Render();
  EXPECT_TRUE(At(frame, {1.5F, -1.5F, 0}).Near(Rgb::Hex(0xFF0000))) << At(frame, {1.5F, -1.5F, 0});
}

TEST_F(FrameRendererTest, BackgroundIsTheGradientAndABrokenPictureShowsThePlaceholder) {
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  EXPECT_TRUE(frame.At(2, kHeight - 1).Near(Rgb::Hex(0x204060), 3)) << frame.At(2, kHeight - 1);
  EXPECT_TRUE(frame.At(2, 0).Near(Rgb::Hex(0x602040), 3)) << frame.At(2, 0);
  // The placeholder is a magenta and white checkerboard: both show inside the quad.
  int magenta = 0;
  int white = 0;
  const Vector2 low = Screen({-0.45F, -3.95F, 0});
  const Vector2 high = Screen({0.45F, -3.05F, 0});
  for (float y = low.y; y < high.y; y += 1.0F) {
    for (float x = low.x; x < high.x; x += 1.0F) {
      magenta += frame.At(x, y).Near(Rgb::Hex(0xFF00FF), 4) ? 1 : 0;
      white += frame.At(x, y).Near(Rgb::Hex(0xFFFFFF), 4) ? 1 : 0;
    }
  }
  EXPECT_GT(magenta, 20);
  EXPECT_GT(white, 20);
}

TEST_F(FrameRendererTest, RenderingDoesNotChangeTheScene) {
  auto* box = GameObject::Find("Box");
  const auto version = box->GetTransform().Version();
  const int frameCount = world.GetTime().frameCount;
  const Color color = box->GetComponent<MeshRenderer>()->GetMaterial().color;
  const RenderedFrame first = Render();
  const RenderedFrame second = Render();
  EXPECT_EQ(box->GetTransform().Version(), version);
  EXPECT_EQ(world.GetTime().frameCount, frameCount);
  EXPECT_EQ(box->GetComponent<MeshRenderer>()->GetMaterial().color, color);
  EXPECT_EQ(first.rgba, second.rgba);
}

}  // namespace
}  // namespace Velmora::Tests

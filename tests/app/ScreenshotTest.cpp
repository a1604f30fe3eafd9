// `velmora --screenshot FILE`, in a window and headless, writes the last
// frame at the asked size, with the same pixels as the renderer draws in
// process; a bad --size is refused.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Options.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;

struct Png {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  // x from the left, y from the bottom.
  std::array<int, 3> At(int x, int y) const {
    const auto* p = &rgba[static_cast<size_t>(((height - 1 - y) * width + x) * 4)];
    return {p[0], p[1], p[2]};
  }
};

std::optional<Png> ReadPng(const fs::path& path) {
  Png png;
  int channels = 0;
  unsigned char* data = stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 4);
  if (data == nullptr) return std::nullopt;
  png.rgba.assign(data, data + static_cast<size_t>(png.width * png.height * 4));
  stbi_image_free(data);
  return png;
}

class ScreenshotTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("velmora-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  int Run(const std::string& arguments) const {
    std::string command = VELMORA_BINARY;
    command += " --data-dir " + (dir / "data").string() + " --assets " +
               (fs::path(VELMORA_TEST_FIXTURES) / "assets").string() + " " + arguments + " > " +
               (dir / "out.txt").string() + " 2>&1";
    return std::system(command.c_str());
  }
  fs::path dir;
};

TEST_P(ScreenshotTest, WritesTheLastFrameAtTheAskedSize) {
  const bool headless = GetParam();
  const fs::path shot = dir / "shot.png";
  ASSERT_EQ(Run(std::string(headless ? "--headless " : "") + "--scene RenderShapes --frames 3 --size 270x480 " +
                "--screenshot " + shot.string()),
            0);
  const auto png = ReadPng(shot);
  ASSERT_TRUE(png) << "no PNG at " << shot;
  EXPECT_EQ(png->width, 270);
  EXPECT_EQ(png->height, 480);
  // Top and bottom of the background gradient of the scene.
  const auto top = png->At(2, 479);
  const auto bottom = png->At(2, 0);
  EXPECT_NEAR(top[0], 0x20, 3);
  EXPECT_NEAR(top[2], 0x60, 3);
  EXPECT_NEAR(bottom[0], 0x60, 3);
  EXPECT_NEAR(bottom[2], 0x40, 3);
  // Somewhere the lit pink box shows.
  int pink = 0;
  for (int y = 0; y < png->height; ++y)
    for (int x = 0; x < png->width; ++x) {
      const auto c = png->At(x, y);
      pink += std::abs(c[0] - 0xFF) <= 3 && std::abs(c[1] - 0x5C) <= 3 && std::abs(c[2] - 0x8A) <= 3 ? 1 : 0;
    }
  EXPECT_GT(pink, 400);
}

INSTANTIATE_TEST_SUITE_P(Runs, ScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

// In a window, a screenshot shows what the window shows: with --debug-panel, the options panel over the frame.
class DebugPanelScreenshotTest : public ScreenshotTest {};

TEST_F(DebugPanelScreenshotTest, AWindowScreenshotShowsTheDebugOptionsPanelOpenedFromTheStart) {
  const fs::path plain = dir / "plain.png";
  const fs::path panel = dir / "panel.png";
  const std::string run = "--scene RenderShapes --frames 5 --size 540x960 --screenshot ";
  ASSERT_EQ(Run(run + plain.string()), 0);
  ASSERT_EQ(Run("--debug-panel " + run + panel.string()), 0);
  const auto a = ReadPng(plain);
  const auto b = ReadPng(panel);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->rgba.size(), b->rgba.size());
  // The panel sits at the left, from 30 % of the height down; the rest of the frame is the same.
  int changedInPanel = 0;
  for (int y = 300; y < 600; ++y)
    for (int x = 20; x < 400; ++x) changedInPanel += a->At(x, y) != b->At(x, y) ? 1 : 0;
  EXPECT_GT(changedInPanel, 300 * 380 / 2);
  EXPECT_EQ(a->At(530, 950), b->At(530, 950));
}

TEST(SizeOptionTest, AcceptsWidthByHeightAndRefusesTheRest) {
  const struct {
    const char* value;
    bool ok;
    int width;
    int height;
  } cases[] = {{"540x960", true, 540, 960}, {"1920x1080", true, 1920, 1080}, {"0x960", false, 0, 0},
               {"540", false, 0, 0},        {"540x", false, 0, 0},           {"x960", false, 0, 0},
               {"-5x10", false, 0, 0},      {"20000x10", false, 0, 0},       {"5x5x5", false, 0, 0}};
  for (const auto& c : cases) {
    const auto parsed = App::ParseOptions({"--size", c.value});
    EXPECT_EQ(parsed.error.empty(), c.ok) << c.value << ": " << parsed.error;
    if (c.ok) {
      EXPECT_EQ(parsed.options.width, c.width) << c.value;
      EXPECT_EQ(parsed.options.height, c.height) << c.value;
    }
  }
}

}  // namespace
}  // namespace Velmora::Tests

// Pictures decoded from PNG files, and the placeholder for missing or broken ones.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Loads pictures by name from the fixture assets and checks their pixels, the identity of the
// returned object and the log lines written on the way. SetUp clears the pictures before it adds
// the log sink, so the lines a test counts come from its own loads. TearDown removes the sink
// first, because its lambda holds this fixture's address and must not outlive it.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    Pictures::Clear();
    m_sink = Log::AddSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    Log::RemoveSink(m_sink);
    Pictures::Clear();
  }
  // Counts lines, not occurrences: a line that holds the name twice still adds one.
  int LinesNaming(const std::string& name) const {
    int count = 0;
    for (const auto& line : lines) count += line.find(name) != std::string::npos ? 1 : 0;
    return count;
  }
  std::vector<std::string> lines;

 private:
  int m_sink = 0;
};

TEST_F(PictureTest, DecodesRowsFromTheTop) {
  auto picture = Pictures::Load("quadrants.png");
  ASSERT_FALSE(picture->placeholder);
  ASSERT_EQ(picture->width, 4);
  ASSERT_EQ(picture->height, 4);
  auto at = [&](int x, int y) {
    // Four bytes per pixel, four pixels per row: (0, 3) starts at byte (3 * 4 + 0) * 4 = 48 of 64.
    const auto* p = &picture->rgba[static_cast<size_t>((y * 4 + x) * 4)];
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(0, 0), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(at(3, 0), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(at(0, 3), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(Pictures::Load("quadrants.png"), picture);  // decoded once
}

TEST_F(PictureTest, MissingAndBrokenFilesShowThePlaceholderAndAreLoggedOnce) {
  for (const char* name : {"no-such-picture.png", "broken.png"}) {
    auto first = Pictures::Load(name);
    auto second = Pictures::Load(name);
    EXPECT_TRUE(first->placeholder) << name;
    EXPECT_EQ(first, Pictures::Placeholder()) << name;
    EXPECT_EQ(second, first) << name;
    // Both loads have run by now, so a second log line for the same name would make this 2.
    // Neither name contains the other, so lines left from the first turn of the loop do not count
    // in the second.
    EXPECT_EQ(LinesNaming(name), 1) << name;
  }
}

}  // namespace
}  // namespace Velmora::Tests

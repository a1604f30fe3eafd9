// The glyph atlas: glyphs are rasterised once, never overlap, keep their
// places when the atlas grows, and the atlas starts over (saying so) when
// even its largest size is full.
#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// A solid square raster whose every byte is `value`.
GlyphAtlas::Rasterizer Square(int size, std::uint8_t value, int* calls = nullptr) {
  return [=]() -> std::optional<CoverageBitmap> {
    if (calls != nullptr) ++*calls;
    CoverageBitmap b;
    b.width = size;
    b.height = size;
    b.left = 1;
    b.top = size;
    b.coverage.assign(static_cast<size_t>(size * size), value);
    return b;
  };
}

bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlasTest, RasterisesOnceAndCopiesThePixelsToTheirPlace) {
  GlyphAtlas atlas(64, 256);
  int calls = 0;
  const AtlasGlyph* first = atlas.Get({nullptr, 7, 20}, Square(10, 200, &calls));
  ASSERT_NE(first, nullptr);
  const AtlasGlyph copy = *first;
  EXPECT_EQ(atlas.Get({nullptr, 7, 20}, Square(10, 200, &calls))->x, copy.x);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(copy.left, 1);
  EXPECT_EQ(copy.top, 10);
  const auto& pixels = atlas.Pixels();
  EXPECT_EQ(pixels[static_cast<size_t>(copy.y * atlas.Width() + copy.x)], 200);
  EXPECT_EQ(pixels[static_cast<size_t>((copy.y + 9) * atlas.Width() + copy.x + 9)], 200);
  EXPECT_EQ(pixels[static_cast<size_t>((copy.y + 10) * atlas.Width() + copy.x + 10)], 0);  // padding
  // The same glyph at another size is another entry.
  EXPECT_NE(atlas.Get({nullptr, 7, 40}, Square(20, 90, &calls)), nullptr);
  EXPECT_EQ(calls, 2);
}

TEST(GlyphAtlasTest, EmptyAndFailedGlyphsAreRememberedToo) {
  GlyphAtlas atlas(64, 256);
  int calls = 0;
  auto space = [&]() -> std::optional<CoverageBitmap> {
    ++calls;
    return CoverageBitmap{0, 0, 0, 0, {}};
  };
  const AtlasGlyph* blank = atlas.Get({nullptr, 3, 20}, space);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->width, 0);
  auto failing = [&]() -> std::optional<CoverageBitmap> {
    ++calls;
    return std::nullopt;
  };
  EXPECT_EQ(atlas.Get({nullptr, 4, 20}, failing), nullptr);
  EXPECT_EQ(atlas.Get({nullptr, 4, 20}, failing), nullptr);
  atlas.Get({nullptr, 3, 20}, space);
  EXPECT_EQ(calls, 2);
  // Bigger than the largest atlas: refused without disturbing the rest.
  EXPECT_EQ(atlas.Get({nullptr, 5, 400}, Square(300, 1)), nullptr);
  EXPECT_EQ(atlas.Generation(), 0);
}

TEST(GlyphAtlasTest, GrowsOnDemandKeepingEveryPlaceAndPixel) {
  GlyphAtlas atlas(32, 512);
  std::vector<AtlasGlyph> places;
  for (std::uint32_t glyph = 0; glyph < 300; ++glyph) {
    const auto value = static_cast<std::uint8_t>(glyph % 250 + 1);
    const AtlasGlyph* placed = atlas.Get({nullptr, glyph, 16}, Square(12 + static_cast<int>(glyph % 5), value));
    ASSERT_NE(placed, nullptr) << glyph;
    places.push_back(*placed);
  }
  EXPECT_GT(atlas.Width() * atlas.Height(), 32 * 32);
  EXPECT_EQ(atlas.Generation(), 0);
  EXPECT_EQ(atlas.GlyphCount(), 300);
  for (size_t i = 0; i < places.size(); ++i) {
    const auto& p = places[i];
    EXPECT_LE(p.x + p.width, atlas.Width());
    EXPECT_LE(p.y + p.height, atlas.Height());
    // Its pixels survived every growth since it was placed.
    EXPECT_EQ(atlas.Pixels()[static_cast<size_t>((p.y + p.height - 1) * atlas.Width() + p.x)], i % 250 + 1) << i;
    for (size_t j = i + 1; j < places.size(); ++j) ASSERT_FALSE(Overlap(p, places[j])) << i << " and " << j;
  }
}

TEST(GlyphAtlasTest, StartsOverWhenTheLargestSizeIsFull) {
  GlyphAtlas atlas(32, 64);
  int generation = atlas.Generation();
  std::uint32_t glyph = 0;
  while (atlas.Generation() == generation && glyph < 1000) atlas.Get({nullptr, glyph++, 30}, Square(30, 5));
  EXPECT_EQ(atlas.Generation(), generation + 1);
  EXPECT_EQ(atlas.Width(), 64);
  // Only the glyph that did not fit is in the fresh atlas.
  EXPECT_EQ(atlas.GlyphCount(), 1);
}

}  // namespace
}  // namespace Velmora::Tests

// What part of its rectangle a filled image shows.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Runs a table of fill methods, origins and amounts over one 200 x 100 image and measures the
// triangles it returns by total area and bounding box. Both helpers read a flat vertex list, so
// the checks hold however the shape is cut up. Area takes three vertices per triangle and adds
// absolute values: winding does not matter, but overlapping triangles would count twice and fail
// the test.
float Area(const std::vector<UIVertex>& triangles) {
  float area = 0.0F;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector2 a = triangles[i].position;
    const Vector2 b = triangles[i + 1].position;
    const Vector2 c = triangles[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5F;
  }
  return area;
}

// The corners start inverted so that the first vertex sets both. With no vertices they would stay
// inverted, so this is called only for the table's cases, whose amounts are above zero.
Rect Bounds(const std::vector<UIVertex>& vertices) {
  Vector2 lo{1e9F, 1e9F};
  Vector2 hi{-1e9F, -1e9F};
  for (const auto& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return Rect::MinMax(lo, hi);
}

// What origin means depends on the method: 0 and 1 are left and right for horizontal, bottom and
// top for vertical, while the radial cases use 0 for bottom and 2 for top.
struct FillCase {
  const char* name;
  ImageType type;
  FillMethod method;
  int origin;
  float amount;
  Rect bounds;  // in the rectangle's space (200 x 100 around a centred pivot)
};

TEST(ImageTest, AFilledImageShowsItsFillAmountFromItsOrigin) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& rect =
      MakeRect(world, canvas.GetTransform(), "Gauge", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 100}, {0, 0}});
  Image& image = AddTo<Image>(rect);
  // 0.456 of the width 200 is 91.2. The radial amounts are whole quarters, whose share of a
  // rectangle's area equals the amount; clockwise from the bottom, the first half is the left
  // side.
  const std::vector<FillCase> cases = {
      {"simple ignores the amount", ImageType::Simple, FillMethod::Horizontal, 0, 0.3F, {-100, -50, 200, 100}},
      {"from the left", ImageType::Filled, FillMethod::Horizontal, 0, 0.456F, {-100, -50, 91.2F, 100}},
      {"from the right", ImageType::Filled, FillMethod::Horizontal, 1, 0.25F, {50, -50, 50, 100}},
      {"from the bottom", ImageType::Filled, FillMethod::Vertical, 0, 0.5F, {-100, -50, 200, 50}},
      {"from the top", ImageType::Filled, FillMethod::Vertical, 1, 0.1F, {-100, 40, 200, 10}},
      {"radial quarter from the top, clockwise", ImageType::Filled, FillMethod::Radial360, 2, 0.25F, {0, 0, 100, 50}},
      {"radial half from the bottom", ImageType::Filled, FillMethod::Radial360, 0, 0.5F, {-100, -50, 100, 100}},
      {"radial full", ImageType::Filled, FillMethod::Radial360, 0, 1.0F, {-100, -50, 200, 100}},
  };
  // One image serves all the cases, so each pass sets every field that the previous one may have
  // changed.
  for (const auto& c : cases) {
    image.imageType = c.type;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    const auto triangles = image.FilledGeometry();
    const float shown = c.type == ImageType::Simple ? 1.0F : c.amount;
    EXPECT_NEAR(Area(triangles), 200.0F * 100.0F * shown, 1.0F) << c.name;
    const Rect b = Bounds(triangles);
    EXPECT_NEAR(b.x, c.bounds.x, 1e-2F) << c.name;
    EXPECT_NEAR(b.y, c.bounds.y, 1e-2F) << c.name;
    EXPECT_NEAR(b.width, c.bounds.width, 1e-2F) << c.name;
    EXPECT_NEAR(b.height, c.bounds.height, 1e-2F) << c.name;
    for (const auto& v : triangles) {  // texture coordinates follow the positions
      EXPECT_NEAR(v.uv.x, (v.position.x + 100.0F) / 200.0F, 1e-4F) << c.name;
      EXPECT_NEAR(v.uv.y, (v.position.y + 50.0F) / 100.0F, 1e-4F) << c.name;
    }
  }
  image.imageType = ImageType::Filled;
  // An amount below zero is clamped to zero when it is set, and a zero fill yields no vertices at
  // all.
  image.SetFillAmount(-0.5F);
  EXPECT_EQ(image.FillAmount(), 0.0F);
  EXPECT_TRUE(image.FilledGeometry().empty());
}

}  // namespace
}  // namespace Velmora::Tests

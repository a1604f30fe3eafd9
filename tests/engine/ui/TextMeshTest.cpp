// Text in the world: its block sits on the object's origin by its anchor and
// its lines align inside the block.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextMesh.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

struct AnchorCase {
  TextAnchor anchor;
  Vector2 origin;  // where the object's origin lies in the block, normalised
};

TEST(TextMeshTest, TheAnchorPutsThatPointOfTheBlockAtTheOriginAndLinesAlignInside) {
  FontLibrary::Instance().Configure(FontSettings::Defaults());
  World world;
  auto* mesh = world.CreateGameObject("Display")->AddComponent<TextMesh>();
  mesh->fontSize = 0.5F;
  mesh->text = "1234\n56";
  const std::vector<AnchorCase> cases = {
      {TextAnchor::UpperLeft, {0, 1}}, {TextAnchor::MiddleCenter, {0.5F, 0.5F}}, {TextAnchor::LowerRight, {1, 0}}};
  for (const auto& c : cases) {
    mesh->anchor = c.anchor;
    const Rect b = mesh->Bounds();
    EXPECT_NEAR(b.x + b.width * c.origin.x, 0.0F, 1e-5F) << static_cast<int>(c.anchor);
    EXPECT_NEAR(b.y + b.height * c.origin.y, 0.0F, 1e-5F) << static_cast<int>(c.anchor);
    EXPECT_NEAR(b.height, 2.0F * mesh->Layout().LineStep(), 1e-5F);
  }
  mesh->anchor = TextAnchor::MiddleCenter;
  mesh->alignment = TextAlignment::Right;
  const auto glyphs = mesh->Glyphs();
  ASSERT_EQ(glyphs.size(), 6U);
  const Rect b = mesh->Bounds();
  // The short second line ends where the block ends.
  const float advance = glyphs[5].font->Metrics(glyphs[5].glyph).advance * glyphs[5].size;
  EXPECT_NEAR(glyphs[5].origin.x + advance, b.XMax(), 1e-4F);
  EXPECT_LT(glyphs[4].origin.y, glyphs[0].origin.y);

  mesh->wrapWidth = b.width * 0.6F;
  EXPECT_EQ(mesh->Layout().Lines().size(), 3U);  // "1234" no longer fits on one line
}

}  // namespace
}  // namespace Velmora::Tests

/*
 * Lays out a string in local units around the object's origin. Layout() caches one result and
 * rebuilds it when a public field it depends on, or the font generation, differs. Bounds()
 * positions the block by its anchor, and Glyphs() places the lines inside exactly that block.
 */
#include "engine/ui/TextMesh.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/FontLibrary.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(TextMesh, "TextMesh");

void TextMesh::Describe(Fields<TextMesh>& f) {
  f.Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("color", &TextMesh::color)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("wrapWidth", &TextMesh::wrapWidth);
}

const TextLayout& TextMesh::Layout() const {
  const TextStyle style{font, fontSize, lineSpacing};
  const int generation = FontLibrary::Instance().Generation();
  if (!m_cache || m_cache->text != text || m_cache->style.font != font || m_cache->style.fontSize != fontSize ||
      m_cache->style.lineSpacing != lineSpacing || m_cache->wrapWidth != wrapWidth ||
      m_cache->generation != generation) {
    std::optional<float> wrap;
    if (wrapWidth > 0.0F) wrap = wrapWidth;
    m_cache = CacheEntry{text, style, wrapWidth, generation, TextLayout::Build(text, style, wrap)};
  }
  return m_cache->layout;
}

// The rectangle starts at its lower left corner. A block 4 wide and 2 high gives {-2, -1, 4, 2}
// for MiddleCenter; UpperLeft gives y = -2, with the top at the origin.
Rect TextMesh::Bounds() const {
  const TextLayout& layout = Layout();
  const float w = layout.Width();
  const float h = layout.Height();
  // AnchorVertical is 0 for the top row, 1 for the bottom one.
  return {-w * AnchorHorizontal(anchor), -h + h * AnchorVertical(anchor), w, h};
}

std::vector<PlacedGlyph> TextMesh::Glyphs() const {
  // Indexed by TextAlignment, so the orders must match. The box is as high as the block, so the
  // anchor's row has no effect.
  static constexpr TextAnchor kLineAlignment[] = {TextAnchor::UpperLeft, TextAnchor::UpperCenter,
                                                  TextAnchor::UpperRight};
  return Layout().Place(Bounds(), kLineAlignment[static_cast<int>(alignment)], false);
}

}  // namespace Velmora::Engine

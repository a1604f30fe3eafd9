#include "engine/ui/TextLayout.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Utf8.h"

namespace Velmora::Engine {

namespace {

// A width may pass its limit by this much before a line breaks (rounding of
// widths that were measured to fit exactly).
constexpr float kWrapSlack = 0.01F;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

struct Item {
  LineGlyph glyph;
  bool space = false;
  bool wide = false;
};

Item Resolve(char32_t c, const std::vector<const Font*>& chain, float size) {
  Item item;
  item.space = IsSpace(c);
  item.wide = IsWideCharacter(c);
  item.glyph.character = c;
  // A tab advances four spaces of the text's own font.
  const char32_t looked = c == U'\t' ? U' ' : c;
  for (const Font* font : chain) {
    if (auto glyph = font->FindGlyph(looked)) {
      item.glyph.font = font;
      item.glyph.glyph = *glyph;
      break;
    }
  }
  if (item.glyph.font == nullptr) {
    item.glyph.font = chain.front();
    item.glyph.glyph = Font::kMissingGlyph;
  }
  item.glyph.advance = item.glyph.font->Metrics(item.glyph.glyph).advance * size * (c == U'\t' ? 4.0F : 1.0F);
  return item;
}

float WidthWithoutHangingSpaces(const std::vector<Item>& items, size_t count) {
  float pen = 0.0F;
  float width = 0.0F;
  for (size_t i = 0; i < count; ++i) {
    pen += items[i].glyph.advance;
    if (!items[i].space) width = pen;
  }
  return width;
}

TextLine MakeLine(const std::vector<Item>& items, size_t count) {
  TextLine line;
  float pen = 0.0F;
  for (size_t i = 0; i < count; ++i) {
    LineGlyph g = items[i].glyph;
    g.x = pen;
    pen += g.advance;
    line.glyphs.push_back(g);
  }
  line.width = WidthWithoutHangingSpaces(items, count);
  return line;
}

}  // namespace

float AnchorHorizontal(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5F; }
float AnchorVertical(TextAnchor anchor) {
  const int row = static_cast<int>(anchor) / 3;  // the anchors go row by row
  return static_cast<float>(row) * 0.5F;
}

Rect PlacedGlyph::Quad() const {
  const GlyphMetrics& m = font->Metrics(glyph);
  return Rect::MinMax({origin.x + m.xMin * size, origin.y + m.yMin * size},
                      {origin.x + m.xMax * size, origin.y + m.yMax * size});
}

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, std::optional<float> wrapWidth) {
  TextLayout layout;
  const auto& chain = FontLibrary::Instance().Chain(style.font);
  layout.m_primary = chain.front();
  layout.m_size = std::max(0.0F, style.fontSize);
  layout.m_spacing = style.lineSpacing;
  if (text.empty()) return layout;
  const bool wraps = wrapWidth && *wrapWidth > 0.0F;
  const float limit = wraps ? *wrapWidth + kWrapSlack : 0.0F;

  const std::u32string characters = DecodeUtf8(text);
  std::vector<Item> line;
  // Index in `line` where a new line may begin (0: none yet).
  size_t breakAt = 0;
  float pen = 0.0F;  // advance of everything in `line`
  auto emit = [&](size_t count) {
    layout.m_lines.push_back(MakeLine(line, count));
    for (size_t k = 0; k < count; ++k) pen -= line[k].glyph.advance;
    if (count == line.size()) pen = 0.0F;
    line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
    breakAt = 0;
  };
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (c == U'\n') {
      emit(line.size());
      continue;
    }
    if (c == U'\r' || (c < 0x20 && c != U'\t')) continue;
    const Item item = Resolve(c, chain, layout.m_size);
    if (!line.empty()) {
      const Item& previous = line.back();
      if (item.wide || previous.wide || (previous.space && !item.space)) breakAt = line.size();
    }
    // Spaces never start a new line: they hang at the end of this one.
    if (wraps && !item.space && !line.empty() && pen + item.glyph.advance > limit) {
      if (breakAt > 0) emit(breakAt);
      if (!line.empty() && pen + item.glyph.advance > limit) emit(line.size());
    }
    line.push_back(item);
    pen += item.glyph.advance;
  }
  emit(line.size());
  for (const auto& l : layout.m_lines) layout.m_width = std::max(layout.m_width, l.width);
  return layout;
}

float TextLayout::LineStep() const {
  return (m_primary != nullptr ? m_primary->LineHeight() : 1.2F) * m_size * m_spacing;
}

int TextLayout::VisibleLineCount(const Rect& box, bool truncate) const {
  const int count = static_cast<int>(m_lines.size());
  if (!truncate || count == 0) return count;
  const float step = LineStep();
  if (step <= 0.0F) return count;
  const int fit = static_cast<int>((box.height + kWrapSlack) / step);
  return std::clamp(fit, 0, count);
}

std::vector<PlacedGlyph> TextLayout::Place(const Rect& box, TextAnchor alignment, bool truncate) const {
  std::vector<PlacedGlyph> placed;
  const int visible = VisibleLineCount(box, truncate);
  if (visible == 0 || m_primary == nullptr) return placed;
  const float step = LineStep();
  const float blockHeight = step * static_cast<float>(visible);
  const float top = box.YMax() - (box.height - blockHeight) * AnchorVertical(alignment);
  // Glyph extents sit centred in each line's slot.
  const float extent = (m_primary->Ascender() - m_primary->Descender()) * m_size;
  const float firstBaseline = top - (step - extent) * 0.5F - m_primary->Ascender() * m_size;
  const float across = AnchorHorizontal(alignment);
  for (int k = 0; k < visible; ++k) {
    const TextLine& line = m_lines[static_cast<size_t>(k)];
    const float left = box.x + (box.width - line.width) * across;
    const float baseline = firstBaseline - step * static_cast<float>(k);
    for (const LineGlyph& g : line.glyphs) {
      if (IsSpace(g.character)) continue;
      placed.push_back({g.font, g.glyph, g.character, {left + g.x, baseline}, m_size, k});
    }
  }
  return placed;
}

}  // namespace Velmora::Engine

#include "engine/ui/TextLayout.h"

#include <hb.h>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/Utf8.h"

namespace Velmora::Engine {

namespace {

// A width may pass its limit by this much before a line breaks (rounding of
// widths that were measured to fit exactly).
constexpr float kWrapSlack = 0.01F;

// Includes the ideographic space U+3000. The no-break space U+00A0 is left out, so it is measured
// and placed like a letter.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters that draw nothing themselves and belong to what comes before them: the
// zero-width joiner, variation selectors, tags (the regions of flags).
bool IsInvisibleJoiner(char32_t c) {
  return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F);
}

// Characters drawn onto or beside the one before them: marks over letters, the keycap, skin tones.
bool Attaches(char32_t c) { return c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0x0300 && c <= 0x036F); }

// The script a character asks its run to be shaped in; common characters (spaces,
// punctuation, digits, emoji) go with their neighbours.
hb_script_t ScriptOf(char32_t c) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ? HB_SCRIPT_INVALID
                                                                                                    : script;
}

const Font* FontFor(char32_t c, const std::vector<const Font*>& chain) {
  for (const Font* font : chain)
    if (font->FindGlyph(c)) return font;
  return nullptr;
}

// What a line is built from: the glyphs of one cluster of characters, which never splits.
struct Unit {
  std::vector<LineGlyph> glyphs;  // x relative to the unit's own pen
  std::size_t first = 0;          // its characters: [first, end)
  std::size_t end = 0;
  float advance = 0.0F;
  bool space = false;
  LineBreak after = LineBreak::None;
};

// The units of one paragraph (a text between newlines, without control characters).
std::vector<Unit> ShapeParagraph(const std::u32string& chars, const std::vector<const Font*>& chain, float size) {
  std::vector<Unit> units;
  if (chars.empty()) return units;
  // Runs of one font and one script.
  struct Run {
    const Font* font;
    std::size_t start;
    std::size_t count;
    bool tab;
  };
  std::vector<Run> runs;
  hb_script_t runScript = HB_SCRIPT_INVALID;
  const Font* previous = nullptr;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    const bool tab = c == U'\t';
    const Font* font = nullptr;
    if (tab) {
      font = FontFor(U' ', chain);
    } else if (previous != nullptr && IsInvisibleJoiner(c)) {
      font = previous;
    } else if (previous != nullptr && (Attaches(c) || chars[i - 1] == 0x200D) && previous->FindGlyph(c)) {
      // An emoji sequence or a letter with its marks stays in one font where that font can.
      font = previous;
    } else {
      font = FontFor(c, chain);
    }
    if (font == nullptr) font = chain.front();  // no font has it: the main font's empty box
    const hb_script_t script = ScriptOf(c);
    const bool newScript = script != HB_SCRIPT_INVALID && runScript != HB_SCRIPT_INVALID && script != runScript;
    if (runs.empty() || runs.back().font != font || newScript || tab || runs.back().tab) {
      runs.push_back({font, i, 0, tab});
      runScript = HB_SCRIPT_INVALID;
    }
    ++runs.back().count;
    if (script != HB_SCRIPT_INVALID) runScript = script;
    previous = font;
  }

  std::vector<ShapedGlyph> shaped;
  std::vector<const Font*> fonts;
  for (const Run& run : runs) {
    if (run.tab) {
      // A tab advances four spaces of the first font that has a space.
      const auto space = run.font->FindGlyph(U' ').value_or(Font::kMissingGlyph);
      shaped.push_back({space, run.start, run.font->Metrics(space).advance * 4.0F, 0.0F, 0.0F});
      fonts.push_back(run.font);
      continue;
    }
    for (const ShapedGlyph& glyph : run.font->Shape(chars, run.start, run.count)) {
      shaped.push_back(glyph);
      fonts.push_back(run.font);
    }
  }

  const std::vector<LineBreak> breaks = FindLineBreaks(chars);
  for (std::size_t k = 0; k < shaped.size(); ++k) {
    const ShapedGlyph& g = shaped[k];
    // Clusters only grow along a run; a glyph of an earlier one joins the unit it belongs to.
    if (units.empty() || g.cluster > units.back().first) {
      Unit unit;
      unit.first = g.cluster;
      units.push_back(std::move(unit));
    }
    Unit& unit = units.back();
    LineGlyph glyph;
    glyph.font = fonts[k];
    glyph.glyph = g.glyph;
    glyph.character = chars[g.cluster];
    glyph.x = unit.advance + g.xOffset * size;
    glyph.y = g.yOffset * size;
    glyph.advance = g.advance * size;
    unit.advance += glyph.advance;
    unit.glyphs.push_back(glyph);
  }
  // A paragraph of characters that draw nothing (a joiner alone) is one empty unit that keeps them.
  if (units.empty()) units.emplace_back();
  // Characters that left no glyph (joiners, variation selectors) belong to the unit before them.
  for (std::size_t u = 0; u < units.size(); ++u) {
    units[u].end = u + 1 < units.size() ? units[u + 1].first : chars.size();
    if (u == 0) units[u].first = 0;
    units[u].space = true;
    for (std::size_t i = units[u].first; i < units[u].end; ++i) units[u].space = units[u].space && IsSpace(chars[i]);
    units[u].after = breaks[units[u].end - 1];
  }
  return units;
}

TextLine MakeLine(const std::vector<Unit>& units, std::size_t count, const std::u32string& chars) {
  TextLine line;
  float pen = 0.0F;
  for (std::size_t u = 0; u < count; ++u) {
    for (LineGlyph g : units[u].glyphs) {
      g.x += pen;
      line.glyphs.push_back(g);
    }
    pen += units[u].advance;
    if (!units[u].space) line.width = pen;
    line.text.append(chars, units[u].first, units[u].end - units[u].first);
  }
  return line;
}

void BreakParagraph(const std::u32string& chars, const std::vector<const Font*>& chain, float size,
                    std::optional<float> limit, std::vector<TextLine>& lines) {
  std::vector<Unit> line = ShapeParagraph(chars, chain, size);
  if (!limit) {
    lines.push_back(MakeLine(line, line.size(), chars));
    return;
  }
  std::vector<Unit> pending;
  pending.swap(line);
  // Index in `line` where a new line may begin (0: none yet).
  std::size_t breakAt = 0;
  float pen = 0.0F;  // advance of everything in `line`
  auto emit = [&](std::size_t count) {
    lines.push_back(MakeLine(line, count, chars));
    for (std::size_t k = 0; k < count; ++k) pen -= line[k].advance;
    if (count == line.size()) pen = 0.0F;
    line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
    breakAt = 0;
    for (std::size_t k = 0; k < line.size(); ++k)
      if (line[k].after != LineBreak::None) breakAt = k + 1;
  };
  for (Unit& unit : pending) {
    if (!line.empty() && line.back().after != LineBreak::None) breakAt = line.size();
    // Spaces never start a new line: they hang at the end of this one.
    if (!unit.space && !line.empty() && pen + unit.advance > *limit) {
      if (breakAt > 0) emit(breakAt);
      // No break is allowed on what is left: cut it here, but punctuation that must not
      // start a line takes the piece before it along.
      if (!line.empty() && pen + unit.advance > *limit)
        emit(line.size() > 1 && NeverStartsALine(chars[unit.first]) ? line.size() - 1 : line.size());
    }
    pen += unit.advance;
    line.push_back(std::move(unit));
  }
  lines.push_back(MakeLine(line, line.size(), chars));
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
  std::optional<float> limit;
  if (wrapWidth && *wrapWidth > 0.0F) limit = *wrapWidth + kWrapSlack;

  const std::u32string characters = DecodeUtf8(text);
  std::u32string paragraph;
  for (std::size_t i = 0; i <= characters.size(); ++i) {
    if (i == characters.size() || characters[i] == U'\n') {
      BreakParagraph(paragraph, chain, layout.m_size, limit, layout.m_lines);
      paragraph.clear();
      continue;
    }
    const char32_t c = characters[i];
    if (c == U'\r' || (c < 0x20 && c != U'\t')) continue;
    paragraph.push_back(c);
  }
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
  // Zero or negative spacing cannot be divided into the height, so every line is kept.
  if (step <= 0.0F) return count;
  // A height of 100 with a step of 30 keeps 3 lines. The slack saves a last line that fits exactly
  // but for rounding.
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
      placed.push_back({g.font, g.glyph, g.character, {left + g.x, baseline + g.y}, m_size, k});
    }
  }
  return placed;
}

}  // namespace Velmora::Engine

// Lines and glyph positions of a string set in a font: shared by the UI text
// and the 3D text. Lines break at "\n" and, when a width is given, where the
// Unicode line breaking rules allow it (LineBreaks.h) and the next piece would
// pass the width: Chinese text between any two characters (but no closing
// punctuation at the start of a line, no opening bracket at its end), Latin
// text at spaces and after hyphens, an emoji sequence never inside, and a word
// longer than the whole width inside the word. Spaces at a break hang past the
// edge and do not count in the line's width.
//
// Each character is taken from the first font of the text's font chain that
// has it (see FontLibrary), so a glyph may come from a fallback font; the
// runs of one font (and one script) are shaped by HarfBuzz, which kerns Latin
// letters and joins what the font joins.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"

namespace Velmora::Engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
float AnchorHorizontal(TextAnchor anchor);
float AnchorVertical(TextAnchor anchor);

struct TextStyle {
  std::string font;  // a name from the font settings; "" for the main font
  float fontSize = 44.0F;
  float lineSpacing = 1.0F;
};

struct LineGlyph {
  const Font* font = nullptr;
  std::uint32_t glyph = 0;
  char32_t character = 0;  // the first character the glyph shows
  float x = 0.0F;          // pen position from the start of the line (with the shaper's offset)
  float advance = 0.0F;
  float y = 0.0F;  // the shaper's offset above the baseline (marks over letters)
};

struct TextLine {
  std::vector<LineGlyph> glyphs;
  float width = 0.0F;   // without the spaces that hang at its end
  std::u32string text;  // the characters of the line (joiners too, which have no glyph)
};

// A glyph placed in a box. `origin` is the pen position on the baseline in
// the box's space; the glyph's outline spans Quad().
struct PlacedGlyph {
  const Font* font = nullptr;
  std::uint32_t glyph = 0;
  char32_t character = 0;
  Vector2 origin{0.0F, 0.0F};
  float size = 0.0F;  // the font size: ems to units
  int line = 0;
  Rect Quad() const;
};

class TextLayout {
 public:
  // Lays out `text`; without `wrapWidth` (or with one of 0 or less) only "\n" breaks lines.
  static TextLayout Build(std::string_view text, const TextStyle& style, std::optional<float> wrapWidth);

  const std::vector<TextLine>& Lines() const { return m_lines; }
  const Font& PrimaryFont() const { return *m_primary; }
  float FontSize() const { return m_size; }
  // The widest line.
  float Width() const { return m_width; }
  // Every line, baseline to baseline (line height × spacing each); 0 for an empty text.
  float Height() const { return LineStep() * static_cast<float>(m_lines.size()); }
  float LineStep() const;

  // Places the glyphs in `box`: lines aligned across it, the block aligned
  // down it. With `truncate`, lines that do not fit in its height are left
  // out. Spaces are not placed (they draw nothing).
  std::vector<PlacedGlyph> Place(const Rect& box, TextAnchor alignment, bool truncate) const;
  // How many lines Place would keep.
  int VisibleLineCount(const Rect& box, bool truncate) const;

 private:
  std::vector<TextLine> m_lines;
  const Font* m_primary = nullptr;
  float m_size = 0.0F;
  float m_spacing = 1.0F;
  float m_width = 0.0F;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::TextAnchor> {
  static constexpr std::array names{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};

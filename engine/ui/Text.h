// A text label: a string set in a font at a size, aligned in its rectangle,
// wrapped at its width or running past it, and cut at its height or not.
//
// Layout: the preferred width is the widest line without wrapping; the
// preferred height is the height of all lines at the current width (wrapped
// when horizontalOverflow is Wrap). Measurement uses the real font through
// FreeType, the same headless and in a window.
//
// Drawing: Glyphs() are the glyphs of the text's own font, in the
// rectangle's space; this graphic draws them. Glyphs that the font lacks
// come from fallback fonts, and each fallback font's glyphs are drawn by a
// child object with a TextSubMesh, made when a text first needs one (after
// the canvas's next layout) and kept afterwards. A Mask on the text clips to
// the text's own glyphs only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace Velmora::Engine {

class TextSubMesh;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic, public ILayoutElement {
 public:
  Text() { color = Color(58.0F / 255.0F, 46.0F / 255.0F, 57.0F / 255.0F, 1.0F); }

  std::string text;
  std::string font;  // a font name from the font settings; "" for the main font
  float fontSize = 44.0F;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0F;

  static void Describe(Fields<Text>& f);

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  // The lines at the current width.
  const TextLayout& Layout() const;
  int LineCount() const { return static_cast<int>(Layout().Lines().size()); }
  // Glyphs of the text's own font (what this graphic draws) and of every font.
  std::vector<PlacedGlyph> Glyphs() const;
  std::vector<PlacedGlyph> AllGlyphs() const;
  const Font& PrimaryFont() const;
  // The child that draws a fallback font's glyphs, if one has been made.
  TextSubMesh* SubMeshFor(const Font& fallback) const;
  // Makes or refreshes the children for fallback fonts (the canvas update calls it).
  void UpdateSubMeshes();

  float MinWidth() const override { return 0.0F; }
  float PreferredWidth() const override;
  float MinHeight() const override { return 0.0F; }
  float PreferredHeight() const override;
  void HashLayoutInputs(LayoutHash& hash) const override;

 private:
  TextStyle Style() const { return {font, fontSize, lineSpacing}; }
  const TextLayout& Cached(std::optional<float> wrapWidth) const;
  std::optional<float> WrapWidth() const;

  struct CacheEntry {
    std::string text;
    TextStyle style;
    std::optional<float> wrapWidth;
    int generation = -1;
    TextLayout layout;
  };
  mutable std::array<std::optional<CacheEntry>, 2> m_cache;  // [0] unwrapped, [1] at the current width
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::HorizontalWrapMode> {
  static constexpr std::array names{"Wrap", "Overflow"};
};
template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::VerticalWrapMode> {
  static constexpr std::array names{"Truncate", "Overflow"};
};

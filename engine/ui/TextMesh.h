// Text placed in the 3D world (a help bubble, a keypad's display), laid out
// like the UI text. Glyphs lie in the object's local XY plane, reading along
// +X with +Y up, seen from a camera looking along +Z; `fontSize` is the em
// in local units. `anchor` says which point of the text block sits at the
// object's origin; `alignment` aligns the lines inside the block. With a
// wrapWidth above 0 lines wrap at it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/TextLayout.h"

namespace Velmora::Engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh final : public Behaviour {
 public:
  std::string text;
  std::string font;
  float fontSize = 1.0F;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  Color color = Color::Black();
  float lineSpacing = 1.0F;
  float wrapWidth = 0.0F;

  static void Describe(Fields<TextMesh>& f);

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  const TextLayout& Layout() const;
  // The text block in local units.
  Rect Bounds() const;
  // Every glyph, in local units (the font of each is in the glyph).
  std::vector<PlacedGlyph> Glyphs() const;

 private:
  struct CacheEntry {
    std::string text;
    TextStyle style;
    float wrapWidth = 0.0F;
    int generation = -1;
    TextLayout layout;
  };
  mutable std::optional<CacheEntry> m_cache;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::TextAlignment> {
  static constexpr std::array names{"Left", "Center", "Right"};
};

// Any bytes as a text the game lays out, such as a name the player types: the
// first byte picks the wrap width (none for 0), the rest is the text. Laying it
// out never crashes (the line breaking library stops the program on some
// characters unless they are kept from it), every character is kept on exactly
// one line and in its order, there are at least as many lines as paragraphs,
// and widths and positions are finite.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace Velmora::Engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Velmora::Fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::optional<float> width =
      data[0] == 0 ? std::nullopt : std::optional<float>(static_cast<float>(data[0]) * 4.0F);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const TextLayout layout = TextLayout::Build(text, {"", 44.0F, 1.0F}, width);

  // What the layout keeps: the text's characters without carriage returns and control characters.
  std::u32string expected;
  std::size_t paragraphs = 1;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == U'\n') ++paragraphs;
    if (c == U'\n' || c == U'\r' || (c < 0x20 && c != U'\t')) continue;
    expected.push_back(c);
  }
  std::u32string kept;
  float widest = 0.0F;
  for (const TextLine& line : layout.Lines()) {
    kept += line.text;
    FUZZ_CHECK(std::isfinite(line.width) && line.width >= 0.0F);
    widest = std::max(widest, line.width);
    for (const LineGlyph& g : line.glyphs) FUZZ_CHECK(std::isfinite(g.x) && std::isfinite(g.advance));
  }
  if (text.empty()) {
    FUZZ_CHECK(layout.Lines().empty());
    return 0;
  }
  FUZZ_CHECK(kept == expected);
  FUZZ_CHECK(layout.Lines().size() >= paragraphs);
  FUZZ_CHECK(layout.Width() == widest);

  const auto placed = layout.Place(Rect{0.0F, 0.0F, width.value_or(400.0F), 300.0F}, TextAnchor::MiddleCenter, true);
  for (const PlacedGlyph& g : placed) {
    FUZZ_CHECK(g.line >= 0 && static_cast<std::size_t>(g.line) < layout.Lines().size());
    FUZZ_CHECK(std::isfinite(g.origin.x) && std::isfinite(g.origin.y));
  }
  return 0;
}

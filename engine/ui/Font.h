// One font face read with FreeType: glyph lookup, scalable glyph metrics for
// layout, shaping of runs of text through HarfBuzz, and 8-bit coverage rasters
// for the renderer's glyph atlas.
//
// Metrics are unhinted and given in ems (1.0 = the font size), so a text
// measures the same headless and in a window of any size: layout multiplies
// them by the font size in canvas units, the renderer rasterises at the size
// the text has on screen. A font whose file cannot be read is replaced by a
// stand-in with approximate metrics (wide characters 1 em, others 0.5 em)
// that measures but draws nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Engine {

// In ems, relative to the pen position on the baseline; y up.
struct GlyphMetrics {
  float advance = 0.0F;
  float xMin = 0.0F;
  float yMin = 0.0F;
  float xMax = 0.0F;
  float yMax = 0.0F;
};

// A glyph of a shaped run, in ems: `cluster` is the index (in the text given to Shape) of the
// first character the glyph shows; the offsets move it from its pen position (y up).
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::size_t cluster = 0;
  float advance = 0.0F;
  float xOffset = 0.0F;
  float yOffset = 0.0F;
};

// A glyph rendered at a pixel size: rows top to bottom, one coverage byte per
// pixel. `left` and `top` place the bitmap relative to the pen on the
// baseline (top is above the baseline, y up).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Face `faceIndex` of a font file; null (with the reason in `error`) if it cannot be read.
  static std::unique_ptr<Font> Load(std::string name, const std::string& path, int faceIndex, std::string& error);
  // The stand-in used when no font file can be found.
  static std::unique_ptr<Font> Approximate(std::string name);

  const std::string& Name() const { return m_name; }
  const std::string& Path() const { return m_path; }
  int FaceIndex() const { return m_faceIndex; }
  const std::string& FamilyName() const { return m_family; }
  // False for the stand-in: it measures text but has no outlines to draw.
  bool HasOutlines() const { return m_face != nullptr; }

  // Vertical metrics in ems: ascender above the baseline (positive),
  // descender below it (negative), and the distance between baselines.
  float Ascender() const { return m_ascender; }
  float Descender() const { return m_descender; }
  float LineHeight() const { return m_lineHeight; }

  // The glyph for a character, or nullopt when this font has none.
  std::optional<std::uint32_t> FindGlyph(char32_t character) const;
  // The glyph drawn for a character that no font has (the font's empty box).
  static constexpr std::uint32_t kMissingGlyph = 0;
  const GlyphMetrics& Metrics(std::uint32_t glyph) const;
  // Shapes the characters text[start, start + count) with HarfBuzz: kerning, ligatures,
  // marks over their letters, emoji sequences the font joins; joiners and variation selectors
  // leave no glyph. The rest of `text` is context. The stand-in gives each character its own
  // glyph and approximate advance.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t start, std::size_t count) const;
  // Coverage raster at `pixelSize` pixels per em; nullopt for the stand-in or a bad glyph.
  std::optional<GlyphBitmap> Rasterize(std::uint32_t glyph, int pixelSize) const;

 private:
  struct Face;
  Font() = default;

  std::string m_name;
  std::string m_path;
  std::string m_family;
  int m_faceIndex = 0;
  std::unique_ptr<Face> m_face;
  float m_ascender = 0.8F;
  float m_descender = -0.2F;
  float m_lineHeight = 1.2F;
  mutable std::vector<std::optional<GlyphMetrics>> m_metrics;        // by glyph index (outline fonts)
  mutable std::unordered_map<char32_t, GlyphMetrics> m_approximate;  // node-based: references stay valid
};

// True for characters set in a full em square (Chinese, Japanese, Korean,
// full-width forms): lines may break before and after each of them.
bool IsWideCharacter(char32_t character);

}  // namespace Velmora::Engine

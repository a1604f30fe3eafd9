/*
 * Loads font faces and answers what text layout and drawing ask of them: which glyph a character
 * has, its metrics, the shaping of a run and its bitmap. FreeType reads the outlines and HarfBuzz
 * shapes with the same face. Metrics and shaped positions are in em, so callers multiply by their
 * font size; only Rasterize works in pixels. A font made by Approximate has no face, and each
 * query tests for that first. Lookups and metrics are cached on first use inside const methods.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>

namespace Velmora::Engine {

namespace {

// One FreeType library for the process; faces live as long as their fonts.
FT_Library Library() {
  // Tried once per process: after a failure the null stays, and each Load reports it.
  static FT_Library library = [] {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) created = nullptr;
    return created;
  }();
  return library;
}

// Rough boxes in em: a letter such as 'A' advances 0.5 and spans 0.05 to 0.45, a wide character
// advances 1 and spans 0.05 to 0.95. Blanks get an advance only.
GlyphMetrics ApproximateMetrics(char32_t c) {
  GlyphMetrics m;
  if (c == U' ' || c == U'\t') {
    m.advance = 0.25F;
    return m;
  }
  m.advance = IsWideCharacter(c) ? 1.0F : 0.5F;
  m.xMin = 0.05F;
  m.xMax = m.advance - 0.05F;
  m.yMin = 0.0F;
  m.yMax = 0.7F;
  return m;
}

}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  // HarfBuzz reads the same face's tables; its scale is the em in font units, so that its
  // positions do not depend on the size FreeType rasterises at.
  hb_font_t* shaper = nullptr;
  float unitsPerEm = 1.0F;
  // Misses are stored too, as an empty optional, so a character the font lacks is looked up once.
  mutable std::unordered_map<char32_t, std::optional<std::uint32_t>> lookups;
  // The size last set on the face, or 0 before the first Rasterize.
  mutable int pixelSize = 0;
  ~Face() {
    // The shaper reads the face's tables, so it is released first.
    if (shaper != nullptr) hb_font_destroy(shaper);
    if (face != nullptr) FT_Done_Face(face);
  }
};

// Defined here because destroying m_face needs the complete Face type.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(std::string name, const std::string& path, int faceIndex, std::string& error) {
  FT_Library library = Library();
  if (library == nullptr) {
    error = "FreeType could not start";
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), faceIndex, &face) != 0 || face == nullptr) {
    error = "cannot read face " + std::to_string(faceIndex) + " of '" + path + "'";
    return nullptr;
  }
  // units_per_EM divides every metric below, so a zero must be refused. No Font owns the face yet,
  // hence the explicit release.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    error = "'" + path + "' is not a scalable font";
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());  // NOLINT: the constructor is private to keep Load the only way in
  font->m_name = std::move(name);
  font->m_path = path;
  font->m_faceIndex = faceIndex;
  font->m_family = face->family_name != nullptr ? face->family_name : "";
  font->m_face = std::make_unique<Face>();
  font->m_face->face = face;
  font->m_face->unitsPerEm = static_cast<float>(face->units_per_EM);
  hb_face_t* shaping = hb_ft_face_create_referenced(face);
  font->m_face->shaper = hb_font_create(shaping);
  // The hb_font_t holds its own reference to this face, so only the local one is dropped.
  hb_face_destroy(shaping);
  // Positions come back in font units: with 1000 units to the em, an advance of 500 becomes 0.5 em
  // in Shape.
  hb_font_set_scale(font->m_face->shaper, face->units_per_EM, face->units_per_EM);
  const float em = font->m_face->unitsPerEm;
  font->m_ascender = static_cast<float>(face->ascender) / em;
  font->m_descender = static_cast<float>(face->descender) / em;
  font->m_lineHeight = static_cast<float>(face->height) / em;
  // The descender is negative below the baseline, so 0.8 and -0.2 give a line height of 1.
  if (font->m_lineHeight <= 0.0F) font->m_lineHeight = font->m_ascender - font->m_descender;
  // One empty slot per glyph, filled by Metrics. The length also serves as the bound for valid
  // glyph numbers there and in Rasterize.
  font->m_metrics.resize(static_cast<size_t>(std::max<FT_Long>(face->num_glyphs, 1)));
  return font;
}

std::unique_ptr<Font> Font::Approximate(std::string name) {
  std::unique_ptr<Font> font(new Font());  // NOLINT: see Load
  font->m_name = std::move(name);
  font->m_family = "approximate metrics";
  return font;
}

std::optional<std::uint32_t> Font::FindGlyph(char32_t character) const {
  if (!m_face) {
    // The stand-in "has" every character; its glyph number is the character.
    return static_cast<std::uint32_t>(character);
  }
  auto [it, inserted] = m_face->lookups.try_emplace(character);
  if (inserted) {
    const FT_UInt index = FT_Get_Char_Index(m_face->face, character);
    // FreeType returns index 0 for a character the face does not map; the entry then stays empty.
    if (index != 0) it->second = static_cast<std::uint32_t>(index);
  }
  return it->second;
}

const GlyphMetrics& Font::Metrics(std::uint32_t glyph) const {
  if (!m_face) {
    const auto c = static_cast<char32_t>(glyph);
    auto [it, inserted] = m_approximate.try_emplace(c);
    if (inserted) it->second = ApproximateMetrics(c);
    return it->second;
  }
  static const GlyphMetrics none{};
  if (glyph >= m_metrics.size()) return none;
  auto& slot = m_metrics[glyph];
  if (!slot) {
    GlyphMetrics m;
    // Unscaled outlines: the numbers do not depend on any pixel size or hinting.
    if (FT_Load_Glyph(m_face->face, glyph, FT_LOAD_NO_SCALE) == 0) {
      const FT_Glyph_Metrics& g = m_face->face->glyph->metrics;
      const float em = m_face->unitsPerEm;
      m.advance = static_cast<float>(g.horiAdvance) / em;
      m.xMin = static_cast<float>(g.horiBearingX) / em;
      // Bearings place the left and top edges, and the size leads to the others: with 1000 units
      // to the em, a top bearing of 700 and a height of 900 give yMax 0.7 and yMin -0.2.
      m.xMax = static_cast<float>(g.horiBearingX + g.width) / em;
      m.yMax = static_cast<float>(g.horiBearingY) / em;
      m.yMin = static_cast<float>(g.horiBearingY - g.height) / em;
    }
    // Stored even when loading failed, so a broken glyph keeps default metrics and is not tried
    // again.
    slot = m;
  }
  return *slot;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, std::size_t start, std::size_t count) const {
  std::vector<ShapedGlyph> shaped;
  // Clamps the run to the text: for 10 characters, start 8 and count 5 leave 2, and a start past
  // the end leaves none.
  count = std::min(count, text.size() - std::min(start, text.size()));
  if (count == 0) return shaped;
  if (!m_face) {
    for (std::size_t i = start; i < start + count; ++i) {
      const auto glyph = static_cast<std::uint32_t>(text[i]);
      shaped.push_back({glyph, i, Metrics(glyph).advance, 0.0F, 0.0F});
    }
    return shaped;
  }
  static_assert(sizeof(char32_t) == sizeof(std::uint32_t));
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(start), static_cast<int>(count));
  // Set before the guess, which fills in only properties still unset: the script and language are
  // guessed, the direction is not.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_shape(m_face->shaper, buffer, nullptr, 0);
  unsigned int length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &length);
  const float em = m_face->unitsPerEm;
  shaped.reserve(length);
  for (unsigned int k = 0; k < length; ++k) {
    // After shaping, codepoint holds a glyph number, not a character. Ligatures and removed
    // ignorables mean the glyphs need not match the characters one to one.
    shaped.push_back({infos[k].codepoint, infos[k].cluster, static_cast<float>(positions[k].x_advance) / em,
                      static_cast<float>(positions[k].x_offset) / em, static_cast<float>(positions[k].y_offset) / em});
  }
  hb_buffer_destroy(buffer);
  return shaped;
}

std::optional<GlyphBitmap> Font::Rasterize(std::uint32_t glyph, int pixelSize) const {
  if (!m_face || pixelSize <= 0 || glyph >= m_metrics.size()) return std::nullopt;
  FT_Face face = m_face->face;
  // The size is state on the shared face, so it is set only when it changes. Metrics loads
  // unscaled and is not affected.
  if (m_face->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return std::nullopt;
    m_face->pixelSize = pixelSize;
  }
  if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return std::nullopt;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphBitmap out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int row = 0; row < out.height; ++row) {
    // Rows in FreeType's bitmap lie pitch bytes apart, which can exceed the width. With width 5
    // and pitch 8, rows starting at 0, 8 and 16 are packed to 0, 5 and 10. The copy is needed
    // because the next glyph load reuses the face's slot.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy(source, source + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
  }
  return out;
}

bool IsWideCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||  // Hangul Jamo
         (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, symbols and punctuation
         (c >= 0x3041 && c <= 0x33FF) ||  // kana, bopomofo, compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
         (c >= 0xA000 && c <= 0xA4CF) ||  // Yi
         (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD);  // CJK extensions B and later
}

}  // namespace Velmora::Engine

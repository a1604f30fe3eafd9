/*
 * Keeps a GL texture in step with the glyph atlas held in memory. Get may add glyphs to the atlas
 * but sends nothing to GL, so all the glyphs of a batch should be fetched first, then Upload
 * called once before drawing.
 */
#include "engine/render/gl/GlyphTexture.h"

#include "engine/ui/Font.h"

namespace Velmora::Engine::Gl {

GlyphTexture::GlyphTexture() {
  glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

GlyphTexture::~GlyphTexture() { glDeleteTextures(1, &m_texture); }

const AtlasGlyph* GlyphTexture::Get(const Font& font, std::uint32_t glyph, int pixelSize) {
  // The font's address is part of the key, along with glyph and size, so one glyph at two sizes
  // takes two entries.
  return m_atlas.Get({&font, glyph, pixelSize}, [&]() -> std::optional<CoverageBitmap> {
    auto bitmap = font.Rasterize(glyph, pixelSize);
    if (!bitmap) return std::nullopt;
    return CoverageBitmap{bitmap->width, bitmap->height, bitmap->left, bitmap->top, std::move(bitmap->coverage)};
  });
}

void GlyphTexture::Upload() {
  if (!m_atlas.Dirty()) return;
  glBindTexture(GL_TEXTURE_2D, m_texture);
  // Rows hold one byte per pixel. At the default alignment of 4, a width not divisible by 4 would
  // be read skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows from the top are stored as given: texture v grows downwards here, and the quads use it so.
  if (m_uploadedWidth != m_atlas.Width() || m_uploadedHeight != m_atlas.Height()) {
    // A changed atlas size needs new storage; this also covers the first upload, as the recorded
    // size starts at 0x0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_atlas.Width(), m_atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 m_atlas.Pixels().data());
    m_uploadedWidth = m_atlas.Width();
    m_uploadedHeight = m_atlas.Height();
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_atlas.Width(), m_atlas.Height(), GL_RED, GL_UNSIGNED_BYTE,
                    m_atlas.Pixels().data());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  m_atlas.ClearDirty();
}

}  // namespace Velmora::Engine::Gl

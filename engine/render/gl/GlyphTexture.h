// The glyph atlas on the device: glyphs of the UI's fonts rasterised with
// FreeType at the size they have on screen, packed into one coverage
// texture that is uploaded again only when new glyphs arrive.
#pragma once

#include "engine/render/GlyphAtlas.h"
#include "engine/render/gl/Gl.h"

namespace Velmora::Engine {
class Font;
}

namespace Velmora::Engine::Gl {

class GlyphTexture {
 public:
  GlyphTexture();
  ~GlyphTexture();
  GlyphTexture(const GlyphTexture&) = delete;
  GlyphTexture& operator=(const GlyphTexture&) = delete;

  // The glyph's place at `pixelSize` pixels per em (rasterised the first time), or null.
  const AtlasGlyph* Get(const Font& font, std::uint32_t glyph, int pixelSize);
  // Sends new pixels to the texture; call before drawing with it.
  void Upload();
  GLuint Id() const { return m_texture; }
  const GlyphAtlas& Atlas() const { return m_atlas; }

 private:
  GlyphAtlas m_atlas;
  GLuint m_texture = 0;
  int m_uploadedWidth = 0;
  int m_uploadedHeight = 0;
};

}  // namespace Velmora::Engine::Gl

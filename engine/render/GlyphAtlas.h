// Glyph rasters packed into one coverage picture, rasterised on first use
// and kept: the renderer draws every text from it with one texture, so a
// screen of texts costs a few draw calls. It grows (doubling, up to a limit)
// when a new glyph does not fit, so any string, however many Chinese
// characters it uses, renders; at the limit it starts empty again and says
// so through Generation(), so that places handed out before are not trusted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Velmora::Engine {

// A glyph's raster: rows from the top, one coverage byte per pixel; `left`
// and `top` place it from the pen on the baseline (top above it, y up).
struct CoverageBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// Where a glyph sits in the atlas, in pixels (rows from the top).
struct AtlasGlyph {
  int x = 0;
  int y = 0;
  int width = 0;  // 0 for a glyph with no pixels (a space)
  int height = 0;
  int left = 0;
  int top = 0;
};

class GlyphAtlas {
 public:
  struct Key {
    const void* font = nullptr;
    std::uint32_t glyph = 0;
    int pixelSize = 0;
    bool operator==(const Key&) const = default;
  };

  explicit GlyphAtlas(int initialSize = 512, int maximumSize = 4096);

  // The glyph's place, rasterising it with `rasterize` the first time;
  // null when it cannot be rasterised or is larger than the whole atlas.
  using Rasterizer = std::function<std::optional<CoverageBitmap>()>;
  const AtlasGlyph* Get(const Key& key, const Rasterizer& rasterize);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Rows from the top, one byte per pixel.
  const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
  // Set when pixels were added or the atlas grew; the renderer uploads and clears it.
  bool Dirty() const { return m_dirty; }
  void ClearDirty() { m_dirty = false; }
  // Changes whenever places handed out earlier stop being valid (the atlas started over).
  int Generation() const { return m_generation; }
  int GlyphCount() const { return static_cast<int>(m_glyphs.size()); }

 private:
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    int nextX = 0;
  };
  std::optional<AtlasGlyph> Place(int width, int height);
  bool Grow();
  void StartOver();

  int m_width;
  int m_height;
  int m_maximum;
  std::vector<std::uint8_t> m_pixels;
  std::vector<Shelf> m_shelves;
  std::unordered_map<Key, std::optional<AtlasGlyph>, KeyHash> m_glyphs;
  bool m_dirty = true;
  int m_generation = 0;
};

}  // namespace Velmora::Engine

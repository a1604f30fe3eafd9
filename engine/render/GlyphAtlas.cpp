/*
 * Packs glyph bitmaps into one byte-per-pixel picture, arranged as horizontal shelves stacked from
 * the top. Get looks the key up first; on a miss it rasterises, asks Place for a spot, grows the
 * picture until one is found, and as a last resort clears everything and places again. Pixels,
 * shelves and the glyph map describe the same layout, so they are reset together, and the
 * generation counter tells holders of old places that these are void.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {
constexpr int kPadding = 1;  // keeps neighbours out of a glyph's smoothed edge
}

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.font);
  h ^= std::hash<std::uint32_t>()(k.glyph) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= std::hash<int>()(k.pixelSize) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

GlyphAtlas::GlyphAtlas(int initialSize, int maximumSize)
    : m_width(std::max(initialSize, 16)),
      m_height(std::max(initialSize, 16)),
      m_maximum(std::max(maximumSize, std::max(initialSize, 16))),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0) {}

std::optional<AtlasGlyph> GlyphAtlas::Place(int width, int height) {
  const int w = width + kPadding;
  const int h = height + kPadding;
  // The lowest shelf that is tall enough without wasting much, and has room.
  Shelf* best = nullptr;
  // With h = 13, shelves from 13 to 13 + 4 + 2 = 19 high qualify. The upper bound stops small
  // glyphs from filling tall shelves.
  for (Shelf& shelf : m_shelves)
    if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.nextX + w <= m_width)
      if (best == nullptr || shelf.height < best->height) best = &shelf;
  if (best == nullptr) {
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + h > m_height || w > m_width) return std::nullopt;
    m_shelves.push_back({top, h, 0});
    best = &m_shelves.back();
  }
  AtlasGlyph placed;
  placed.x = best->nextX;
  placed.y = best->y;
  placed.width = width;
  placed.height = height;
  best->nextX += w;
  return placed;
}

bool GlyphAtlas::Grow() {
  if (m_width >= m_maximum && m_height >= m_maximum) return false;
  // Taller first, then wider: existing places stay where they are.
  const int newWidth = m_height > m_width ? std::min(m_width * 2, m_maximum) : m_width;
  // A square atlas doubles its height, a tall one its width: 512x512 becomes 512x1024, then
  // 1024x1024. New room therefore appears only below the last shelf or to the right of all
  // shelves, and no glyph has to move.
  const int newHeight = m_height > m_width ? m_height : std::min(m_height * 2, m_maximum);
  std::vector<std::uint8_t> grown(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), 0);
  // Copied row by row because a wider atlas has a longer row stride.
  for (int y = 0; y < m_height; ++y)
    std::copy_n(&m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width)], m_width,
                &grown[static_cast<size_t>(y) * static_cast<size_t>(newWidth)]);
  m_pixels = std::move(grown);
  m_width = newWidth;
  m_height = newHeight;
  m_dirty = true;
  return true;
}

void GlyphAtlas::StartOver() {
  std::fill(m_pixels.begin(), m_pixels.end(), 0);
  m_shelves.clear();
  m_glyphs.clear();
  m_dirty = true;
  ++m_generation;
}

const AtlasGlyph* GlyphAtlas::Get(const Key& key, const Rasterizer& rasterize) {
  if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second ? &*it->second : nullptr;
  std::optional<CoverageBitmap> bitmap = rasterize ? rasterize() : std::nullopt;
  std::optional<AtlasGlyph> placed;
  if (bitmap && (bitmap->width <= 0 || bitmap->height <= 0)) {
    // Stored with zero size, so callers get a non-null result and the glyph is not rasterised
    // again.
    placed = AtlasGlyph{0, 0, 0, 0, bitmap->left, bitmap->top};  // nothing to draw, but known
  } else if (bitmap && bitmap->width + kPadding <= m_maximum && bitmap->height + kPadding <= m_maximum &&
             bitmap->coverage.size() >= static_cast<size_t>(bitmap->width) * static_cast<size_t>(bitmap->height)) {
    placed = Place(bitmap->width, bitmap->height);
    while (!placed && Grow()) placed = Place(bitmap->width, bitmap->height);
    if (!placed) {
      // Clears the map too, so pointers returned by earlier Get calls dangle from here on. The
      // size check above ensures the glyph fits the emptied atlas.
      StartOver();
      placed = Place(bitmap->width, bitmap->height);
    }
    if (placed) {
      placed->left = bitmap->left;
      placed->top = bitmap->top;
      for (int row = 0; row < bitmap->height; ++row)
        std::copy_n(&bitmap->coverage[static_cast<size_t>(row) * static_cast<size_t>(bitmap->width)], bitmap->width,
                    &m_pixels[static_cast<size_t>(placed->y + row) * static_cast<size_t>(m_width) +
                              static_cast<size_t>(placed->x)]);
      m_dirty = true;
    }
  }
  // A failure is stored as an empty optional, so later calls return null without rasterising until
  // the atlas starts over. Map elements keep their address when others are added, which keeps
  // returned pointers valid until then.
  auto [it, inserted] = m_glyphs.emplace(key, placed);
  return it->second ? &*it->second : nullptr;
}

}  // namespace Velmora::Engine

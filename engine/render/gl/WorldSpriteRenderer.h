// Camera-facing and flat sprites in the 3D scene, drawn after the meshes:
// particles of particle systems as soft round dots that face the camera,
// and 3D text labels from the glyph atlas. All of them are sorted from back
// to front and drawn in one batch.
#pragma once

#include <vector>

#include "engine/render/RenderView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlyphTexture.h"
#include "engine/render/gl/StreamBuffer.h"

namespace Velmora::Engine {
class World;
}

namespace Velmora::Engine::Gl {

class WorldSpriteRenderer {
 public:
  explicit WorldSpriteRenderer(GlyphTexture& glyphs);
  ~WorldSpriteRenderer();
  WorldSpriteRenderer(const WorldSpriteRenderer&) = delete;
  WorldSpriteRenderer& operator=(const WorldSpriteRenderer&) = delete;

  bool Valid() const { return m_program.Valid(); }
  // Draws the world's particles and 3D texts over the bound frame (depth
  // tested, not written); returns the draw calls made and the sprites drawn.
  int Draw(World& world, const RenderView& view, int frameHeight, int* spritesDrawn = nullptr);

 private:
  enum class Mode { Glyph = 1, SoftDot = 3 };
  struct Vertex {
    float x, y, z, u, v;
    float r, g, b, a;
    float mode;
  };
  struct Sprite {
    Vector3 corners[4];  // lower left, upper left, upper right, lower right
    Vector2 uvMin;
    Vector2 uvMax;
    Color color;
    Mode mode;
    float depth;
  };
  void CollectParticles(World& world, const RenderView& view);
  void CollectTexts(World& world, const RenderView& view, int frameHeight);

  GlyphTexture& m_glyphs;
  Program m_program;
  StreamBuffer m_buffer;
  std::vector<Sprite> m_sprites;
  std::vector<Vertex> m_vertices;
};

}  // namespace Velmora::Engine::Gl

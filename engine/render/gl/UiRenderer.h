// The UI pass: every canvas's graphics in drawing order (images with their
// colour, picture and fill, texts from the glyph atlas, the guide mask's
// darkening), clipped by masks through the stencil buffer. Vertices are
// batched: a call binds up to kPictureUnits pictures at once (each vertex
// names its unit), so a new draw call starts only where a batch needs a
// picture more than that or a mask begins or ends. Graphics that fall wholly
// outside the frame or outside the masks that clip them are left out.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlyphTexture.h"
#include "engine/render/gl/StreamBuffer.h"

namespace Velmora::Engine {
class World;
struct UIDrawItem;
}  // namespace Velmora::Engine

namespace Velmora::Engine::Gl {

class UiRenderer {
 public:
  // Pictures one draw call can use; the glyph atlas is on the unit after them.
  static constexpr int kPictureUnits = 8;

  UiRenderer(Resources& resources, GlyphTexture& glyphs);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Valid() const { return m_program.Valid(); }
  // Draws the world's canvases over the bound frame; returns the draw calls made.
  int Draw(World& world, int frameWidth, int frameHeight);

 private:
  enum class Mode { Picture = 0, Glyph = 1, Solid = 2 };
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float mode;
    float unit;  // the picture's texture unit in its call
  };
  // A bounding box of vertices, in screen units.
  struct Bounds {
    Vector2 min{0.0F, 0.0F};
    Vector2 max{0.0F, 0.0F};
    bool Overlaps(const Bounds& other) const;
    Bounds Intersect(const Bounds& other) const;
  };
  struct Command {
    enum class Kind { Draw, PushMask, PopMask } kind = Kind::Draw;
    std::array<GLuint, kPictureUnits> textures{};  // on units 0..textureCount-1
    int textureCount = 0;
    int first = 0;
    int count = 0;
    int depth = 0;  // masks around it
    bool colorWrite = true;
    // The unit `texture` is on in this call, adding it where there is room; -1: no room.
    int UnitFor(GLuint texture);
  };

  void Build(const std::vector<UIDrawItem>& items, float frameScale);
  // Appends the item's triangles; returns the picture texture it needs (0 for none).
  GLuint AppendGeometry(const UIDrawItem& item, float frameScale);
  void AppendQuad(const Matrix4& toWorld, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color,
                  Mode mode);
  void AppendGlyphs(const UIDrawItem& item, float frameScale);
  Bounds VertexBounds(int first) const;
  void SetUnit(int first, int unit);
  void AddDraw(GLuint texture, int first, int count, int depth);
  void Execute();

  Resources& m_resources;
  GlyphTexture& m_glyphs;
  Program m_program;
  StreamBuffer m_buffer;
  std::vector<Vertex> m_vertices;
  std::vector<Command> m_commands;
  int m_drawCalls = 0;
  Matrix4 m_post{1.0F};  // the draw item's own transform, in screen units
};

}  // namespace Velmora::Engine::Gl

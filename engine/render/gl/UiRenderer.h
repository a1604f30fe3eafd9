// The UI pass: every canvas's graphics in drawing order (images with their
// colour, picture and fill, texts from the glyph atlas, the guide mask's
// darkening), clipped by masks through the stencil buffer. Vertices are
// batched: a new draw call starts only where the picture changes or a mask
// begins or ends, so a busy screen takes a few dozen calls.
#pragma once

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
  };
  struct Command {
    enum class Kind { Draw, PushMask, PopMask } kind = Kind::Draw;
    GLuint texture = 0;  // 0: none needed (glyphs and plain colour)
    int first = 0;
    int count = 0;
    int depth = 0;  // masks around it
    bool colorWrite = true;
  };

  void Build(const std::vector<UIDrawItem>& items, float frameScale);
  // Appends the item's triangles; returns the picture texture it needs (0 for none).
  GLuint AppendGeometry(const UIDrawItem& item, float frameScale);
  void AppendQuad(const Matrix4& toWorld, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color,
                  Mode mode);
  void AppendGlyphs(const UIDrawItem& item, float frameScale);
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

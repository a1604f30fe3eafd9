#include "engine/render/gl/UiRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Picture.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/GuideMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"
#include "engine/ui/UIParticles.h"

namespace Velmora::Engine::Gl {

namespace {

const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fully transparent pixels are discarded, so a mask clips to what its graphic shows.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uPicture;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (vMode == 0) c *= texture(uPicture, vUv);
  else if (vMode == 1) c.a *= texture(uGlyphs, vUv).r;
  if (c.a <= 0.004) discard;
  fragColor = c;
}
)";

// The part of `r` that a picture of this aspect fills when it keeps its shape.
Rect FitAspect(const Rect& r, float pictureAspect) {
  if (pictureAspect <= 0.0F || r.width <= 0.0F || r.height <= 0.0F) return r;
  const float rectAspect = r.width / r.height;
  if (rectAspect > pictureAspect) {
    const float w = r.height * pictureAspect;
    return {r.x + (r.width - w) * 0.5F, r.y, w, r.height};
  }
  const float h = r.width / pictureAspect;
  return {r.x, r.y + (r.height - h) * 0.5F, r.width, h};
}

Vector2 ToWorld(const Matrix4& m, Vector2 p) {
  const Vector4 w = m * Vector4(p, 0.0F, 1.0F);
  return {w.x, w.y};
}

}  // namespace

UiRenderer::UiRenderer(Resources& resources, GlyphTexture& glyphs)
    : m_resources(resources),
      m_glyphs(glyphs),
      m_program("ui", kUiVertex, kUiFragment),
      m_buffer(
          sizeof(Vertex),
          {{2, offsetof(Vertex, x)}, {2, offsetof(Vertex, u)}, {4, offsetof(Vertex, r)}, {1, offsetof(Vertex, mode)}}) {
}

UiRenderer::~UiRenderer() = default;

void UiRenderer::AppendQuad(const Matrix4& toWorld, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                            const Color& color, Mode mode) {
  const Matrix4 placed = m_post * toWorld;
  const Vector2 corners[4] = {ToWorld(placed, min), ToWorld(placed, {min.x, max.y}), ToWorld(placed, max),
                              ToWorld(placed, {max.x, min.y})};
  const Vector2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
  for (int index : {0, 1, 2, 0, 2, 3})
    m_vertices.push_back({corners[index].x, corners[index].y, uvs[index].x, uvs[index].y, color.r, color.g, color.b,
                          color.a, static_cast<float>(mode)});
}

void UiRenderer::AppendGlyphs(const UIDrawItem& item, float frameScale) {
  if (item.graphic == nullptr) return;
  std::vector<PlacedGlyph> glyphs;
  if (const auto* text = dynamic_cast<const Text*>(item.graphic))
    glyphs = text->Glyphs();
  else if (const auto* sub = dynamic_cast<const TextSubMesh*>(item.graphic))
    glyphs = sub->Glyphs();
  if (glyphs.empty()) return;
  const Matrix4 toWorld = item.graphic->GetTransform().LocalToWorldMatrix();
  // Screen pixels per unit of the text's own space, then frame pixels.
  const float unitsToPixels = glm::length(Vector3(toWorld[0])) * frameScale;
  if (unitsToPixels <= 1e-6F) return;
  // Unrotated text is placed on whole frame pixels, so that it stays sharp.
  const bool upright = std::abs(toWorld[0].y) < 1e-4F && std::abs(toWorld[1].x) < 1e-4F;
  const float atlasWidth = static_cast<float>(m_glyphs.Atlas().Width());
  const float atlasHeight = static_cast<float>(m_glyphs.Atlas().Height());
  for (const PlacedGlyph& glyph : glyphs) {
    if (glyph.font == nullptr || !glyph.font->HasOutlines()) continue;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(glyph.size * unitsToPixels)), 1, 512);
    const AtlasGlyph* placed = m_glyphs.Get(*glyph.font, glyph.glyph, pixelSize);
    if (placed == nullptr || placed->width == 0) continue;
    const Vector2 uvMin(static_cast<float>(placed->x) / atlasWidth,
                        static_cast<float>(placed->y + placed->height) / atlasHeight);
    const Vector2 uvMax(static_cast<float>(placed->x + placed->width) / atlasWidth,
                        static_cast<float>(placed->y) / atlasHeight);
    if (upright) {
      // In frame pixels: the pen on a whole pixel, the raster at its offsets.
      const Vector2 pen = ToWorld(toWorld, glyph.origin) * frameScale;
      const Vector2 snapped(std::round(pen.x), std::round(pen.y));
      const Vector2 min(snapped.x + static_cast<float>(placed->left),
                        snapped.y + static_cast<float>(placed->top - placed->height));
      const Vector2 max = min + Vector2(static_cast<float>(placed->width), static_cast<float>(placed->height));
      AppendQuad(glm::scale(Matrix4(1.0F), Vector3(1.0F / frameScale)), min, max, uvMin, uvMax, item.color,
                 Mode::Glyph);
    } else {
      const float k = 1.0F / unitsToPixels;
      const Vector2 min(glyph.origin.x + static_cast<float>(placed->left) * k,
                        glyph.origin.y + static_cast<float>(placed->top - placed->height) * k);
      const Vector2 max = min + Vector2(static_cast<float>(placed->width), static_cast<float>(placed->height)) * k;
      AppendQuad(toWorld, min, max, uvMin, uvMax, item.color, Mode::Glyph);
    }
  }
}

GLuint UiRenderer::AppendGeometry(const UIDrawItem& item, float frameScale) {
  const Graphic& graphic = *item.graphic;
  // A popping panel or a pressed button: every quad below goes through it (AppendQuad too).
  m_post = item.transform;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    const Matrix4 toWorld = m_post * graphic.GetTransform().LocalToWorldMatrix();
    const bool hasPicture = !image->PictureName().empty();
    std::shared_ptr<const Picture> picture = hasPicture ? Pictures::Load(image->PictureName()) : nullptr;
    std::vector<UIVertex> geometry = image->FilledGeometry();
    if (image->preserveAspect && picture && picture->height > 0) {
      const Rect r = image->GetRectTransform().GetRect();
      const Rect fit = FitAspect(r, static_cast<float>(picture->width) / static_cast<float>(picture->height));
      for (UIVertex& v : geometry)
        v.position = {fit.x + (v.position.x - r.x) / std::max(r.width, 1e-6F) * fit.width,
                      fit.y + (v.position.y - r.y) / std::max(r.height, 1e-6F) * fit.height};
    }
    const Mode mode = picture ? Mode::Picture : Mode::Solid;
    for (const UIVertex& v : geometry) {
      const Vector2 p = ToWorld(toWorld, v.position);
      m_vertices.push_back(
          {p.x, p.y, v.uv.x, v.uv.y, item.color.r, item.color.g, item.color.b, item.color.a, static_cast<float>(mode)});
    }
    return picture ? m_resources.Texture(*picture).id : 0;
  }
  if (const auto* particles = dynamic_cast<const UIParticles*>(&graphic)) {
    const Matrix4 toWorld = graphic.GetTransform().LocalToWorldMatrix();
    for (const UIParticles::Square& square : particles->Squares())
      AppendQuad(toWorld, square.rect.Min(), square.rect.Max(), {0, 0}, {1, 1}, square.color * item.color, Mode::Solid);
    return 0;
  }
  if (const auto* guide = dynamic_cast<const GuideMask*>(&graphic)) {
    const Matrix4 toWorld = graphic.GetTransform().LocalToWorldMatrix();
    for (const Rect& dark : guide->DarkRects())
      AppendQuad(toWorld, dark.Min(), dark.Max(), {0, 0}, {1, 1}, item.color, Mode::Solid);
    return 0;
  }
  AppendGlyphs(item, frameScale);
  return 0;
}

void UiRenderer::AddDraw(GLuint texture, int first, int count, int depth) {
  if (count <= 0) return;
  if (!m_commands.empty()) {
    Command& last = m_commands.back();
    const bool textureFits = last.texture == 0 || texture == 0 || last.texture == texture;
    if (last.kind == Command::Kind::Draw && last.depth == depth && textureFits && last.first + last.count == first) {
      last.count += count;
      if (last.texture == 0) last.texture = texture;
      return;
    }
  }
  m_commands.push_back({Command::Kind::Draw, texture, first, count, depth, true});
}

void UiRenderer::Build(const std::vector<UIDrawItem>& items, float frameScale) {
  m_vertices.clear();
  m_commands.clear();
  struct Written {
    const Graphic* mask;
    Command shape;
  };
  std::vector<Written> stack;  // masks whose shape is in the stencil now, outermost first
  for (const UIDrawItem& item : items) {
    if (!item.graphic->IsDrawn()) continue;
    size_t common = 0;
    while (common < stack.size() && common < item.masks.size() && stack[common].mask == item.masks[common]) ++common;
    while (stack.size() > common) {
      Command pop = stack.back().shape;
      pop.kind = Command::Kind::PopMask;
      pop.depth = static_cast<int>(stack.size()) - 1;
      pop.colorWrite = false;
      m_commands.push_back(pop);
      stack.pop_back();
    }
    // Clipped by a mask whose shape was never drawn: nothing of it shows.
    if (item.masks.size() > stack.size()) continue;
    const int first = static_cast<int>(m_vertices.size());
    const GLuint texture = AppendGeometry(item, frameScale);
    const int count = static_cast<int>(m_vertices.size()) - first;
    const int depth = static_cast<int>(stack.size());
    if (item.isMask) {
      const Command shape{Command::Kind::PushMask, texture, first, count, depth, item.visible};
      m_commands.push_back(shape);
      stack.push_back({item.graphic, shape});
    } else if (item.visible) {
      AddDraw(texture, first, count, depth);
    }
  }
}

void UiRenderer::Execute() {
  if (m_vertices.empty()) return;
  m_buffer.Upload(m_vertices.data(), m_vertices.size() * sizeof(Vertex));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, m_glyphs.Id());
  glActiveTexture(GL_TEXTURE0);
  for (const Command& c : m_commands) {
    if (c.count <= 0) continue;
    switch (c.kind) {
      case Command::Kind::Draw:
        glStencilFunc(GL_EQUAL, c.depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        break;
      case Command::Kind::PushMask:
        glStencilFunc(GL_EQUAL, c.depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glColorMask(c.colorWrite, c.colorWrite, c.colorWrite, c.colorWrite);
        break;
      case Command::Kind::PopMask:
        glStencilFunc(GL_EQUAL, c.depth + 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        break;
    }
    glBindTexture(GL_TEXTURE_2D, c.texture != 0 ? c.texture : m_resources.White().id);
    glDrawArrays(GL_TRIANGLES, c.first, c.count);
    ++m_drawCalls;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

int UiRenderer::Draw(World& world, int frameWidth, int frameHeight) {
  auto* canvases = world.FindSystem<CanvasSystem>();
  if (canvases == nullptr) return 0;
  const std::vector<UIDrawItem> items = canvases->BuildDrawList();
  if (items.empty()) return 0;
  // UI positions are screen pixels; the frame may be drawn at another size (a screenshot, a test).
  const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  const float frameScale =
      std::min(static_cast<float>(frameWidth) / screen.x, static_cast<float>(frameHeight) / screen.y);
  const int generation = m_glyphs.Atlas().Generation();
  Build(items, frameScale);
  // The atlas started over while this frame's glyphs were placed: place them all again.
  if (m_glyphs.Atlas().Generation() != generation) Build(items, frameScale);
  m_glyphs.Upload();

  m_drawCalls = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  m_program.Use();
  m_program.Set("uScreen", screen);
  m_program.Set("uPicture", 0);
  m_program.Set("uGlyphs", 1);
  Execute();
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  return m_drawCalls;
}

}  // namespace Velmora::Engine::Gl

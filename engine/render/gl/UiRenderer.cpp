/*
 * Turns the canvases' draw list into one array of vertices and a list of commands, then replays
 * those commands with OpenGL. Build walks the items in drawing order: it appends their triangles,
 * merges neighbouring draws, and pushes and pops masks, so that each command carries the stencil
 * level it has to match. Execute uploads the vertices once and draws ranges of them, so m_vertices
 * and m_commands must come from the same Build. Placing glyphs can add them to the atlas, which is
 * why Draw uploads the atlas between the two stages.
 */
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

// Positions are screen pixels with y upwards. On a screen 1920 wide, x = 960 gives 960 / 1920 * 2
// - 1 = 0, the middle of the frame. Mode and unit arrive as floats, so 0.5 is added before the cut
// to int: a 2.9999 still becomes 3. Both are flat, since a blend of two units would name a third
// picture.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
layout(location = 4) in float aUnit;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
flat out int vUnit;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  vUnit = int(aUnit + 0.5);
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fully transparent pixels are discarded, so a mask clips to what its graphic shows. A triangle's
// unit is the same at all its pixels, so each picture is sampled as if it were the only one bound.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
flat in int vUnit;
uniform sampler2D uPictures[8];
uniform sampler2D uGlyphs;
out vec4 fragColor;
vec4 Picture(vec2 uv) {
  switch (vUnit) {
    case 0: return texture(uPictures[0], uv);
    case 1: return texture(uPictures[1], uv);
    case 2: return texture(uPictures[2], uv);
    case 3: return texture(uPictures[3], uv);
    case 4: return texture(uPictures[4], uv);
    case 5: return texture(uPictures[5], uv);
    case 6: return texture(uPictures[6], uv);
    default: return texture(uPictures[7], uv);
  }
}
void main() {
  vec4 c = vColor;
  if (vMode == 0) c *= Picture(vUv);
  else if (vMode == 1) c.a *= texture(uGlyphs, vUv).r;
  if (c.a <= 0.004) discard;
  fragColor = c;
}
)";

// GLSL 3.30 takes only constant indices into a sampler array, so the shader spells out a case for
// each unit and cannot follow a change of kPictureUnits by itself.
static_assert(UiRenderer::kPictureUnits == 8, "the fragment shader samples eight picture units");
// Each element of the sampler array is set through its own name; Draw gives entry i the unit i.
const char* const kPictureUniforms[UiRenderer::kPictureUnits] = {"uPictures[0]", "uPictures[1]", "uPictures[2]",
                                                                 "uPictures[3]", "uPictures[4]", "uPictures[5]",
                                                                 "uPictures[6]", "uPictures[7]"};

// The part of `r` that a picture of this aspect fills when it keeps its shape.
Rect FitAspect(const Rect& r, float pictureAspect) {
  // Without a positive size or aspect there is no shape to keep, and the divisions below could be
  // by zero, so the rectangle comes back unchanged.
  if (pictureAspect <= 0.0F || r.width <= 0.0F || r.height <= 0.0F) return r;
  const float rectAspect = r.width / r.height;
  // The rectangle is wider than the picture: the height stays and the spare width is split between
  // both sides. A 200 by 100 rectangle with a square picture gives w = 100, starting 50 further
  // right.
  if (rectAspect > pictureAspect) {
    const float w = r.height * pictureAspect;
    return {r.x + (r.width - w) * 0.5F, r.y, w, r.height};
  }
  // Otherwise the width stays and the spare height is split: 100 by 200 with a square picture
  // gives h = 100, starting 50 higher.
  const float h = r.width / pictureAspect;
  return {r.x, r.y + (r.height - h) * 0.5F, r.width, h};
}

// Drops z and does not divide by w, which suits matrices made of moves, turns and scales but not a
// perspective one.
Vector2 ToWorld(const Matrix4& m, Vector2 p) {
  const Vector4 w = m * Vector4(p, 0.0F, 1.0F);
  return {w.x, w.y};
}

}  // namespace

// The attribute order is the order of the shader's locations 0 to 4, and each offset names the
// first float of its group: the one at r covers r, g, b and a. A change to Vertex has to be
// matched here and in the vertex shader.
UiRenderer::UiRenderer(Resources& resources, GlyphTexture& glyphs)
    : m_resources(resources),
      m_glyphs(glyphs),
      m_program("ui", kUiVertex, kUiFragment),
      m_buffer(sizeof(Vertex), {{2, offsetof(Vertex, x)},
                                {2, offsetof(Vertex, u)},
                                {4, offsetof(Vertex, r)},
                                {1, offsetof(Vertex, mode)},
                                {1, offsetof(Vertex, unit)}}) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::AppendQuad(const Matrix4& toWorld, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                            const Color& color, Mode mode) {
  // m_post is applied here, after the caller's matrix, so callers pass a matrix without it;
  // otherwise it would act twice.
  const Matrix4 placed = m_post * toWorld;
  const Vector2 corners[4] = {ToWorld(placed, min), ToWorld(placed, {min.x, max.y}), ToWorld(placed, max),
                              ToWorld(placed, {max.x, min.y})};
  // Same order as the corners: the min corner, the one above it, the max corner, the one below
  // that.
  const Vector2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
  // Two triangles that share the diagonal from corner 0 to corner 2. The unit is left at 0 until
  // SetUnit writes the one chosen for the batch.
  for (int index : {0, 1, 2, 0, 2, 3})
    m_vertices.push_back({corners[index].x, corners[index].y, uvs[index].x, uvs[index].y, color.r, color.g, color.b,
                          color.a, static_cast<float>(mode), 0.0F});
}

// Draws each glyph from a raster made for the size it has in the frame, so that atlas texels and
// frame pixels match about one to one. A graphic that is neither kind of text leaves the list
// empty and adds nothing.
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
  // Text scaled down to almost nothing would not show, and the division by unitsToPixels below
  // needs a value clear of zero.
  if (unitsToPixels <= 1e-6F) return;
  // Unrotated text is placed on whole frame pixels, so that it stays sharp.
  const bool upright = std::abs(toWorld[0].y) < 1e-4F && std::abs(toWorld[1].x) < 1e-4F;
  const float atlasWidth = static_cast<float>(m_glyphs.Atlas().Width());
  const float atlasHeight = static_cast<float>(m_glyphs.Atlas().Height());
  for (const PlacedGlyph& glyph : glyphs) {
    if (glyph.font == nullptr || !glyph.font->HasOutlines()) continue;
    // A glyph of size 24 on a canvas scaled by 1.5, in a frame at half the screen's size, is
    // rasterised at 24 * 1.5 * 0.5 = 18 pixels.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(glyph.size * unitsToPixels)), 1, 512);
    const AtlasGlyph* placed = m_glyphs.Get(*glyph.font, glyph.glyph, pixelSize);
    if (placed == nullptr || placed->width == 0) continue;
    // The v values are swapped: the quad's lower edge takes the raster's last row (y + height) and
    // its upper edge the first, because atlas rows run downwards while screen y runs upwards.
    const Vector2 uvMin(static_cast<float>(placed->x) / atlasWidth,
                        static_cast<float>(placed->y + placed->height) / atlasHeight);
    const Vector2 uvMax(static_cast<float>(placed->x + placed->width) / atlasWidth,
                        static_cast<float>(placed->y) / atlasHeight);
    if (upright) {
      // In frame pixels: the pen on a whole pixel, the raster at its offsets.
      const Vector2 pen = ToWorld(toWorld, glyph.origin) * frameScale;
      // The pen is rounded, not the quad's edges, so the raster keeps its whole-pixel offsets from
      // it: a pen at 10.4 with left = 2 puts the quad's edge at 12.
      const Vector2 snapped(std::round(pen.x), std::round(pen.y));
      const Vector2 min(snapped.x + static_cast<float>(placed->left),
                        snapped.y + static_cast<float>(placed->top - placed->height));
      const Vector2 max = min + Vector2(static_cast<float>(placed->width), static_cast<float>(placed->height));
      // The corners are in frame pixels, but the vertices must be in screen pixels, so the matrix
      // only divides by frameScale. The text's own matrix is already in the pen position.
      AppendQuad(glm::scale(Matrix4(1.0F), Vector3(1.0F / frameScale)), min, max, uvMin, uvMax, item.color,
                 Mode::Glyph);
    } else {
      // Turned text cannot sit on the pixel grid, so the raster's size is brought back to the
      // text's own units and toWorld turns the quad as a whole.
      const float k = 1.0F / unitsToPixels;
      const Vector2 min(glyph.origin.x + static_cast<float>(placed->left) * k,
                        glyph.origin.y + static_cast<float>(placed->top - placed->height) * k);
      const Vector2 max = min + Vector2(static_cast<float>(placed->width), static_cast<float>(placed->height)) * k;
      AppendQuad(toWorld, min, max, uvMin, uvMax, item.color, Mode::Glyph);
    }
  }
}

// Build relies on the new vertices lying at the end of m_vertices. Text returns 0 as plain colour
// does, because the atlas has a unit of its own and never takes one of a batch's picture units.
GLuint UiRenderer::AppendGeometry(const UIDrawItem& item, float frameScale) {
  const Graphic& graphic = *item.graphic;
  // A popping panel or a pressed button: every quad below goes through it (AppendQuad too).
  m_post = item.transform;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    // Image vertices are pushed directly rather than through AppendQuad, so m_post has to be
    // multiplied in here.
    const Matrix4 toWorld = m_post * graphic.GetTransform().LocalToWorldMatrix();
    const bool hasPicture = !image->PictureName().empty();
    std::shared_ptr<const Picture> picture = hasPicture ? Pictures::Load(image->PictureName()) : nullptr;
    std::vector<UIVertex> geometry = image->FilledGeometry();
    // Vertices are moved from the full rectangle into the fitted one by their relative place, so a
    // partly filled image keeps its fill. With r from 0 to 200 and fit from 50 to 150, x = 100
    // stays at 100 and x = 200 becomes 150. The uvs are not touched.
    if (image->preserveAspect && picture && picture->height > 0) {
      const Rect r = image->GetRectTransform().GetRect();
      const Rect fit = FitAspect(r, static_cast<float>(picture->width) / static_cast<float>(picture->height));
      for (UIVertex& v : geometry)
        v.position = {fit.x + (v.position.x - r.x) / std::max(r.width, 1e-6F) * fit.width,
                      fit.y + (v.position.y - r.y) / std::max(r.height, 1e-6F) * fit.height};
    }
    // An image with no picture name, or whose picture did not load, is drawn as plain colour.
    const Mode mode = picture ? Mode::Picture : Mode::Solid;
    for (const UIVertex& v : geometry) {
      const Vector2 p = ToWorld(toWorld, v.position);
      m_vertices.push_back({p.x, p.y, v.uv.x, v.uv.y, item.color.r, item.color.g, item.color.b, item.color.a,
                            static_cast<float>(mode), 0.0F});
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

bool UiRenderer::Bounds::Overlaps(const Bounds& other) const {
  // Boxes that only touch share no pixel: a pixel on the shared edge belongs to one side only.
  return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

// For boxes that do not overlap the result has its min above its max; Build keeps the result only
// when they do. Spans 0 to 100 and 60 to 150 give 60 to 100.
UiRenderer::Bounds UiRenderer::Bounds::Intersect(const Bounds& other) const {
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

// With textures 7 and 9 held, asking for 9 gives unit 1, and asking for 12 adds it as unit 2. A
// new command has room, so the first call on it cannot fail.
int UiRenderer::Command::UnitFor(GLuint texture) {
  for (int unit = 0; unit < textureCount; ++unit)
    if (textures[static_cast<size_t>(unit)] == texture) return unit;
  if (textureCount == kPictureUnits) return -1;
  textures[static_cast<size_t>(textureCount)] = texture;
  return textureCount++;
}

// With no vertices from `first` on, the box stays inside out (min at plus infinity), so it
// overlaps nothing.
UiRenderer::Bounds UiRenderer::VertexBounds(int first) const {
  Bounds bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (size_t i = static_cast<size_t>(first); i < m_vertices.size(); ++i) {
    const Vector2 p(m_vertices[i].x, m_vertices[i].y);
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

// Writes to the end of the array, so it has to run before the next item's vertices are appended.
void UiRenderer::SetUnit(int first, int unit) {
  for (size_t i = static_cast<size_t>(first); i < m_vertices.size(); ++i) m_vertices[i].unit = static_cast<float>(unit);
}

// Extends the last command when that keeps the drawing order and the clipping: it must be a plain
// draw at the same stencil depth, and its vertices must end where the new ones begin, since one
// call draws a single unbroken range.
void UiRenderer::AddDraw(GLuint texture, int first, int count, int depth) {
  if (count <= 0) return;
  if (!m_commands.empty()) {
    Command& last = m_commands.back();
    if (last.kind == Command::Kind::Draw && last.depth == depth && last.first + last.count == first) {
      // Glyphs and plain colour do not sample a picture, so any unit will do and they fit into a
      // batch whose units are all taken.
      const int unit = texture == 0 ? 0 : last.UnitFor(texture);
      if (unit >= 0) {
        SetUnit(first, unit);
        last.count += count;
        return;
      }
    }
  }
  Command draw{Command::Kind::Draw, {}, 0, first, count, depth, true};
  if (texture != 0) draw.UnitFor(texture);
  SetUnit(first, 0);
  m_commands.push_back(draw);
}

// Starts from empty lists, so Draw can run it a second time. Masks still on the stack after the
// last item get no pop, because Draw clears the stencil before each replay.
void UiRenderer::Build(const std::vector<UIDrawItem>& items, float frameScale) {
  m_vertices.clear();
  m_commands.clear();
  struct Written {
    const Graphic* mask;
    Command shape;
    Bounds clip;         // where the pixels it lets through can be: its shape's box within the outer clips
    bool drawn = false;  // its shape is in the stencil (a shape wholly clipped away is not written)
  };
  std::vector<Written> stack;  // masks in force now, outermost first
  const Bounds screen{{0.0F, 0.0F}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
  int stencilDepth = 0;
  for (const UIDrawItem& item : items) {
    if (!item.graphic->IsDrawn()) continue;
    size_t common = 0;
    while (common < stack.size() && common < item.masks.size() && stack[common].mask == item.masks[common]) ++common;
    // Masks the item does not share are undone from the innermost outwards. With A and B in force
    // and an item under A and C, B is popped and A stays. A pop draws the same vertices as its
    // push, so it lowers just the pixels that the push raised.
    while (stack.size() > common) {
      if (stack.back().drawn) {
        Command pop = stack.back().shape;
        pop.kind = Command::Kind::PopMask;
        pop.depth = --stencilDepth;
        pop.colorWrite = false;
        m_commands.push_back(pop);
      }
      stack.pop_back();
    }
    // Clipped by a mask whose shape was never drawn: nothing of it shows.
    if (item.masks.size() > stack.size()) continue;
    const Bounds clip = stack.empty() ? screen : stack.back().clip;
    const int first = static_cast<int>(m_vertices.size());
    const GLuint texture = AppendGeometry(item, frameScale);
    const int count = static_cast<int>(m_vertices.size()) - first;
    const Bounds bounds = VertexBounds(first);
    // Wholly outside the frame or the masks around it: no pixel of it would show.
    const bool shows = count > 0 && bounds.Overlaps(clip);
    // Taking the hidden vertices off again lets the next item continue the last command's range.
    if (!shows) m_vertices.resize(static_cast<size_t>(first));
    if (item.isMask) {
      Written written{item.graphic, {}, clip.Intersect(bounds), shows};
      if (shows) {
        // The shape is tested at the level outside it and its contents one level higher: an outer
        // mask has depth 0, a mask inside it depth 1, and what lies in both depth 2. A visible
        // mask graphic gets its colour from this same command, so it needs no separate draw.
        written.shape = {Command::Kind::PushMask, {}, 0, first, count, stencilDepth++, item.visible};
        if (texture != 0) written.shape.UnitFor(texture);
        SetUnit(first, 0);
        m_commands.push_back(written.shape);
      } else {
        written.clip = {};  // lets nothing through
      }
      stack.push_back(written);
    } else if (item.visible && shows) {
      AddDraw(texture, first, count, stencilDepth);
    }
  }
}

// Needs the state that Draw sets up: the stencil test on and cleared to 0, blending on, and the
// program in use with its uniforms. With the depth test off, the third stencil operation applies
// wherever the stencil test passes.
void UiRenderer::Execute() {
  if (m_vertices.empty()) return;
  m_buffer.Upload(m_vertices.data(), m_vertices.size() * sizeof(Vertex));
  glActiveTexture(GL_TEXTURE0 + kPictureUnits);
  glBindTexture(GL_TEXTURE_2D, m_glyphs.Id());
  // What each picture unit holds, so that a call binds only what changed.
  std::array<GLuint, kPictureUnits> bound{};
  for (const Command& c : m_commands) {
    if (c.count <= 0) continue;
    switch (c.kind) {
      case Command::Kind::Draw:
        glStencilFunc(GL_EQUAL, c.depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        break;
      case Command::Kind::PushMask:
        // Once a pixel is raised it no longer equals c.depth, so overlapping triangles of one
        // shape raise it only once. Discarded pixels are not raised at all.
        glStencilFunc(GL_EQUAL, c.depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glColorMask(c.colorWrite, c.colorWrite, c.colorWrite, c.colorWrite);
        break;
      case Command::Kind::PopMask:
        // Inside the shape the level is one above the depth outside it, and lowering it restores
        // what was there before the push. Colour stays off, or the mask's graphic would be painted
        // over its contents.
        glStencilFunc(GL_EQUAL, c.depth + 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        break;
    }
    // Unit 0 holds a picture even for a call of glyphs and plain colour only.
    const int units = std::max(c.textureCount, 1);
    for (int unit = 0; unit < units; ++unit) {
      const GLuint texture = unit < c.textureCount ? c.textures[static_cast<size_t>(unit)] : m_resources.White().id;
      if (bound[static_cast<size_t>(unit)] == texture) continue;
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      glBindTexture(GL_TEXTURE_2D, texture);
      bound[static_cast<size_t>(unit)] = texture;
    }
    glDrawArrays(GL_TRIANGLES, c.first, c.count);
    ++m_drawCalls;
  }
  // The last command may have been a pop with colour writes off; left so, later draws and colour
  // clears would have no effect.
  glActiveTexture(GL_TEXTURE0);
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
  // The smaller ratio is used when the two differ. It only sets the size and pixel grid of glyphs;
  // vertices stay in screen pixels and uScreen stretches them over the frame. A 960 by 540 frame
  // of a 1920 by 1080 screen gives 0.5.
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
  // Alpha has its own factors, so coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
  // where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  // Clearing the stencil obeys its write mask, so all eight bits are opened first.
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  m_program.Use();
  m_program.Set("uScreen", screen);
  for (int unit = 0; unit < kPictureUnits; ++unit) m_program.Set(kPictureUniforms[unit], unit);
  m_program.Set("uGlyphs", kPictureUnits);
  Execute();
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  return m_drawCalls;
}

}  // namespace Velmora::Engine::Gl

/*
 * Draws particles, liquid dots and world-space labels as blended quads in a single call. The two
 * collecting methods append sprites with world-space corners and a depth along the view direction;
 * Draw sorts them from far to near, expands them to triangles and uploads them. One call is enough
 * because the glyph atlas is the only texture and each vertex carries the mode that picks dot or
 * glyph. Particles are collected before texts, so that the texts alone can be collected again if
 * the atlas starts over.
 */
#include "engine/render/gl/WorldSpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/gl/FluidQuads.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIParticles.h"

namespace Velmora::Engine::Gl {

namespace {

// The corners are already in world space, so there is no model matrix and one call can hold
// sprites from many objects.
const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// For a dot, r is 0 in the middle of the quad, 1 at the middle of an edge and about 1.41 in a
// corner, so the corners are discarded and the square looks round. At r = 0.775, halfway through
// the fade, alpha is halved.
const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (vMode == 1) {
    c.a *= texture(uGlyphs, vUv).r;
  } else {
    // A soft round dot: full in the middle, fading out to the rim.
    float r = length(vUv * 2.0 - 1.0);
    c.a *= 1.0 - smoothstep(0.55, 1.0, r);
  }
  if (c.a <= 0.004) discard;
  fragColor = c;
}
)";

}  // namespace

// The attributes follow the shader's locations 0 to 3, with three floats of position because these
// sprites stand in the scene.
WorldSpriteRenderer::WorldSpriteRenderer(GlyphTexture& glyphs)
    : m_glyphs(glyphs),
      m_program("sprites", kSpriteVertex, kSpriteFragment),
      m_buffer(
          sizeof(Vertex),
          {{3, offsetof(Vertex, x)}, {2, offsetof(Vertex, u)}, {4, offsetof(Vertex, r)}, {1, offsetof(Vertex, mode)}}) {
}

WorldSpriteRenderer::~WorldSpriteRenderer() = default;

void WorldSpriteRenderer::CollectParticles(World& world, const RenderView& view) {
  // The camera's axes are worked out once and shared by the dots, which are all built from the
  // same two directions.
  const std::array<Vector3, 2> axes = FluidQuads::CameraAxes(view);
  for (const ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
    if (!system->IsActiveAndEnabled()) continue;
    // An effect drawn by its canvas lives in canvas units, not in the scene.
    if (system->GetGameObject().GetComponent<UIParticles>() != nullptr) continue;
    // Brings the three scale factors down to one number: a scale of (2, 2, 2) has length 3.46, and
    // divided by the root of 3 that gives 2. It applies only to systems simulated in local space;
    // elsewhere p.size counts as a world size.
    const float scale = glm::length(system->GetTransform().LossyScale()) / std::sqrt(3.0F);
    for (const Particle& p : system->Particles()) {
      if (p.color.a <= 0.0F || p.size <= 0.0F) continue;
      const Vector3 centre = system->WorldPosition(p);
      const float half = p.size * 0.5F * (system->simulationSpace == ParticleSimulationSpace::Local ? scale : 1.0F);
      const std::array<Vector3, 4> square = FluidQuads::Square(axes, centre, half);
      // The uvs run from 0 to 1 across the square because the shader measures the dot's radius
      // from them.
      m_sprites.push_back({{square[0], square[1], square[2], square[3]},
                           {0, 0},
                           {1, 1},
                           p.color,
                           Mode::SoftDot,
                           glm::dot(centre - view.position, view.forward)});
    }
  }
  // Liquids are dots too, unless the camera melts them into a surface (FluidSurfaceRenderer).
  const Camera* camera = Camera::Main();
  const FluidRenderer* surface = camera != nullptr ? camera->GetGameObject().GetComponent<FluidRenderer>() : nullptr;
  if (surface != nullptr && surface->IsActiveAndEnabled()) return;
  FluidQuads::ForEach(world, view, 1.0F, [&](const FluidQuad& quad) {
    const float depth = glm::dot(quad.centre - view.position, view.forward);
    // Leaves out a quad whose centre is level with or behind the camera; this return ends only the
    // callback for that quad.
    if (depth <= 0.0F) return;
    m_sprites.push_back({{quad.corners[0], quad.corners[1], quad.corners[2], quad.corners[3]},
                         {0.0F, 0.0F},
                         {1.0F, 1.0F},
                         quad.renderer->color,
                         Mode::SoftDot,
                         depth});
  });
}

// A label has one depth, taken at its origin, and its glyphs share it. They therefore sort as a
// group, and the raster size is chosen once for the whole label.
void WorldSpriteRenderer::CollectTexts(World& world, const RenderView& view, int frameHeight) {
  const float focal = view.projection[1][1] * 0.5F * static_cast<float>(frameHeight);  // pixels per unit at depth 1
  for (const TextMesh* label : world.FindObjectsOfType<TextMesh>()) {
    if (!label->IsActiveAndEnabled() || label->text.empty()) continue;
    const Matrix4 toWorld = label->GetTransform().LocalToWorldMatrix();
    const float depth = glm::dot(Vector3(toWorld[3]) - view.position, view.forward);
    // Besides hiding labels behind the camera, this keeps the division by depth below valid.
    if (depth <= 0.0F) continue;
    const float unitScale = glm::length(Vector3(toWorld[0]));
    // Rasterised at about the size it shows, in steps of 8 pixels so that a moving label reuses its glyphs.
    const float shownPixels = label->fontSize * unitScale * focal / depth;
    // A label that shows 46.8 pixels high is rasterised at 48, since 46.8 / 8 rounds up to 6
    // steps. The limits are 8 and 256.
    const int pixelSize = std::clamp(static_cast<int>(std::ceil(shownPixels / 8.0F)) * 8, 8, 256);
    const float atlasWidth = static_cast<float>(m_glyphs.Atlas().Width());
    const float atlasHeight = static_cast<float>(m_glyphs.Atlas().Height());
    for (const PlacedGlyph& glyph : label->Glyphs()) {
      if (glyph.font == nullptr || !glyph.font->HasOutlines()) continue;
      const AtlasGlyph* placed = m_glyphs.Get(*glyph.font, glyph.glyph, pixelSize);
      if (placed == nullptr || placed->width == 0) continue;
      // Dividing by the size really rasterised means that the rounding and the limits change only
      // the sharpness, not the size in the world: with glyph.size 2 and pixelSize 48, a raster 24
      // pixels wide covers 1 unit.
      const float k = glyph.size / static_cast<float>(pixelSize);  // local units per raster pixel
      const Vector2 min(glyph.origin.x + static_cast<float>(placed->left) * k,
                        glyph.origin.y + static_cast<float>(placed->top - placed->height) * k);
      const Vector2 max = min + Vector2(static_cast<float>(placed->width), static_cast<float>(placed->height)) * k;
      auto at = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.0F, 1.0F)); };
      // The corners go round from min in the order Draw expects for its uvs. The v values are
      // swapped, as atlas rows run downwards and the label's y runs upwards.
      m_sprites.push_back(
          {{at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)},
           {static_cast<float>(placed->x) / atlasWidth, static_cast<float>(placed->y + placed->height) / atlasHeight},
           {static_cast<float>(placed->x + placed->width) / atlasWidth, static_cast<float>(placed->y) / atlasHeight},
           label->color,
           Mode::Glyph,
           depth});
    }
  }
}

int WorldSpriteRenderer::Draw(World& world, const RenderView& view, int frameHeight, int* spritesDrawn) {
  m_sprites.clear();
  CollectParticles(world, view);
  const int generation = m_glyphs.Atlas().Generation();
  const size_t particles = m_sprites.size();
  CollectTexts(world, view, frameHeight);
  // Glyphs placed before the atlas started over point at old places in it. Only the texts are
  // dropped and collected again, because dots hold no atlas positions.
  if (m_glyphs.Atlas().Generation() != generation) {
    m_sprites.resize(particles);
    CollectTexts(world, view, frameHeight);
  }
  // Written before the early return, so the caller gets 0 when there is nothing to draw.
  if (spritesDrawn != nullptr) *spritesDrawn = static_cast<int>(m_sprites.size());
  if (m_sprites.empty()) return 0;
  // Blending needs the farther sprites first. The sort is stable, so sprites of equal depth, such
  // as one label's glyphs, keep the order they were collected in and do not swap from frame to
  // frame.
  std::stable_sort(m_sprites.begin(), m_sprites.end(),
                   [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
  m_vertices.clear();
  for (const Sprite& s : m_sprites) {
    const Vector2 uvs[4] = {s.uvMin, {s.uvMin.x, s.uvMax.y}, s.uvMax, {s.uvMax.x, s.uvMin.y}};
    for (int index : {0, 1, 2, 0, 2, 3})
      m_vertices.push_back({s.corners[index].x, s.corners[index].y, s.corners[index].z, uvs[index].x, uvs[index].y,
                            s.color.r, s.color.g, s.color.b, s.color.a, static_cast<float>(s.mode)});
  }
  // Has to follow CollectTexts, which may have added glyphs, and come before the draw that samples
  // them.
  m_glyphs.Upload();
  m_buffer.Upload(m_vertices.data(), m_vertices.size() * sizeof(Vertex));
  m_program.Use();
  m_program.Set("uViewProjection", view.ViewProjection());
  m_program.Set("uGlyphs", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, m_glyphs.Id());
  glActiveTexture(GL_TEXTURE0);
  // Sprites are tested against the scene's depth, so nearer meshes hide them, but they write none:
  // a dot's faint rim would otherwise cut holes in sprites drawn later.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // labels read from the front; a dot has no back
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
  // Depth writes go back on because a depth clear obeys this mask too.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  return 1;
}

}  // namespace Velmora::Engine::Gl

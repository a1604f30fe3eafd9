/*
 * Renders the 3D part of a frame in two steps, called in this order: DrawBackground clears the
 * frame and paints the gradient, then DrawQueue draws the opaque items and after them the blended
 * ones, both through DrawItem. Camera and light are uniforms set once per queue, while DrawItem
 * sets what differs per object. Depth, blending and culling are GL state shared between these
 * steps, so each step sets what it needs and DrawQueue puts back what it changed for its blended
 * half.
 */
#include "engine/render/gl/SceneRenderer.h"

#include <cmath>

namespace Velmora::Engine::Gl {

namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The light direction is the way the light travels, hence the minus in the dot product. With
// ambient 0.2, light 0.8 and a diffuse term of 0.5, the base is scaled by 0.2 + 0.8 * 0.5 = 0.6.
// Emission is added to unlit surfaces too.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uPicture, vUv);
  vec3 rgb = base.rgb;
  if (uUnlit == 0) {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    rgb = base.rgb * (uAmbient + uLightColor * diffuse);
  }
  fragColor = vec4(min(rgb + uEmission, vec3(1.0)), base.a);
}
)";

// One triangle that covers the frame; the gradient runs from the bottom to the top.
const char* kBackgroundVertex = R"(#version 330 core
out float vHeight;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vHeight = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The triangle's corners lie at (-1, -1), (3, -1) and (-1, 3) in clip space, so the height is 0 at
// the frame's bottom edge and 1 at its top edge.
const char* kBackgroundFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
)";

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

SceneRenderer::SceneRenderer(Resources& resources)
    : m_resources(resources),
      m_mesh("mesh", kMeshVertex, kMeshFragment),
      m_background("background", kBackgroundVertex, kBackgroundFragment) {
  // The core profile needs a bound vertex array to draw, even when the shader makes its corners
  // from gl_VertexID alone.
  glGenVertexArrays(1, &m_emptyVao);
}

SceneRenderer::~SceneRenderer() { glDeleteVertexArrays(1, &m_emptyVao); }

int SceneRenderer::DrawBackground(const Lighting& lighting) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // The background triangle winds counter-clockwise and DrawItem may have left clockwise as the
  // front, so culling could drop it.
  glDisable(GL_CULL_FACE);
  glClearColor(lighting.backgroundBottom.r, lighting.backgroundBottom.g, lighting.backgroundBottom.b, 1.0F);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  m_background.Use();
  m_background.Set("uTop", lighting.backgroundTop);
  m_background.Set("uBottom", lighting.backgroundBottom);
  glBindVertexArray(m_emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  return 1;
}

int SceneRenderer::DrawQueue(const RenderQueue& queue, const RenderView& view, const Lighting& lighting) {
  m_mesh.Use();
  m_mesh.Set("uViewProjection", view.ViewProjection());
  // Normalising a vector of zero length would put NaN into the shader, so a missing direction
  // becomes straight down.
  const Vector3 direction =
      glm::length(lighting.direction) > 1e-6F ? glm::normalize(lighting.direction) : Vectors::Down;
  m_mesh.Set("uLightDirection", direction);
  m_mesh.Set("uLightColor", Rgb(lighting.color) * lighting.intensity);
  m_mesh.Set("uAmbient", Rgb(lighting.ambient));
  m_mesh.Set("uPicture", 0);
  glActiveTexture(GL_TEXTURE0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  int calls = 0;
  for (const auto& item : queue.Opaque()) calls += DrawItem(item) ? 1 : 0;

  // Blended objects test depth against the opaque ones but do not hide each other.
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over an opaque 1.0 gives 0.5 + 1.0 *
  // 0.5 = 1.0, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const auto& item : queue.Blended()) calls += DrawItem(item) ? 1 : 0;
  // glClear obeys the depth mask, so without this the next DrawBackground could not clear the
  // depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  return calls;
}

bool SceneRenderer::DrawItem(const Engine::DrawItem& item) {
  const glm::mat3 linear(item.model);
  const float determinant = glm::determinant(linear);
  // The determinant is the volume scale: a uniform scale of 0.0001 gives about 1e-12. Stopping
  // here also keeps the inverse below from dividing by zero.
  if (std::abs(determinant) < 1e-12F) return false;  // scaled to nothing
  const GpuMesh& mesh = m_resources.Mesh(*item.mesh);
  const Material& material = *item.material;
  m_mesh.Set("uModel", item.model);
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale; the
  // fragment shader restores their length.
  m_mesh.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  Color color = material.color;
  if (material.renderMode == RenderMode::Opaque && !material.IsBlended()) color.a = 1.0F;
  m_mesh.Set("uColor", color);
  m_mesh.Set("uEmission", Rgb(material.emission));
  m_mesh.Set("uUnlit", material.unlit ? 1 : 0);
  const GpuTexture& texture = material.picture ? m_resources.Texture(material.picture.name) : m_resources.White();
  glBindTexture(GL_TEXTURE_2D, texture.id);
  // A mirrored object (negative scale) turns its triangles around.
  glFrontFace(determinant < 0.0F ? GL_CCW : GL_CW);
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  return true;
}

}  // namespace Velmora::Engine::Gl

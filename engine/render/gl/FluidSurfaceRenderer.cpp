/*
 * Draws the world's liquids as one smooth surface in two passes. Each particle becomes a soft blob
 * added into an offscreen half-float target, and a full-screen pass then cuts the sum at a
 * threshold and blends the result over the given frame. The look comes from the FluidRenderer on
 * the main camera's object; without an enabled one nothing is drawn. The vertex list and the
 * target are kept between frames for reuse.
 */
#include "engine/render/gl/FluidSurfaceRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidRenderer.h"
#include "engine/render/gl/FluidQuads.h"
#include "engine/render/gl/GlFramebuffer.h"

namespace Velmora::Engine::Gl {

namespace {

const char* kSplatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A soft blob: its weight falls off from the middle; colour is added up weighted.
const char* kSplatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 d = vUv * 2.0 - 1.0;
  float r2 = dot(d, d);
  if (r2 >= 1.0) discard;
  float w = exp(-4.0 * r2) - exp(-4.0);
  fragColor = vec4(vColor.rgb * w, w);
}
)";

// Where the blobs add up past the threshold the liquid shows, with a soft edge and a lighter rim.
const char* kSurfaceFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSplats;
uniform float uThreshold;
uniform float uAlpha;
uniform vec4 uCloudColor;
uniform float uCloudiness;
out vec4 fragColor;
void main() {
  vec4 sum = texture(uSplats, vUv);
  float w = sum.a;
  if (w < uThreshold * 0.7) discard;
  vec3 colour = sum.rgb / max(w, 1e-4);
  colour = mix(colour, uCloudColor.rgb, clamp(uCloudiness, 0.0, 1.0));
  float edge = smoothstep(uThreshold * 0.7, uThreshold, w);
  float rim = 1.0 - smoothstep(uThreshold, uThreshold * 1.8, w);
  colour = mix(colour, vec3(1.0), rim * 0.25);
  fragColor = vec4(colour, edge * uAlpha);
}
)";

}  // namespace

FluidSurfaceRenderer::FluidSurfaceRenderer()
    : m_splats("fluid splats", kSplatVertex, kSplatFragment),
      m_surface("fluid surface", kFullScreenVertex, kSurfaceFragment),
      m_buffer(sizeof(Vertex), {{3, offsetof(Vertex, x)}, {2, offsetof(Vertex, u)}, {4, offsetof(Vertex, r)}}),
      m_screen(sizeof(float) * 2, {{2, 0}}) {}

FluidSurfaceRenderer::~FluidSurfaceRenderer() {
  if (m_fbo != 0) glDeleteFramebuffers(1, &m_fbo);
  if (m_texture != 0) glDeleteTextures(1, &m_texture);
}

bool FluidSurfaceRenderer::ResizeTarget(int width, int height) {
  if (m_fbo != 0 && width == m_width && height == m_height) return true;
  if (m_fbo == 0) glGenFramebuffers(1, &m_fbo);
  if (m_texture == 0) glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  // Half floats: the weights of many blobs add up past 1.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
  // The texture has no mipmaps, and the default minifying filter would need them to sample it at
  // all.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Repeating would let the linear filter mix the opposite edge into the border.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  m_width = width;
  m_height = height;
  return complete;
}

int FluidSurfaceRenderer::Draw(World& world, const RenderView& view, const Framebuffer& frame) {
  const Camera* camera = Camera::Main();
  const FluidRenderer* look = camera != nullptr ? camera->GetGameObject().GetComponent<FluidRenderer>() : nullptr;
  if (look == nullptr || !look->IsActiveAndEnabled()) return 0;
  m_vertices.clear();
  float alpha = 1.0F;
  FluidQuads::ForEach(world, view, look->splat, [&](const FluidQuad& quad) {
    const Color c = quad.renderer->color;
    // The surface has one alpha, that of the renderer visited last.
    alpha = c.a;
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Two triangles share the diagonal from lower left to upper right, six vertices for a
    // particle.
    for (int index : {0, 1, 2, 0, 2, 3}) {
      const Vector3& corner = quad.corners[static_cast<size_t>(index)];
      m_vertices.push_back({corner.x, corner.y, corner.z, uvs[index].x, uvs[index].y, c.r, c.g, c.b, c.a});
    }
  });
  // ResizeTarget may leave its own framebuffer bound, so the frame is bound again before
  // returning.
  if (m_vertices.empty() || !ResizeTarget(frame.Width(), frame.Height())) {
    frame.Bind();
    return 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  glViewport(0, 0, m_width, m_height);
  // The sums have to start from zero, or the cleared value would count as liquid everywhere.
  glClearColor(0.0F, 0.0F, 0.0F, 0.0F);
  glClear(GL_COLOR_BUFFER_BIT);
  // Blobs behind others have to add their weight too, so there is no depth test; it stays off for
  // the second pass, and the surface covers what the frame already shows.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Plain addition needs no sorting. A red blob of weight 0.6 and a blue one of 0.2 sum to (0.6,
  // 0, 0.2) with weight 0.8, which the surface shader divides back to (0.75, 0, 0.25).
  glBlendFunc(GL_ONE, GL_ONE);
  m_buffer.Upload(m_vertices.data(), m_vertices.size() * sizeof(Vertex));
  m_splats.Use();
  m_splats.Set("uViewProjection", view.ViewProjection());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));

  frame.Bind();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float screen[6] = {-1.0F, -1.0F, 3.0F, -1.0F, -1.0F, 3.0F};
  m_screen.Upload(screen, sizeof(screen));
  m_surface.Use();
  m_surface.Set("uSplats", 0);
  // With a threshold of 0.5, weights below 0.35 are discarded, the edge fades in from 0.35 to 0.5,
  // and the lighter rim is gone at 0.9.
  m_surface.Set("uThreshold", look->threshold);
  m_surface.Set("uAlpha", alpha);
  m_surface.Set("uCloudColor", look->CloudinessColor());
  m_surface.Set("uCloudiness", look->Cloudiness());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return 2;
}

}  // namespace Velmora::Engine::Gl

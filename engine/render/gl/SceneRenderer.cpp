/*
 * Draws the background and then the queued meshes with instancing. DrawBackground starts the frame
 * by clearing it, so it has to run before DrawQueue. DrawQueue passes the opaque and the blended
 * items through Collect, which fills one list of instances and one list of batches that index into
 * it. The instances are uploaded in a single buffer, and DrawBatch points the mesh's vertex array
 * at its slice before drawing. Batches keep the queue's order, which matters for blending.
 */
#include "engine/render/gl/SceneRenderer.h"

#include <cmath>

namespace Velmora::Engine::Gl {

namespace {

// Meshes are drawn instanced: each instance brings its model matrix, colour, emission and unlit flag.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmissionUnlit;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vEmissionUnlit;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv;
  vColor = iColor;
  vEmissionUnlit = iEmissionUnlit;
  gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

// Unlit surfaces skip the lighting but still get their emission. For a lit one with base 0.5,
// ambient 0.2, light 0.8 and a diffuse factor of 0.5, the result is 0.5 * (0.2 + 0.4) = 0.3 before
// emission is added; the sum is capped at 1.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vEmissionUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  vec4 base = vColor * texture(uPicture, vUv);
  vec3 rgb = base.rgb;
  vec3 uEmission = vEmissionUnlit.rgb;
  if (vEmissionUnlit.a < 0.5) {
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

const char* kBackgroundFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
)";

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Compiles shaders and creates GL objects, so a context must be current. The resources are held by
// reference and must outlive this renderer.
SceneRenderer::SceneRenderer(Resources& resources)
    : m_resources(resources),
      m_mesh("mesh", kMeshVertex, kMeshFragment),
      m_background("background", kBackgroundVertex, kBackgroundFragment) {
  glGenVertexArrays(1, &m_emptyVao);
  glGenBuffers(1, &m_instanceBuffer);
}

SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &m_emptyVao);
  glDeleteBuffers(1, &m_instanceBuffer);
}

// Clears colour, depth and stencil, then paints the gradient. With the depth test off the triangle
// writes no depth, so the cleared value of 1.0 stays and meshes are not hidden by the background.
int SceneRenderer::DrawBackground(const Lighting& lighting) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glClearColor(lighting.backgroundBottom.r, lighting.backgroundBottom.g, lighting.backgroundBottom.b, 1.0F);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  m_background.Use();
  m_background.Set("uTop", lighting.backgroundTop);
  m_background.Set("uBottom", lighting.backgroundBottom);
  // The core profile refuses to draw without a vertex array, even though the shader reads no
  // attributes.
  glBindVertexArray(m_emptyVao);
  // The vertex shader turns ids 0, 1 and 2 into the clip-space corners (-1,-1), (3,-1) and (-1,3).
  // The visible square lies inside that triangle, and the height runs from 0 at its bottom edge to
  // 1 at its top.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  return 1;
}

int SceneRenderer::DrawQueue(const RenderQueue& queue, const RenderView& view, const Lighting& lighting,
                             int* meshesDrawn) {
  m_mesh.Use();
  m_mesh.Set("uViewProjection", view.ViewProjection());
  // Normalising a direction of almost no length would divide by zero and spoil the lighting, so
  // such a light shines straight down.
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
  // Every instance of the frame goes to the GPU at once; the batches then draw slices of it.
  m_batches.clear();
  m_instances.clear();
  Collect(queue.Opaque());
  const std::size_t firstBlended = m_batches.size();
  Collect(queue.Blended());
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_instances.size() * sizeof(Instance)), m_instances.data(),
               GL_STREAM_DRAW);
  int calls = 0;
  for (std::size_t i = 0; i < firstBlended; ++i) calls += DrawBatch(m_batches[i]);

  // Blended objects test depth against the opaque ones but do not hide each other.
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the frame's coverage is kept: 0.5 drawn over 1.0 gives 0.5 +
  // 1.0 * 0.5 = 1.0, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (std::size_t i = firstBlended; i < m_batches.size(); ++i) calls += DrawBatch(m_batches[i]);
  // glClear obeys the depth mask, so leaving it off would stop the next DrawBackground from
  // clearing depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Counts the instances, not the draw calls, and leaves out items that Collect skipped.
  if (meshesDrawn != nullptr) *meshesDrawn = static_cast<int>(m_instances.size());
  return calls;
}

// Appends one instance per drawable item and extends the last batch or opens a new one. Only
// neighbours merge, to keep the draw order: meshes A, A, B, A with the same picture and facing
// give batches of 2, 1 and 1, starting at instances 0, 2 and 3. A batch stores the mesh's address,
// which must stay valid until it is drawn.
void SceneRenderer::Collect(const std::vector<Engine::DrawItem>& items) {
  for (const auto& item : items) {
    const glm::mat3 linear(item.model);
    const float determinant = glm::determinant(linear);
    // A matrix this close to singular has no usable inverse, which the vertex shader needs for the
    // normals.
    if (std::abs(determinant) < 1e-12F) continue;  // scaled to nothing
    const Material& material = *item.material;
    const GpuMesh& mesh = m_resources.Mesh(*item.mesh);
    // White leaves the material colour unchanged when the shader multiplies the two, so one shader
    // serves both cases.
    const GpuTexture& texture = material.picture ? m_resources.Texture(material.picture.name) : m_resources.White();
    // An odd number of negative scales mirrors the object: (-1,1,1) has a negative determinant,
    // while (-1,-1,1) is just a rotation.
    const bool mirrored = determinant < 0.0F;
    // Items next to each other in the draw order that share a mesh, a picture and a facing draw as one.
    if (m_batches.empty() || m_batches.back().mesh != &mesh || m_batches.back().texture != texture.id ||
        m_batches.back().mirrored != mirrored)
      m_batches.push_back({&mesh, texture.id, mirrored, m_instances.size(), 0});
    ++m_batches.back().count;
    Color color = material.color;
    // An opaque material may carry a leftover alpha in its colour, say 0.3; this keeps it out of
    // the frame's alpha.
    if (material.renderMode == RenderMode::Opaque && !material.IsBlended()) color.a = 1.0F;
    Instance instance{};
    // Stored column by column, as iModel0 to iModel3 expect: column 3, row 1 lands at index 13.
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) instance.model[column * 4 + row] = item.model[column][row];
    instance.color[0] = color.r;
    instance.color[1] = color.g;
    instance.color[2] = color.b;
    instance.color[3] = color.a;
    instance.emissionUnlit[0] = material.emission.r;
    instance.emissionUnlit[1] = material.emission.g;
    instance.emissionUnlit[2] = material.emission.b;
    instance.emissionUnlit[3] = material.unlit ? 1.0F : 0.0F;
    m_instances.push_back(instance);
  }
}

// OpenGL 3.3 has no draw call that starts at a given instance, so the slice is chosen by moving
// the attribute pointers. They are stored in the mesh's own vertex array, which batches may share,
// and so are set again for each draw.
int SceneRenderer::DrawBatch(const Batch& batch) {
  glBindVertexArray(batch.mesh->vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  const auto base = static_cast<std::uintptr_t>(batch.first * sizeof(Instance));
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(3 + column);
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, model) + column * 4 * sizeof(float)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(3 + column, 1);
  }
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(base + offsetof(Instance, color)));
  glVertexAttribDivisor(7, 1);
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(base + offsetof(Instance, emissionUnlit)));
  glVertexAttribDivisor(8, 1);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
  // A mirrored object (negative scale) turns its triangles around.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  // The indices come from the element buffer recorded in the mesh's vertex array; the null pointer
  // means offset 0 in it.
  glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
  return 1;
}

}  // namespace Velmora::Engine::Gl

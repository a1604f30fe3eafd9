/*
 * Turns meshes and pictures into GL buffers and textures, keyed by their ids. The first request
 * for an id uploads it and later ones return the stored entry, so changing the data under the same
 * id has no effect on the device copy. Returned references stay valid while the object lives,
 * since entries are never erased and unordered_map keeps its elements in place when it grows. The
 * GL context must be current from construction through destruction.
 */
#include "engine/render/gl/GlResources.h"

#include <cstddef>
#include <vector>

namespace Velmora::Engine::Gl {

namespace {
// Interleaved layout of the vertex buffer: 8 floats, 32 bytes, with position at byte 0, normal at
// 12 and uv at 24. The attribute pointers in Mesh are derived from it by sizeof and offsetof.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
};
}  // namespace

Resources::Resources() {
  Picture white;
  white.width = 1;
  white.height = 1;
  white.rgba = {255, 255, 255, 255};
  // White is kept outside m_textures, so it has no id to look up and is deleted separately.
  m_white = Upload(white);
}

Resources::~Resources() {
  for (auto& [id, mesh] : m_meshes) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
  }
  for (auto& [id, texture] : m_textures) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &m_white.id);
}

const GpuMesh& Resources::Mesh(const MeshData& mesh) {
  if (auto it = m_meshes.find(mesh.id); it != m_meshes.end()) return it->second;
  std::vector<Vertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& p = mesh.positions[i];
    // Normals and uvs may be shorter than positions. With 4 positions and 2 normals, vertices 2
    // and 3 get the up vector, and a missing uv becomes 0, 0.
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vectors::Up;
    const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.0F, 0.0F);
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
  }
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.ibo);
  // The vertex array records the index buffer bound while it is bound itself, so this must come
  // after glBindVertexArray and before it is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Locations 0, 1 and 2 are position, normal and uv; vertex shaders drawing these meshes must use
  // the same numbers.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  return m_meshes.emplace(mesh.id, gpu).first->second;
}

GpuTexture Resources::Upload(const Picture& picture) {
  GpuTexture texture;
  texture.width = picture.width;
  texture.height = picture.height;
  texture.placeholder = picture.placeholder;
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Pictures are stored top row first; texture coordinate v = 1 is the top.
  std::vector<std::uint8_t> flipped(picture.rgba.size());
  // Four bytes per pixel without padding. In a picture 3 rows high, source row 0 lands in row 2,
  // the last one uploaded.
  const size_t row = static_cast<size_t>(picture.width) * 4;
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(&picture.rgba[static_cast<size_t>(y) * row], row,
                &flipped[static_cast<size_t>(picture.height - 1 - y) * row]);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // The placeholder stays crisp; real pictures are smoothed.
  const GLint filter = picture.placeholder ? GL_NEAREST : GL_LINEAR;
  // No mipmaps are uploaded, so the minifying filter must be one that does not need them, or the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, picture.placeholder ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, picture.placeholder ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

const GpuTexture& Resources::Texture(const Picture& picture) {
  if (auto it = m_textures.find(picture.id); it != m_textures.end()) return it->second;
  return m_textures.emplace(picture.id, Upload(picture)).first->second;
}

const GpuTexture& Resources::Texture(const std::string& fileName) { return Texture(*Pictures::Load(fileName)); }

}  // namespace Velmora::Engine::Gl

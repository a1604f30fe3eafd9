// Device copies of meshes and pictures, made on first use and kept for the
// life of the context.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/Gl.h"

namespace Velmora::Engine::Gl {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei indexCount = 0;
};

struct GpuTexture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
  bool placeholder = false;
};

class Resources {
 public:
  Resources();
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const GpuMesh& Mesh(const MeshData& mesh);
  // The picture of an asset file name (the placeholder when it cannot be read).
  const GpuTexture& Texture(const std::string& fileName);
  // A decoded picture, uploaded once per picture.
  const GpuTexture& Texture(const Picture& picture);
  // 1 x 1 white: what an untextured draw samples.
  const GpuTexture& White() const { return m_white; }

 private:
  static GpuTexture Upload(const Picture& picture);
  std::unordered_map<std::uint64_t, GpuMesh> m_meshes;
  std::unordered_map<std::uint64_t, GpuTexture> m_textures;
  GpuTexture m_white;
};

}  // namespace Velmora::Engine::Gl

// A vertex array whose buffer is filled anew every frame (UI quads, sprites):
// float attributes at given offsets of one vertex struct.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/render/gl/Gl.h"

namespace Velmora::Engine::Gl {

class StreamBuffer {
 public:
  struct Attribute {
    GLint components;
    size_t offset;
  };
  // Attribute i is bound to location i.
  StreamBuffer(size_t stride, std::initializer_list<Attribute> attributes);
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Binds the vertex array and puts `bytes` of vertices in the buffer (growing it when needed).
  void Upload(const void* vertices, size_t bytes);

 private:
  GLuint m_vao = 0;
  GLuint m_vbo = 0;
  size_t m_capacity = 0;
};

}  // namespace Velmora::Engine::Gl

/*
 * Owns one vertex array and one buffer, whose layout is recorded once at construction and whose
 * contents are replaced from the start by each upload.
 */
#include "engine/render/gl/StreamBuffer.h"

#include <algorithm>

namespace Velmora::Engine::Gl {

StreamBuffer::StreamBuffer(size_t stride, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &m_vao);
  glGenBuffers(1, &m_vbo);
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  GLuint location = 0;
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(location);
    // The pointer call records the buffer bound at this moment, so the buffer must be bound before
    // the loop.
    glVertexAttribPointer(location, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(a.offset));
    ++location;
  }
  glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
  glDeleteBuffers(1, &m_vbo);
  glDeleteVertexArrays(1, &m_vao);
}

void StreamBuffer::Upload(const void* vertices, size_t bytes) {
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  // At least doubling keeps reallocations rare: from 1000 bytes, a request for 1200 allocates
  // 2000.
  if (bytes > m_capacity) {
    m_capacity = std::max(bytes, m_capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
}

}  // namespace Velmora::Engine::Gl

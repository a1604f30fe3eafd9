// A linked GLSL program with its uniforms looked up by name (cached).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

namespace Velmora::Engine::Gl {

// The vertex shader of a pass over the whole screen: a quad in clip space (-1..1, two floats a vertex at
// location 0), handing the fragment shader its place on the screen as `vUv` (0..1).
inline constexpr const char* kFullScreenVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
  vUv = aPosition * 0.5 + 0.5;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Sole owner of its GL program, hence not copyable: two copies would delete the same id.
// Construction and destruction of a valid program need the context current.
class Program {
 public:
  // Compiles and links; on failure logs the compiler's message and stays invalid.
  Program(const char* name, const char* vertexSource, const char* fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The constructor does not throw on a bad shader, so callers have to ask here before drawing.
  bool Valid() const { return m_id != 0; }
  void Use() const { glUseProgram(m_id); }
  GLint Location(const char* uniform);

  // glUniform calls write to the program in use, not to this object, so call Use before any Set.
  void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
  void Set(const char* uniform, const Vector2& value) { glUniform2f(Location(uniform), value.x, value.y); }
  void Set(const char* uniform, const Vector3& value) { glUniform3f(Location(uniform), value.x, value.y, value.z); }
  void Set(const char* uniform, const Vector4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
  }
  void Set(const char* uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
  }
  void Set(const char* uniform, const glm::mat3& value);
  void Set(const char* uniform, const Matrix4& value);

 private:
  GLuint m_id = 0;
  // Locations are fixed once a program is linked, and this one is linked once, so entries never go
  // stale.
  std::unordered_map<std::string, GLint> m_locations;
};

}  // namespace Velmora::Engine::Gl

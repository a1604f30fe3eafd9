/*
 * Builds a GLSL program from two sources and hands uniform values to it. Any compile or link
 * failure is logged under the program's name and leaves m_id at 0, which is what Valid tests.
 * Uniform locations are asked of GL once per name and then served from m_locations.
 */
#include "engine/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

#include "engine/core/Log.h"

namespace Velmora::Engine::Gl {

namespace {
GLuint Compile(const char* name, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The buffer starts zeroed and holds at least one char, so even a reported length of 0 logs as
    // an empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error("shader '{}' ({}) does not compile: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
               log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

Program::Program(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so errors in each are logged in one run; whichever
  // succeeded is freed here.
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return;
  }
  m_id = glCreateProgram();
  glAttachShader(m_id, vs);
  glAttachShader(m_id, fs);
  glLinkProgram(m_id);
  // A shader deleted while attached is only marked, and GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    char log[1024] = {};
    glGetProgramInfoLog(m_id, sizeof log, nullptr, log);
    Log::Error("shader '{}' does not link: {}", name, log);
    glDeleteProgram(m_id);
    m_id = 0;
  }
}

Program::~Program() {
  if (m_id != 0) glDeleteProgram(m_id);
}

GLint Program::Location(const char* uniform) {
  auto it = m_locations.find(uniform);
  if (it != m_locations.end()) return it->second;
  // An unknown name, or a uniform the linker dropped, gives -1. That is cached too, and GL
  // silently ignores values set at -1.
  const GLint location = glGetUniformLocation(m_id, uniform);
  m_locations.emplace(uniform, location);
  return location;
}

void Program::Set(const char* uniform, const glm::mat3& value) {
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void Program::Set(const char* uniform, const Matrix4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Velmora::Engine::Gl

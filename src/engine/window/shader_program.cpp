/*
 * Turns GLSL source text into linked OpenGL programs and writes uniform values into them. Build
 * compiles the vertex stage, then the fragment stage, and links them; a failure at any step ends
 * it with the driver's log in `problem`. The Set overloads are static and write to whichever
 * program is in use at that moment, so Use() has to come first, with locations taken from that
 * same program. Everything here needs a current GL context.
 */
#include "engine/window/shader_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace tessaro::engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The extra zero byte keeps the text terminated, so a log of length 0 comes back as an empty
  // string.
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

// Compiles one shader; returns 0 and sets `problem` when it does not compile.
GLuint Compile(GLenum stage, const char* source, std::string& problem) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  problem = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader does not compile: " + InfoLog(shader, false);
  // The log belongs to the shader object, so it is read before the object is deleted.
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::Build(const char* vertexSource,
                                                  const char* fragmentSource,
                                                  std::string& problem) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, problem);
  if (vertex == 0) return std::nullopt;
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, problem);
  if (fragment == 0) {
    // No program holds the vertex shader yet, so it has to be deleted here.
    glDeleteShader(vertex);
    return std::nullopt;
  }
  ShaderProgram program(glCreateProgram());
  const GLuint id = program.program_.id();
  glAttachShader(id, vertex);
  glAttachShader(id, fragment);
  glLinkProgram(id);
  // GL only marks an attached shader for deletion and frees it along with the program, so neither
  // outcome of the link has shaders left to clean up.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    problem = "shaders do not link: " + InfoLog(id, true);
    return std::nullopt;
  }
  return program;
}

GLint ShaderProgram::Location(const char* uniform) const {
  return glGetUniformLocation(program_.id(), uniform);
}

void ShaderProgram::BindUniformBlock(const char* block, GLuint binding) const {
  const GLuint index = glGetUniformBlockIndex(program_.id(), block);
  // A block the linker dropped has no index, and binding it would raise a GL error.
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(program_.id(), index, binding);
}

void ShaderProgram::Set(GLint location, const glm::vec3& value) {
  glUniform3fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, const glm::vec4& value) {
  glUniform4fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, const glm::mat3& value) {
  // glm stores matrices column by column, as GL expects, hence no transposing.
  glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, const glm::mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, std::span<const float> values) {
  if (!values.empty()) glUniform1fv(location, static_cast<GLsizei>(values.size()), values.data());
}

void ShaderProgram::Set(GLint location, std::span<const glm::vec3> values) {
  // The early return also keeps front() from being called on an empty span, which is undefined.
  if (values.empty()) return;
  glUniform3fv(location, static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

}  // namespace tessaro::engine

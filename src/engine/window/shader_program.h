#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string>

#include "engine/window/gl_object.h"

namespace tessaro::engine {

// A linked pair of vertex and fragment shaders, and the values handed to them.
class ShaderProgram {
 public:
  // Compiles and links the two sources; on failure gives nothing and says why in `problem`.
  static std::optional<ShaderProgram> Build(const char* vertexSource, const char* fragmentSource,
                                            std::string& problem);

  void Use() const { glUseProgram(program_.id()); }
  // Where a uniform lives; -1 for one the shaders do not use (setting it then does nothing).
  GLint Location(const char* uniform) const;
  // The uniform block `block` reads the buffer bound at `binding` (glBindBufferRange).
  void BindUniformBlock(const char* block, GLuint binding) const;

  static void Set(GLint location, int value) { glUniform1i(location, value); }
  static void Set(GLint location, float value) { glUniform1f(location, value); }
  static void Set(GLint location, const glm::vec3& value);
  static void Set(GLint location, const glm::vec4& value);
  static void Set(GLint location, const glm::mat3& value);
  static void Set(GLint location, const glm::mat4& value);
  // A uniform array, from its first element on; an empty one leaves it as it was.
  static void Set(GLint location, std::span<const float> values);
  static void Set(GLint location, std::span<const glm::vec3> values);

 private:
  explicit ShaderProgram(GLuint program) : program_(program) {}

  GlProgram program_;
};

}  // namespace tessaro::engine

/*
 * Builds a GL program from two sources and keeps either its id or the text of the first failure.
 * The constructor runs compile, link and clean-up in one go, and Uniform() remembers each location
 * it looks up. A current GL context is needed throughout, the destructor included.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

namespace {

// GL's length counts the terminating zero. An empty log reports 0, so one zero byte is still
// allocated and the result is an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  // Skipped after a vertex failure, so error_ keeps that first message.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
  if (vs && fs) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
      program_ = program;
    } else {
      error_ = "link: " + InfoLog(program, true);
      glDeleteProgram(program);
    }
  }
  // A linked program no longer needs its shader objects; GL frees attached ones once the program
  // goes.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  error_ = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(std::string_view name) {
  auto it = uniforms_.find(std::string(name));
  if (it != uniforms_.end()) return it->second;
  const int location = glGetUniformLocation(program_, std::string(name).c_str());
  // A location of -1 is stored too, so absent names are not looked up again.
  uniforms_.emplace(std::string(name), location);
  return location;
}

}  // namespace engine

#pragma once
// A linked GLSL ES program with its uniform locations looked up once.
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ShaderProgram {
 public:
  /// Compiles and links; on failure IsValid() is false and Error() says why.
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool IsValid() const { return program_ != 0; }
  const std::string& Error() const { return error_; }
  void Use() const;
  /// Location of a uniform (-1 when the program has none of that name, which GL ignores).
  int Uniform(std::string_view name);

 private:
  unsigned Compile(unsigned type, const char* source);

  unsigned program_ = 0;
  std::string error_;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine

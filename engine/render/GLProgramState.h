#pragma once
// Uniform values that one node draws with, on top of its program: named floats and vectors.

#include <array>
#include <map>
#include <string>

namespace engine {

class GLProgram;

class GLProgramState {
 public:
  explicit GLProgramState(GLProgram* program) : program_(program) {}

  GLProgram* program() const { return program_; }
  void setUniformFloat(const std::string& name, float value);
  void setUniformVec2(const std::string& name, float x, float y);
  void setUniformVec3(const std::string& name, float x, float y, float z);
  void setUniformVec4(const std::string& name, float x, float y, float z, float w);
  // The stored value (up to four components) or false when the name was never set.
  bool uniform(const std::string& name, std::array<float, 4>& out, int& components) const;

  // Sets every stored uniform on the program, which must be in use. Names the program lacks
  // are passed over.
  void apply() const;

 private:
  struct Value {
    std::array<float, 4> v{};
    int components = 1;
  };
  GLProgram* program_;
  std::map<std::string, Value> uniforms_;
};

}  // namespace engine

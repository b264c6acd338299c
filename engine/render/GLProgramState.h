#pragma once
// Uniform values that one node draws with, on top of its program: named floats and vectors.

#include <array>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

namespace engine {

class GLProgramState : public Ref {
public:
    // An auto-released state for the program (retained by the state); null without a program.
    static GLProgramState* create(GLProgram* program);
    // The one state shared by every caller that asks for this program (created on first request);
    // null without a program.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // Forgets the shared states (with the other caches, before the context goes away).
    static void clearSharedStates();
    explicit GLProgramState(GLProgram* program) : program_(program) {}
    bool init() { return program_.get() != nullptr; }

    GLProgram* program() const { return program_.get(); }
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
    RefPtr<GLProgram> program_;
    std::map<std::string, Value> uniforms_;
};

}  // namespace engine

/*
 * Stores named uniform values for a program and sends them to GL on request. The setters only
 * write to a map; nothing reaches GL until apply walks it. A state is either made separately by
 * create or shared per program through a process-wide map.
 */
#include "engine/render/GLProgramState.h"

#include <GLES2/gl2.h>

#include "engine/render/GLProgram.h"

namespace engine {

GLProgramState* GLProgramState::create(GLProgram* program) { return createAutoreleased<GLProgramState>(program); }

namespace {
std::map<const GLProgram*, RefPtr<GLProgramState>>& sharedStates() {
    static std::map<const GLProgram*, RefPtr<GLProgramState>> states;
    return states;
}
}  // namespace

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) return nullptr;
    // For a new program this inserts an empty entry, which the next line fills through the
    // reference. The key is a bare address, but the state retains its program, so no other program
    // can take that address while the entry exists.
    RefPtr<GLProgramState>& state = sharedStates()[program];
    if (!state) state = create(program);
    return state.get();
}

void GLProgramState::clearSharedStates() { sharedStates().clear(); }

// Setting a name again replaces both value and component count, so the last setter decides which
// GL call apply makes.
void GLProgramState::setUniformFloat(const std::string& name, float value) {
    uniforms_[name] = Value{{value, 0, 0, 0}, 1};
}
void GLProgramState::setUniformVec2(const std::string& name, float x, float y) {
    uniforms_[name] = Value{{x, y, 0, 0}, 2};
}
void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    uniforms_[name] = Value{{x, y, z, 0}, 3};
}
void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    uniforms_[name] = Value{{x, y, z, w}, 4};
}

// On false, out and components are left as they were.
bool GLProgramState::uniform(const std::string& name, std::array<float, 4>& out, int& components) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return false;
    out = it->second.v;
    components = it->second.components;
    return true;
}

void GLProgramState::apply() const {
    if (!program_ || !program_->isLinked()) return;
    for (const auto& [name, value] : uniforms_) {
        int location = program_->uniformLocation(name);
        if (location < 0) continue;
        switch (value.components) {
            case 1:
                glUniform1f(location, value.v[0]);
                break;
            case 2:
                glUniform2f(location, value.v[0], value.v[1]);
                break;
            case 3:
                glUniform3f(location, value.v[0], value.v[1], value.v[2]);
                break;
            // The setters store counts from 1 to 4, so this branch handles 4.
            default:
                glUniform4f(location, value.v[0], value.v[1], value.v[2], value.v[3]);
                break;
        }
    }
}

}  // namespace engine

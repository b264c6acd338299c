/*
 * Stores the GL program chosen for a node and falls back to a stock program when none is set.
 */
#include "engine/render/ProgramTarget.h"

#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"

namespace engine {

void ProgramTarget::setGLProgram(GLProgram* program) {
    program_ = program;
    programState_.reset();
}

void ProgramTarget::setGLProgramState(GLProgramState* state) {
    programState_ = state;
    // programToDraw() looks only at program_, so the state's program is put there.
    program_ = state ? state->program() : nullptr;
}

GLProgram* ProgramTarget::programToDraw(Renderer& renderer) const {
    if (program_) return program_.get();
    return GLRenderer::stockProgram(renderer, GLProgramCache::kPositionTextureColorNoMVP);
}

}  // namespace engine

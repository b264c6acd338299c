#pragma once
// Nodes that draw with a GL program of the caller's choice (sprites, nine-slice sprites, labels):
// one interface so that a program can be handed to every such node of a subtree, and the program
// and program state that each such node holds.

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"

namespace engine {

class Renderer;

class ProgramTarget {
public:
    virtual ~ProgramTarget() = default;
    // A program of its own (null: the node's stock program); clears the program state.
    virtual void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const { return program_.get(); }
    // A program with uniform values; null returns to the stock program.
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return programState_.get(); }

protected:
    // The program set, or else the stock textured program for vertices already in world space.
    GLProgram* programToDraw(Renderer& renderer) const;

    RefPtr<GLProgram> program_;
    RefPtr<GLProgramState> programState_;
};

}  // namespace engine

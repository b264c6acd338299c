#pragma once
// Nodes that draw with a GL program of the caller's choice (sprites, nine-slice sprites, labels):
// one interface so that a program can be handed to every such node of a subtree.

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"

namespace engine {

class ProgramTarget {
 public:
  virtual ~ProgramTarget() = default;
  // A program of its own (null: the node's stock program); clears the program state.
  virtual void setGLProgram(GLProgram* program) = 0;
  virtual GLProgram* getGLProgram() const = 0;
  // A program with uniform values; null returns to the stock program.
  virtual void setGLProgramState(GLProgramState* state) = 0;
  virtual GLProgramState* getGLProgramState() const = 0;
};

}  // namespace engine

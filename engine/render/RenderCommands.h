#pragma once
// What drawing nodes hand to the renderer during a visit. A node owns its commands and their
// vertex data; the renderer only points at them until the frame is drawn.

#include <cstdint>
#include <functional>

#include "engine/render/BlendFunc.h"
#include "engine/render/Matrix4.h"

namespace engine {

class GLProgram;
class GLProgramState;
class GLRenderer;

// Position, colour (bytes) and texture coordinate: the vertex of every stock program.
struct Vertex {
  float x = 0, y = 0, z = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};

// Indexed triangles with one material. Consecutive commands with the same texture, program,
// program state and blend function (and the same model-view) are drawn in one call.
class TrianglesCommand {
 public:
  void init(float globalZ, unsigned texture, GLProgram* program, GLProgramState* state, BlendFunc blend,
            const Vertex* vertices, uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
            const Matrix4& modelView = Matrix4::identity());

  float globalZ = 0;
  unsigned texture = 0;  // GL name; 0 for untextured programs
  GLProgram* program = nullptr;
  GLProgramState* state = nullptr;
  BlendFunc blend;
  const Vertex* vertices = nullptr;
  uint32_t vertexCount = 0;
  const uint16_t* indices = nullptr;
  uint32_t indexCount = 0;
  Matrix4 modelView;
  bool modelViewIsIdentity = true;

  bool sameMaterial(const TrianglesCommand& other) const;
};

// Runs arbitrary GL work at its place in the queue (stencil set-up, render targets).
class CustomCommand {
 public:
  float globalZ = 0;
  std::function<void(GLRenderer&)> func;
};

}  // namespace engine

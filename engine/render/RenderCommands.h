#pragma once
// What drawing nodes hand to the renderer during a visit. A node owns its commands and their
// vertex data; the renderer only points at them until the frame is drawn.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/core/Renderer.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class GLProgram;
class GLProgramState;
class GLRenderer;

// Position, colour (bytes), texture coordinate and wash: the vertex of every stock program. The
// washing sprite program mixes the wash's tone into the picture by its alpha (0: the picture as
// it is) and stands in for the plain one, so that washed and plain pictures share a draw call.
struct Vertex {
    float x = 0, y = 0, z = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
    Color4B wash{0, 0, 0, 0};
};

// Copies count vertices from local to world with their positions mapped by t and every colour
// set to color: the vertices of a node drawn in one colour.
void placeVertices(const Vertex* local, Vertex* world, size_t count, const AffineTransform& t, const Color4B& color);

// The GL renderer's commands share this base so that one cast tells them apart.
struct GLCommand : RenderCommand {
    enum class Kind { Triangles, Custom };
    explicit GLCommand(Kind k) : kind(k) {}
    Kind kind;
};

// Indexed triangles with one material. Vertices are usually in world space already (the
// model-view stays the identity); commands with the same texture, program, program state, blend
// function and model-view share a draw call where the drawing order allows (BatchPlanner).
struct TrianglesCommand : GLCommand {
    TrianglesCommand() : GLCommand(Kind::Triangles) {}
    void init(float globalZOrder, unsigned textureName, GLProgram* programToUse, GLProgramState* uniforms,
              BlendFunc blendFunc, const Vertex* vertexData, uint32_t vertexTotal, const uint16_t* indexData,
              uint32_t indexTotal, const AffineTransform& transform = AffineTransform::identity());
    // Same texture, state, blend and transform, and the same program or one standing in for the
    // other (GLProgram).
    bool sharesDrawCallWith(const TrianglesCommand& other) const;

    unsigned texture = 0;  // GL name; 0 for untextured programs
    GLProgram* program = nullptr;
    GLProgramState* state = nullptr;
    BlendFunc blend;
    const Vertex* vertices = nullptr;
    uint32_t vertexCount = 0;
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
};

// Runs GL work of its own at its place in the queue (stencil set-up, render targets, scissor).
struct CustomCommand : GLCommand {
    CustomCommand() : GLCommand(Kind::Custom) {}
    std::function<void(GLRenderer&)> func;
};

}  // namespace engine

/*
 * Maps a node's local vertices into world space, and fills and compares the triangle commands that
 * carry them to the renderer.
 */
#include "engine/render/RenderCommands.h"

#include "engine/render/GLProgram.h"

namespace engine {

void placeVertices(const Vertex* local, Vertex* world, size_t count, const AffineTransform& t, const Color4B& color) {
    for (size_t i = 0; i < count; ++i) {
        const Vertex& l = local[i];
        Vertex& w = world[i];
        // The whole vertex is copied first so that z, the texture coordinates and the wash carry
        // over.
        w = l;
        w.x = t.a * l.x + t.c * l.y + t.tx;
        w.y = t.b * l.x + t.d * l.y + t.ty;
        w.r = color.r;
        w.g = color.g;
        w.b = color.b;
        w.a = color.a;
    }
}

void TrianglesCommand::init(float z, unsigned tex, GLProgram* prog, GLProgramState* st, BlendFunc bf,
                            const Vertex* verts, uint32_t vcount, const uint16_t* idx, uint32_t icount,
                            const AffineTransform& transform) {
    globalZ = z;
    texture = tex;
    program = prog;
    state = st;
    blend = bf;
    vertices = verts;
    vertexCount = vcount;
    indices = idx;
    indexCount = icount;
    modelView = transform;
}

bool TrianglesCommand::sharesDrawCallWith(const TrianglesCommand& o) const {
    // Two different programs pass only when both are set and either one stands in for the other,
    // so the question is put both ways round. The state is compared by pointer, not by its
    // contents.
    if (program != o.program &&
        (!program || !o.program || (!program->standsInFor(o.program) && !o.program->standsInFor(program))))
        return false;
    return texture == o.texture && state == o.state && blend == o.blend && modelView == o.modelView;
}

}  // namespace engine

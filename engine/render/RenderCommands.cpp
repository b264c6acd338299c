#include "engine/render/RenderCommands.h"

namespace engine {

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

bool TrianglesCommand::sameMaterial(const TrianglesCommand& o) const {
  return texture == o.texture && program == o.program && state == o.state && blend == o.blend &&
         modelView == o.modelView;
}

}  // namespace engine

#include "engine/render/RenderCommands.h"

namespace engine {

void TrianglesCommand::init(float z, unsigned tex, GLProgram* prog, GLProgramState* st, BlendFunc bf,
                            const Vertex* verts, uint32_t vcount, const uint16_t* idx, uint32_t icount,
                            const Matrix4& mv) {
  globalZ = z;
  texture = tex;
  program = prog;
  state = st;
  blend = bf;
  vertices = verts;
  vertexCount = vcount;
  indices = idx;
  indexCount = icount;
  modelView = mv;
  modelViewIsIdentity = mv == Matrix4::identity();
}

bool TrianglesCommand::sameMaterial(const TrianglesCommand& o) const {
  return texture == o.texture && program == o.program && state == o.state && blend == o.blend &&
         modelViewIsIdentity == o.modelViewIsIdentity && (modelViewIsIdentity || modelView == o.modelView);
}

}  // namespace engine

#include "engine/ui/ScissorClip.h"

#include "engine/render/GLRenderer.h"

namespace engine {

ScissorClip::ScissorClip() {
  push_.func = [this](GLRenderer& renderer) { renderer.pushScissor(rect_); };
  pop_.func = [](GLRenderer& renderer) { renderer.popScissor(); };
}

void ScissorClip::begin(Renderer& renderer, const Rect& worldRect, float globalZ) {
  rect_ = worldRect;
  push_.globalZ = globalZ;
  renderer.submit(push_);
}

void ScissorClip::end(Renderer& renderer, float globalZ) {
  pop_.globalZ = globalZ;
  renderer.submit(pop_);
}

}  // namespace engine

#pragma once
// Drawing for a host without a window: an off-screen context of the window's size and a GL
// renderer, installed as the Director's renderer and following its design resolution.

#include <memory>
#include <string>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"

namespace engine {

class OffscreenView {
public:
    // Null (logged) when no context can be made; the Director keeps its renderer then.
    static std::unique_ptr<OffscreenView> create(int width, int height);
    // Frees the renderer's caches while the context is still current. Destroy the Director first.
    ~OffscreenView();

    GLContext& context() { return *context_; }
    // The renderer as installed (owned by the Director).
    GLRenderer& renderer() { return *renderer_; }
    // The last frame drawn.
    Image readFrame() const { return renderer_->readFrame(); }
    bool saveFrame(const std::string& path) const { return renderer_->saveFrame(path); }

private:
    OffscreenView() = default;
    std::unique_ptr<GLContext> context_;
    GLRenderer* renderer_ = nullptr;
};

// Empties every cache that holds GL objects (textures, sheets, fonts, programs), and the particle
// files that name their pictures.
void releaseRenderCaches();

}  // namespace engine

/*
 * Sets up drawing into a context without a window and later frees what was cached for it. The view
 * owns the context, while the Director owns the renderer and the view keeps a plain pointer to it.
 */
#include "engine/render/OffscreenView.h"

#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/BMFont.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::unique_ptr<OffscreenView> OffscreenView::create(int width, int height) {
    std::unique_ptr<GLContext> context = GLContext::createOffscreen(width, height);
    if (!context) return nullptr;
    std::unique_ptr<OffscreenView> view(new OffscreenView());
    view->context_ = std::move(context);
    auto renderer = std::make_unique<GLRenderer>();
    renderer->setTarget(view->context_->framebuffer(), width, height);
    renderer->setFollowDirector(true);
    // Taken before the move below, which empties the local pointer.
    view->renderer_ = renderer.get();
    Director::getInstance()->setRenderer(std::move(renderer));
    return view;
}

OffscreenView::~OffscreenView() {
    // The body runs before context_ is destroyed, so the GL objects can still be deleted; if the
    // context cannot be made current, the caches are left as they are.
    if (context_ && context_->makeCurrent()) releaseRenderCaches();
}

void releaseRenderCaches() {
    AnimationCache::getInstance().removeAll();
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    BMFont::clearCache();
    FontAtlasCache::getInstance().clear();
    TextureCache::getInstance().removeAllTextures();
    ParticleFileCache::getInstance().removeAllFiles();
    GLProgramState::clearSharedStates();
    GLProgramCache::getInstance().clear();
}

}  // namespace engine

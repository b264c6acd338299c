/*
 * Draws nodes into a texture through a framebuffer object with its own depth and stencil storage.
 * begin() and end() queue commands around the visited nodes' commands; when the renderer reaches
 * them they push this framebuffer as target and pop it again. What those commands use (this
 * object, its clear settings, the nodes' vertices) must therefore live until the queue has been
 * drawn. clear() and newImage() instead bind the framebuffer themselves and put the earlier
 * binding back.
 */
#include "engine/render/RenderTexture.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleasedWith<RenderTexture>([&](RenderTexture& t) { return t.initWithSize(width, height); });
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) return false;
    if (width <= 0 || height <= 0) {
        QV_LOGE("RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    // Everything after this makes GL objects, which needs a current context on this thread.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        QV_LOGW("RenderTexture: no GL context");
        return false;
    }
    texture_ = makeRef<Texture2D>();
    if (!texture_->initWithData(nullptr, width, height)) return false;
    // The binding is remembered because this may run while another target is bound, and that
    // drawing must go on undisturbed.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    // OpenGL ES 2 has no joint depth-stencil attachment point, so the one packed renderbuffer is
    // attached to both.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // The texture was made without pixel data, so its contents are undefined until this clear
        // makes them transparent.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        QV_LOGE("RenderTexture: framebuffer incomplete (0x%x)", status);
        return false;
    }
    width_ = width;
    height_ = height;
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    sprite_->setFlippedY(true);
    addChild(sprite_.get());
    return true;
}

// A name of 0 means initWithSize stopped before making that object. The deletions are GL calls and
// need the context current.
RenderTexture::~RenderTexture() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
}

void RenderTexture::pushTarget(GLRenderer& r) {
    // The projection maps one unit to one pixel with the origin at the lower left: in a 200 by 100
    // texture, (200, 100) is the top right corner.
    r.pushTarget(framebuffer_, width_, height_,
                 Matrix4::orthographic(0, static_cast<float>(width_), 0, static_cast<float>(height_), -1024, 1024));
    if (clearOnBegin_) {
        // Clearing has to follow the push, or it would wipe the target that was active before.
        glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

void RenderTexture::begin() {
    clearOnBegin_ = false;
    beginCommand_.func = [this](GLRenderer& r) { pushTarget(r); };
    Director::getInstance()->getRenderer().submit(beginCommand_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // Setting these after begin() has submitted its command is in time, because pushTarget reads
    // them when the command runs.
    clearOnBegin_ = true;
    clearColor_[0] = r;
    clearColor_[1] = g;
    clearColor_[2] = b;
    clearColor_[3] = a;
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    node->visit(Director::getInstance()->getRenderer(), AffineTransform::identity(), kVisitTransformDirty);
    // The node cached a transform into this texture; nudge it so its next ordinary visit recomputes.
    Vec2 position = node->getPosition();
    node->setPosition(position + Vec2(1, 0));
    node->setPosition(position);
}

void RenderTexture::end() {
    endCommand_.func = [](GLRenderer& r) { r.popTarget(); };
    Renderer& renderer = Director::getInstance()->getRenderer();
    renderer.submit(endCommand_);
    // Outside a frame (in an update) nothing else will draw the queue before nodes may go: now.
    auto* gl = dynamic_cast<GLRenderer*>(&renderer);
    // The cast gives null for a renderer of another kind, and the queue is then left to that
    // renderer.
    if (gl && !gl->isInFrame()) gl->render();
}

// Goes past the queue: drawing that is queued but not yet run lands on top of this clear, even if
// it was submitted earlier.
void RenderTexture::clear(float r, float g, float b, float a) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

Image RenderTexture::newImage() {
    // The queue runs before the binding is read, so the binding restored below is the one in force
    // after that drawing.
    Director::getInstance()->getRenderer().renderNow();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    std::vector<uint8_t> pixels = readFramebufferRGBA(0, 0, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return Image(width_, height_, std::move(pixels));
}

}  // namespace engine

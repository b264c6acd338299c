/*
 * Makes an OpenGL ES 2.0 context that needs no window: the process keeps one EGL display, opened
 * on first use, and each context draws into its own framebuffer object. createOffscreen checks the
 * EGL extensions, creates the context, makes it current and only then allocates the buffers, since
 * GL calls need a current context. After drawing, endFrame queues a fence for the frame and blocks
 * once too many are unfinished. readPixels copies the framebuffer back and turns its rows over.
 */
#include "engine/render/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// One EGL display for the process; contexts come and go on it.
EGLDisplay sharedDisplay() {
    // The lambda runs once, on the first call. A failure is remembered too: later calls get
    // EGL_NO_DISPLAY again without another attempt.
    static EGLDisplay display = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            QV_LOGW("EGL: eglGetPlatformDisplayEXT is missing");
            return EGL_NO_DISPLAY;
        }
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) {
            QV_LOGW("EGL: no surfaceless display");
            return EGL_NO_DISPLAY;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) {
            QV_LOGW("EGL: initialisation failed (0x%x)", eglGetError());
            return EGL_NO_DISPLAY;
        }
        return d;
    }();
    return display;
}

// The fence calls of EGL_KHR_fence_sync; null where the display lacks them.
struct FenceCalls {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
};

const FenceCalls& fenceCalls(EGLDisplay display) {
    // Looked up once, with the display of the first call; that is enough because sharedDisplay
    // gives each context the same one.
    static const FenceCalls calls = [display] {
        FenceCalls found;
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        if (!extensions || !std::strstr(extensions, "EGL_KHR_fence_sync")) return found;
        found.create = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
        found.wait = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
        found.destroy = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
        // All three or none: endFrame tests only create, so a partial set must not leave here with
        // create filled in.
        if (!found.create || !found.wait || !found.destroy) return FenceCalls{};
        return found;
    }();
    return calls;
}

}  // namespace

std::unique_ptr<GLContext> GLContext::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        QV_LOGE("GLContext: bad size %dx%d", width, height);
        return nullptr;
    }
    EGLDisplay display = sharedDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // This extension is what lets a context be current with EGL_NO_SURFACE for drawing and
    // reading, as makeCurrent does.
    if (!extensions || !std::strstr(extensions, "EGL_KHR_surfaceless_context")) {
        QV_LOGW("EGL: surfaceless contexts are not supported");
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        QV_LOGW("EGL: OpenGL ES is not available");
        return nullptr;
    }
    EGLConfig config = EGL_NO_CONFIG_KHR;
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLint count = 0;
    // With EGL_KHR_no_config_context the context can be created on EGL_NO_CONFIG_KHR, so the
    // search is skipped. Otherwise the count matters as well as the result, because
    // eglChooseConfig succeeds with a count of 0 when nothing matches.
    if (!std::strstr(extensions, "EGL_KHR_no_config_context") &&
        (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0)) {
        QV_LOGW("EGL: no ES 2.0 configuration");
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        QV_LOGW("EGL: context creation failed (0x%x)", eglGetError());
        return nullptr;
    }
    std::unique_ptr<GLContext> result(new GLContext());
    // Both handles are set before the next steps can fail, so that on an early return the
    // destructor has what it needs to release the context.
    result->display_ = display;
    result->context_ = context;
    if (!result->makeCurrent() || !result->createBuffers(width, height)) return nullptr;
    return result;
}

// Fences go first, then the buffers, which can be deleted only while this context is current, then
// the context itself. It is unbound before eglDestroyContext because EGL puts off destroying a
// context that is still current.
GLContext::~GLContext() {
    if (!context_) return;
    dropFramesInFlight();
    if (eglGetCurrentContext() == context_ || makeCurrent()) destroyBuffers();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

// Rebinds the frame's framebuffer as well, so drawing lands in it even if another was bound
// before. On the first call from createOffscreen framebuffer_ is still 0, and createBuffers does
// the binding.
bool GLContext::makeCurrent() {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        QV_LOGE("EGL: making the context current failed (0x%x)", eglGetError());
        return false;
    }
    if (framebuffer_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

bool GLContext::createBuffers(int width, int height) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthStencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    // One packed renderbuffer serves both depth and stencil. It is attached twice because ES 2.0
    // has no combined attachment point.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        QV_LOGE("GLContext: framebuffer incomplete (0x%x)", status);
        destroyBuffers();
        return false;
    }
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    return true;
}

// The names go back to 0 so that a second call, such as the destructor's after createBuffers
// failed, finds nothing to delete.
void GLContext::destroyBuffers() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthStencilBuffer_) glDeleteRenderbuffers(1, &depthStencilBuffer_);
    framebuffer_ = colorBuffer_ = depthStencilBuffer_ = 0;
}

bool GLContext::resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // The buffers belong to this context, so it must be current before they are deleted and made
    // again.
    if (!makeCurrent()) return false;
    destroyBuffers();
    return createBuffers(width, height);
}

void GLContext::finish() { glFinish(); }

// With a limit of 2, the third frame makes the queue 3 long; the call then waits for the first
// frame's fence and removes it, leaving those of frames 2 and 3.
void GLContext::endFrame() {
    const FenceCalls& fences = fenceCalls(display_);
    if (!fences.create) {
        // No fences: the frame is finished before the next one starts.
        glFinish();
        return;
    }
    // The fence goes into the command stream before glFlush, so the flush sends it along with the
    // frame. The wait below passes no flush flag and relies on this order.
    EGLSyncKHR fence = fences.create(display_, EGL_SYNC_FENCE_KHR, nullptr);
    glFlush();
    // No fence could be made, so the frame is finished on the spot. That completes the earlier
    // frames too, and their fences can go without a wait.
    if (fence == EGL_NO_SYNC_KHR) {
        glFinish();
        dropFramesInFlight();
        return;
    }
    framesInFlight_.push_back(fence);
    while (framesInFlight_.size() > MAX_FRAMES_IN_FLIGHT) {
        fences.wait(display_, framesInFlight_.front(), 0, EGL_FOREVER_KHR);
        fences.destroy(display_, framesInFlight_.front());
        framesInFlight_.pop_front();
    }
}

// Destroys the fences without waiting for them. Where the fence calls are null the queue is empty,
// since endFrame returns before adding to it, so the null destroy is not reached.
void GLContext::dropFramesInFlight() {
    const FenceCalls& fences = fenceCalls(display_);
    for (void* fence : framesInFlight_) fences.destroy(display_, fence);
    framesInFlight_.clear();
}

// Leaves the frame's framebuffer bound. The context must already be current, as this does not call
// makeCurrent.
std::vector<uint8_t> GLContext::readPixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return readFramebufferRGBA(0, 0, width_, height_);
}

bool hasCurrentGLContext() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

std::vector<uint8_t> readFramebufferRGBA(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom-up; images here run top-down.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in. For a height of 5 it exchanges 0 with 4 and 1 with 3, and
    // row 2 stays where it is.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(swap.data(), &pixels[top * row], row);
        std::memcpy(&pixels[top * row], &pixels[bottom * row], row);
        std::memcpy(&pixels[bottom * row], swap.data(), row);
    }
    return pixels;
}

}  // namespace engine

#pragma once
// An off-screen OpenGL ES 2.0 context: EGL's surfaceless platform, drawing into a framebuffer
// object with a colour buffer and a packed depth-stencil buffer.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine {

class GLContext {
public:
    // Null when no ES 2.0 context can be made (the reason is logged).
    static std::unique_ptr<GLContext> createOffscreen(int width, int height);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    bool makeCurrent();
    // Resizes the frame's buffers; the content is undefined afterwards.
    bool resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // The framebuffer object that a frame draws into.
    unsigned framebuffer() const { return framebuffer_; }
    // Waits until every GL command issued on this context has been carried out.
    void finish();
    // Ends a frame as a window's buffer swap does: its commands go to the driver, and at most
    // MAX_FRAMES_IN_FLIGHT frames stay unfinished (the oldest is waited for). Without it nothing
    // bounds the work that an off-screen driver holds on to.
    void endFrame();
    static constexpr std::size_t MAX_FRAMES_IN_FLIGHT = 2;
    // The whole frame as RGBA bytes, top row first.
    std::vector<uint8_t> readPixels() const;

private:
    GLContext() = default;
    bool createBuffers(int width, int height);
    void destroyBuffers();
    void dropFramesInFlight();

    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned depthStencilBuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::deque<void*> framesInFlight_;  // one EGL fence per frame, oldest first
};

// True when some GL context is current on this thread (GL calls do nothing without one).
bool hasCurrentGLContext();

// Reads a rectangle of the bound framebuffer (GL's bottom-left origin) and returns it top row first.
std::vector<uint8_t> readFramebufferRGBA(int x, int y, int width, int height);

}  // namespace engine

#pragma once
// The drawing seam. A node's visit hands draw commands to a Renderer; the renderer decides when
// and how they are drawn. Without GL the NullRenderer takes the commands and draws nothing.
//
// Frame: beginFrame(), then submit() for every command of the visit in visit order, then
// endFrame(). A command must stay alive until endFrame() returns (nodes usually own theirs and
// refill them on every visit). Commands are drawn in ascending global z; commands with the same
// global z keep their submission order, which submit() records in `order`.

#include <cstdint>

#include "engine/base/AffineTransform.h"

namespace engine {

struct RenderCommand {
    virtual ~RenderCommand() = default;

    // The drawing order across the whole frame; 0 for ordinary nodes.
    float globalZ = 0.0f;
    // The submission index within the frame, set by Renderer::submit.
    uint64_t order = 0;
    // Node space to world (design units), handed over by value.
    AffineTransform modelView;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void submit(RenderCommand& command) = 0;
    virtual void endFrame() = 0;
    // Draws what has been submitted so far at once (a snapshot into a render texture taken in the
    // middle of a frame). Renderers that draw nothing do nothing.
    virtual void renderNow() {}
};

// Counts what it is given; draws nothing.
class NullRenderer : public Renderer {
public:
    void beginFrame() override { submittedThisFrame_ = 0; }
    void submit(RenderCommand& command) override { command.order = submittedThisFrame_++; }
    void endFrame() override { ++framesEnded_; }

    uint64_t submittedThisFrame() const { return submittedThisFrame_; }
    uint64_t framesEnded() const { return framesEnded_; }

private:
    uint64_t submittedThisFrame_ = 0;
    uint64_t framesEnded_ = 0;
};

}  // namespace engine

#pragma once
// The OpenGL ES 2.0 renderer: a queue of commands filled during the visit, drawn in global-z
// and visit order; triangles of one material share a draw call where the order allows
// (BatchPlanner).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/core/Renderer.h"
#include "engine/render/BatchPlanner.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/Texture2D.h"

namespace engine {

class GLProgram;

struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    int commands = 0;
};

class GLRenderer : public Renderer {
public:
    // A context must be current.
    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // The frame's target: a framebuffer object and its size in pixels.
    void setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight);
    // The design area shown on the target: design units map to pixels by the scales, and the
    // design area is centred on the target (what the no-border policy crops stays outside).
    // Without a call, one design unit is one pixel.
    void setDesignResolution(float width, float height, float scaleX, float scaleY);
    // On: every frame takes the design resolution and scales from the Director.
    void setFollowDirector(bool follow) { followDirector_ = follow; }
    void setClearColor(float r, float g, float b, float a);

    // Renderer: binds the target, clears colour and stencil; stats restart.
    void beginFrame() override;
    void submit(RenderCommand& command) override;
    void endFrame() override {
        render();
        inFrame_ = false;
    }
    void renderNow() override { render(); }

    // Draws and empties the queue now (also usable mid-frame).
    void render();
    // Empties the queue without drawing (an abandoned frame).
    void discardQueue() { queue_.clear(); }
    size_t queuedCommands() const { return queue_.size(); }
    // What drawing the queue would take, batched as render() batches it, with no GL work: custom
    // commands end a batch but are not run (nor what they would queue). The queue stays.
    RenderStats planQueue() const;
    // Between beginFrame() and endFrame().
    bool isInFrame() const { return inFrame_; }
    const RenderStats& stats() const { return stats_; }
    // The frame target's pixels, top row first.
    Image readFrame() const;
    bool saveFrame(const std::string& path) const { return readFrame().savePNG(path); }
    int targetWidth() const { return frameTarget_.width; }
    int targetHeight() const { return frameTarget_.height; }

    // ---- for custom commands ----
    const Matrix4& projection() const { return projection_; }
    // Render targets (render textures): bind, viewport and projection; pop restores the previous.
    void pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, const Matrix4& projection);
    void popTarget();
    bool isDrawingIntoTarget() const { return !targets_.empty(); }
    // Scissor by a rectangle in world design units, intersected with the enclosing one.
    void pushScissor(const Rect& worldRect);
    void popScissor();
    // While set (0 <= threshold < 1), textured triangles draw with the alpha-test program instead of
    // their own; negative turns it off. Used when a stencil is written with an alpha threshold.
    void setAlphaTest(float threshold);
    float alphaTest() const { return alphaTest_; }
    // Nesting of stencil clipping: each level owns one bit of the 8-bit stencil.
    int stencilDepth() const { return stencilDepth_; }
    void setStencilDepth(int depth) { stencilDepth_ = depth; }
    // The stencil value that the enclosing levels let through (their bits).
    unsigned stencilRef() const { return stencilRef_; }
    void setStencilRef(unsigned ref) { stencilRef_ = ref; }
    // Draws the pending batches (custom GL work must not interleave with them).
    void flush();
    // A white 2x2 texture for textureless quads (a sprite without a picture).
    Texture2D* whiteTexture();
    // The stock program of that name on a GL renderer; null on any other renderer.
    static GLProgram* stockProgram(Renderer& renderer, const char* name);

private:
    struct Target {
        unsigned framebuffer;
        int width;
        int height;
        Matrix4 projection;
        int viewportX, viewportY, viewportW, viewportH;
    };
    void drawTriangles(const TrianglesCommand& command);
    void drawBatch(const BatchPlanner::Batch& batch);
    // The queue in drawing order: global z, then submission.
    void sortQueue(std::vector<GLCommand*>& queue) const;
    void applyTarget(const Target& target);
    void updateFrameViewport();

    std::vector<GLCommand*> queue_;
    std::vector<Target> targets_;
    std::vector<Rect> scissors_;  // in target pixels
    Target frameTarget_{0, 1, 1, Matrix4::identity(), 0, 0, 1, 1};
    Matrix4 projection_;
    float designWidth_ = 0, designHeight_ = 0, scaleX_ = 1, scaleY_ = 1;
    bool designSet_ = false;
    bool followDirector_ = false;
    bool inFrame_ = false;
    float clear_[4] = {0, 0, 0, 1};
    float alphaTest_ = -1;
    int stencilDepth_ = 0;
    unsigned stencilRef_ = 0;
    uint64_t submitted_ = 0;

    // The batches being gathered.
    BatchPlanner planner_;
    std::vector<Vertex> batchVertices_;
    std::vector<uint16_t> batchIndices_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    RenderStats stats_;
    RefPtr<Texture2D> white_;
};

}  // namespace engine

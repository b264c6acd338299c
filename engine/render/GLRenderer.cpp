/*
 * Collects pointers to render commands and turns them into OpenGL ES 2.0 draw calls. submit()
 * fills queue_, render() sorts it and hands triangles to planner_, and flush() uploads and draws
 * the gathered batches through drawBatch(). Pushing or popping a target or scissor, and setting
 * the alpha test, flush first, so that pending triangles are drawn under the state they were
 * planned for. A frame runs beginFrame(), submissions, then endFrame(). projection_ follows the
 * target in force: the top of targets_, or frameTarget_ when that stack is empty.
 */
#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"

namespace engine {

namespace {

Matrix4 toMatrix(const AffineTransform& t) { return Matrix4::fromAffine(t.a, t.b, t.c, t.d, t.tx, t.ty); }
}  // namespace

GLRenderer::GLRenderer() {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    batchVertices_.reserve(8192);
    batchIndices_.reserve(12288);
    queue_.reserve(4096);
    updateFrameViewport();
}

GLRenderer::~GLRenderer() {
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// Only records the target; GL is told when applyTarget() next runs for it, in beginFrame() or
// popTarget(). Sizes are raised to at least 1 so that the projection never spans an empty range.
void GLRenderer::setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight) {
    frameTarget_.framebuffer = framebuffer;
    frameTarget_.width = std::max(1, pixelWidth);
    frameTarget_.height = std::max(1, pixelHeight);
    updateFrameViewport();
}

void GLRenderer::setDesignResolution(float width, float height, float scaleX, float scaleY) {
    // Written as negated comparisons so that NaN is refused along with zero and negative values;
    // the previous resolution then stays in force.
    if (!(width > 0) || !(height > 0) || !(scaleX > 0) || !(scaleY > 0)) {
        QV_LOGE("GLRenderer: bad design resolution %gx%g at scale %g, %g", width, height, scaleX, scaleY);
        return;
    }
    designWidth_ = width;
    designHeight_ = height;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    designSet_ = true;
    updateFrameViewport();
}

// Centres the scaled design area on the target. A 960x640 design at scale 2 on a 2048x1280 target
// gives a 1920x1280 viewport at x 64, y 0. On a 1920x1080 target y becomes (1080 - 1280) / 2 =
// -100, so 100 pixels are cropped at the top and bottom.
void GLRenderer::updateFrameViewport() {
    float w = designSet_ ? designWidth_ : static_cast<float>(frameTarget_.width);
    float h = designSet_ ? designHeight_ : static_cast<float>(frameTarget_.height);
    float sx = designSet_ ? scaleX_ : 1, sy = designSet_ ? scaleY_ : 1;
    int vw = static_cast<int>(std::lround(w * sx)), vh = static_cast<int>(std::lround(h * sy));
    frameTarget_.viewportW = vw;
    frameTarget_.viewportH = vh;
    frameTarget_.viewportX = (frameTarget_.width - vw) / 2;
    frameTarget_.viewportY = (frameTarget_.height - vh) / 2;
    frameTarget_.projection = Matrix4::orthographic(0, w, 0, h, -1024, 1024);
    // While a pushed target is in force its projection must stay; popTarget() picks up the new
    // frame projection later.
    if (targets_.empty()) projection_ = frameTarget_.projection;
}

void GLRenderer::setClearColor(float r, float g, float b, float a) {
    clear_[0] = r;
    clear_[1] = g;
    clear_[2] = b;
    clear_[3] = a;
}

void GLRenderer::applyTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewportX, target.viewportY, target.viewportW, target.viewportH);
    projection_ = target.projection;
}

void GLRenderer::beginFrame() {
    if (!queue_.empty()) {
        // Work queued outside a frame and never drawn (a render texture begun but not ended): its
        // nodes may be gone by now, so it is dropped rather than drawn.
        QV_LOGW("GLRenderer: %zu commands queued outside a frame were dropped", queue_.size());
        queue_.clear();
    }
    inFrame_ = true;
    if (followDirector_) {
        const Director* director = Director::getInstance();
        const Size& design = director->getDesignResolutionSize();
        if (design.width != designWidth_ || design.height != designHeight_ || director->getScaleX() != scaleX_ ||
            director->getScaleY() != scaleY_ || !designSet_) {
            setDesignResolution(design.width, design.height, director->getScaleX(), director->getScaleY());
        }
    }
    // Emptying both stacks keeps a push without its pop in one frame from reaching into the next.
    targets_.clear();
    scissors_.clear();
    stats_ = {};
    submitted_ = 0;
    alphaTest_ = -1;
    stencilDepth_ = 0;
    stencilRef_ = 0;
    applyTarget(frameTarget_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the scissor test and the colour and stencil masks, so these are reset before
    // it; otherwise a leftover setting would leave part of the frame uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
    glClearStencil(0);
    // The viewport does not limit a clear, so borders around the centred design area get the clear
    // colour too.
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Stores the address, not a copy: the command must stay alive and unchanged until the queue is
// drawn or discarded. The order number is used up even when the command is then rejected as empty,
// so numbers in the queue can have gaps.
void GLRenderer::submit(RenderCommand& command) {
    command.order = submitted_++;
    auto* gl = dynamic_cast<GLCommand*>(&command);
    if (!gl) return;  // a command of another renderer: nothing to draw here
    if (gl->kind == GLCommand::Kind::Triangles) {
        auto* t = static_cast<TrianglesCommand*>(gl);
        if (!t->vertexCount || !t->indexCount) return;
    } else if (!static_cast<CustomCommand*>(gl)->func) {
        return;
    }
    queue_.push_back(gl);
}

void GLRenderer::sortQueue(std::vector<GLCommand*>& queue) const {
    // Global z orders the queue; equal values keep the visit order.
    bool plain = std::all_of(queue.begin(), queue.end(), [](const GLCommand* c) { return c->globalZ == 0; });
    // With every z at 0 the queue is already in drawing order and the sort is skipped. Otherwise
    // the sort must be stable, since the comparison looks at z alone.
    if (!plain) {
        std::stable_sort(queue.begin(), queue.end(),
                         [](const GLCommand* a, const GLCommand* b) { return a->globalZ < b->globalZ; });
    }
}

namespace {
// The commands that drawing skips: no linked program, or more vertices than a batch takes.
bool drawable(const TrianglesCommand& command) {
    return command.program && command.program->isLinked() && command.vertexCount <= BatchPlanner::kMaxVertices;
}
}  // namespace

void GLRenderer::render() {
    sortQueue(queue_);
    // A custom command may queue more work; that is drawn after the current items.
    std::vector<GLCommand*> items;
    while (!queue_.empty()) {
        items.clear();
        // Swapping leaves queue_ empty for submissions made by custom commands, so they cannot
        // invalidate the iteration over items; the outer loop picks them up in another pass.
        items.swap(queue_);
        for (GLCommand* item : items) {
            ++stats_.commands;
            if (item->kind == GLCommand::Kind::Triangles) {
                drawTriangles(*static_cast<TrianglesCommand*>(item));
            } else {
                // Triangles gathered so far come earlier in the order, so they must reach GL
                // before the custom function draws or changes state.
                flush();
                static_cast<CustomCommand*>(item)->func(*this);
            }
        }
        flush();
    }
    items.clear();
    queue_.swap(items);  // keeps the capacity for the next frame
}

// Sorts a copy and batches with a local planner, so queue_ and planner_ are untouched. Two
// triangle commands of one material with a custom command between them count as 3 commands and 2
// draw calls, because the custom command closes the first batch.
RenderStats GLRenderer::planQueue() const {
    std::vector<GLCommand*> queue = queue_;
    sortQueue(queue);
    RenderStats stats;
    BatchPlanner planner;
    auto count = [&] {
        for (const BatchPlanner::Batch& batch : planner.batches()) {
            ++stats.drawCalls;
            stats.vertices += static_cast<int>(batch.vertices);
        }
        planner.clear();
    };
    for (const GLCommand* item : queue) {
        ++stats.commands;
        if (item->kind == GLCommand::Kind::Triangles) {
            const auto& t = *static_cast<const TrianglesCommand*>(item);
            if (drawable(t)) planner.add(t);
        } else {
            count();
        }
    }
    count();
    return stats;
}

void GLRenderer::drawTriangles(const TrianglesCommand& command) {
    if (command.vertexCount > BatchPlanner::kMaxVertices) {
        QV_LOGW("GLRenderer: %u vertices in one command are too many; skipped", command.vertexCount);
        return;
    }
    // Only gathers: no GL call happens until flush(), so the vertex and index arrays behind the
    // command must remain valid until then.
    if (drawable(command)) planner_.add(command);  // an unlinked program's error was logged at link
}

void GLRenderer::flush() {
    for (const BatchPlanner::Batch& batch : planner_.batches()) drawBatch(batch);
    planner_.clear();
}

void GLRenderer::drawBatch(const BatchPlanner::Batch& batch) {
    batchVertices_.clear();
    batchIndices_.clear();
    planner_.forEachCommand(batch, [this](const TrianglesCommand& command) {
        // Indices count from each command's own first vertex and are shifted to its place in the
        // batch: after a command of 4 vertices, index 2 of the next becomes 6. The 16-bit sum
        // relies on the planner's vertex limit.
        uint16_t base = static_cast<uint16_t>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), command.vertices, command.vertices + command.vertexCount);
        for (uint32_t i = 0; i < command.indexCount; ++i) {
            uint16_t index = command.indices[i];
            if (index >= command.vertexCount) index = 0;  // a bad index never reads past the command's vertices
            batchIndices_.push_back(static_cast<uint16_t>(base + index));
        }
    });
    // One command stands for the whole batch: its texture, blend, model-view matrix and program
    // state apply to all the vertices gathered above.
    const TrianglesCommand& m = *batch.material;
    GLProgram* program = batch.program;
    const GLProgramState* state = m.state;
    // The threshold is read at draw time. If the cache has no alpha-test program the command's own
    // program draws; after a switch the state is dropped, since it belongs to the replaced
    // program.
    if (alphaTest_ >= 0 && m.texture) {
        if (GLProgram* test =
                GLProgramCache::getInstance().getProgram(GLProgramCache::kPositionTextureColorAlphaTestNoMVP)) {
            program = test;
            state = nullptr;
        }
    }
    // glUniform calls write to the program in use, so this must precede the uniform updates below.
    program->use();
    program->setBuiltinUniforms(projection_, toMatrix(m.modelView));
    if (program != batch.program) {
        int location = program->uniformLocation("u_alphaValue");
        if (location >= 0) glUniform1f(location, alphaTest_);
    }
    if (state) state->apply();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m.texture);
    if (m.blend == BlendFunc::disable()) {
        glDisable(GL_BLEND);
    } else if (m.blend == BlendFunc::alphaNonPremultiplied()) {
        // Colours blend as asked; coverage adds up as "over" (an opaque frame stays opaque and a
        // render texture keeps the alpha of what was drawn, not its square).
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(m.blend.src, m.blend.dst);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchVertices_.size() * sizeof(Vertex)),
                 batchVertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchIndices_.size() * sizeof(uint16_t)),
                 batchIndices_.data(), GL_STREAM_DRAW);
    // Attribute setup is repeated for each batch, as custom commands may have changed it in
    // between. With a buffer bound, the pointer arguments are byte offsets into Vertex; the byte
    // colours are normalized, so 255 reaches the shader as 1.0.
    glEnableVertexAttribArray(GLProgram::kPosition);
    glEnableVertexAttribArray(GLProgram::kColor);
    glEnableVertexAttribArray(GLProgram::kTexCoord);
    glEnableVertexAttribArray(GLProgram::kWash);
    glVertexAttribPointer(GLProgram::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(GLProgram::kWash, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, wash)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    stats_.vertices += static_cast<int>(batchVertices_.size());
}

// Shows only what has already been drawn: queued commands and gathered batches are not flushed.
// Afterwards a pushed target is bound again, so drawing into it can go on.
Image GLRenderer::readFrame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget_.framebuffer);
    std::vector<uint8_t> pixels = readFramebufferRGBA(0, 0, frameTarget_.width, frameTarget_.height);
    if (!targets_.empty()) glBindFramebuffer(GL_FRAMEBUFFER, targets_.back().framebuffer);
    return Image(frameTarget_.width, frameTarget_.height, std::move(pixels));
}

void GLRenderer::pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, const Matrix4& projection) {
    flush();
    int w = std::max(1, pixelWidth), h = std::max(1, pixelHeight);
    Target target{framebuffer, w, h, projection, 0, 0, w, h};
    targets_.push_back(target);
    applyTarget(target);
}

void GLRenderer::popTarget() {
    flush();
    // A pop without a push still draws the pending batches but leaves the target alone.
    if (targets_.empty()) return;
    targets_.pop_back();
    applyTarget(targets_.empty() ? frameTarget_ : targets_.back());
}

void GLRenderer::pushScissor(const Rect& world) {
    flush();
    const Target& t = targets_.empty() ? frameTarget_ : targets_.back();
    // World design units to target pixels through the current projection and viewport.
    float x0, y0, x1, y1;
    // With a 960-unit wide design and a viewport 1920 pixels wide starting at x 64, x 480 projects
    // to 0 and lands on pixel 64 + 0.5 * 1920 = 1024.
    projection_.transformPoint(world.getMinX(), world.getMinY(), x0, y0);
    projection_.transformPoint(world.getMaxX(), world.getMaxY(), x1, y1);
    auto toPixelX = [&](float ndc) { return t.viewportX + (ndc + 1) * 0.5f * static_cast<float>(t.viewportW); };
    auto toPixelY = [&](float ndc) { return t.viewportY + (ndc + 1) * 0.5f * static_cast<float>(t.viewportH); };
    // Min and max cope with a projection that flips an axis; rounding outwards keeps partly
    // covered edge pixels inside.
    float px0 = std::floor(std::min(toPixelX(x0), toPixelX(x1))), px1 = std::ceil(std::max(toPixelX(x0), toPixelX(x1)));
    float py0 = std::floor(std::min(toPixelY(y0), toPixelY(y1))), py1 = std::ceil(std::max(toPixelY(y0), toPixelY(y1)));
    Rect r(px0, py0, px1 - px0, py1 - py0);
    if (!scissors_.empty()) {
        const Rect& outer = scissors_.back();
        float ix0 = std::max(r.getMinX(), outer.getMinX()), iy0 = std::max(r.getMinY(), outer.getMinY());
        float ix1 = std::min(r.getMaxX(), outer.getMaxX()), iy1 = std::min(r.getMaxY(), outer.getMaxY());
        // Rectangles that do not meet would give a negative size, which glScissor rejects:
        // 150..200 inside 0..100 yields 100 - 150 = -50, clamped to 0, and nothing is drawn.
        r = Rect(ix0, iy0, std::max(0.0f, ix1 - ix0), std::max(0.0f, iy1 - iy0));
    }
    scissors_.push_back(r);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(r.getMinX()), static_cast<GLint>(r.getMinY()), static_cast<GLsizei>(r.size.width),
              static_cast<GLsizei>(r.size.height));
}

void GLRenderer::popScissor() {
    flush();
    if (scissors_.empty()) return;
    scissors_.pop_back();
    if (scissors_.empty()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        // Each stored rectangle is already cut to its enclosing ones, so the top entry can be set
        // as it is.
        const Rect& r = scissors_.back();
        glScissor(static_cast<GLint>(r.getMinX()), static_cast<GLint>(r.getMinY()), static_cast<GLsizei>(r.size.width),
                  static_cast<GLsizei>(r.size.height));
    }
}

// Created on first use and kept by white_, so callers borrow the pointer. The 16 bytes are 2 x 2
// pixels of 4 channels.
Texture2D* GLRenderer::whiteTexture() {
    if (!white_) {
        white_ = makeRef<Texture2D>();
        const std::vector<uint8_t> pixels(16, 255);
        white_->initWithData(pixels.data(), 2, 2);
    }
    return white_.get();
}

GLProgram* GLRenderer::stockProgram(Renderer& renderer, const char* name) {
    if (!dynamic_cast<GLRenderer*>(&renderer)) return nullptr;
    return GLProgramCache::getInstance().getProgram(name);
}

// Flushes first because drawBatch() reads the threshold when drawing. Values outside 0 up to but
// not including 1, NaN too, are stored as -1, meaning off.
void GLRenderer::setAlphaTest(float threshold) {
    flush();
    alphaTest_ = threshold >= 0 && threshold < 1 ? threshold : -1;
}

}  // namespace engine

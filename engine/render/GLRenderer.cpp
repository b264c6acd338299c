#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"

namespace engine {

namespace {
constexpr size_t kMaxBatchVertices = 65535;
}

GLRenderer::GLRenderer() {
  setDesignSize(1, 1);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  batchVertices_.reserve(4096);
  batchIndices_.reserve(6144);
}

GLRenderer::~GLRenderer() {
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void GLRenderer::setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight) {
  frameTarget_.framebuffer = framebuffer;
  frameTarget_.width = std::max(1, pixelWidth);
  frameTarget_.height = std::max(1, pixelHeight);
}

void GLRenderer::setDesignSize(float width, float height) {
  designWidth_ = width > 0 ? width : 1;
  designHeight_ = height > 0 ? height : 1;
  frameTarget_.projection = Matrix4::orthographic(0, designWidth_, 0, designHeight_, -1024, 1024);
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
  glViewport(0, 0, target.width, target.height);
  projection_ = target.projection;
}

void GLRenderer::beginFrame() {
  queue_.clear();
  targets_.clear();
  stats_ = {};
  alphaTest_ = -1;
  applyTarget(frameTarget_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLRenderer::addCommand(TrianglesCommand* command) {
  if (command && command->vertexCount && command->indexCount) queue_.push_back({command->globalZ, command, nullptr});
}

void GLRenderer::addCommand(CustomCommand* command) {
  if (command && command->func) queue_.push_back({command->globalZ, nullptr, command});
}

void GLRenderer::render() {
  // Global z orders the queue; equal values keep the visit order.
  bool ordered = std::all_of(queue_.begin(), queue_.end(), [](const QueueItem& i) { return i.globalZ == 0; });
  if (!ordered) {
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const QueueItem& a, const QueueItem& b) { return a.globalZ < b.globalZ; });
  }
  // A custom command may queue more work; that is drawn after the current items.
  std::vector<QueueItem> items;
  while (!queue_.empty()) {
    items.clear();
    items.swap(queue_);
    for (const QueueItem& item : items) {
      ++stats_.commands;
      if (item.triangles) {
        drawTriangles(*item.triangles);
      } else {
        flush();
        item.custom->func(*this);
      }
    }
    flush();
  }
  items.clear();
  queue_.swap(items);  // keeps the capacity for the next frame
}

void GLRenderer::drawTriangles(const TrianglesCommand& command) {
  if (!command.program || !command.program->isLinked()) return;  // its error was logged at link
  if (command.vertexCount > kMaxBatchVertices) {
    QV_LOGW("GLRenderer: %u vertices in one command are too many; skipped", command.vertexCount);
    return;
  }
  if (batchMaterial_ && (!batchMaterial_->sameMaterial(command) ||
                         batchVertices_.size() + command.vertexCount > kMaxBatchVertices)) {
    flush();
  }
  if (!batchMaterial_) batchMaterial_ = &command;
  uint16_t base = static_cast<uint16_t>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), command.vertices, command.vertices + command.vertexCount);
  for (uint32_t i = 0; i < command.indexCount; ++i) {
    uint16_t index = command.indices[i];
    if (index >= command.vertexCount) index = 0;  // a bad index never reads past the command's vertices
    batchIndices_.push_back(static_cast<uint16_t>(base + index));
  }
}

void GLRenderer::flush() {
  if (!batchMaterial_) return;
  const TrianglesCommand& m = *batchMaterial_;
  GLProgram* program = m.program;
  const GLProgramState* state = m.state;
  if (alphaTest_ >= 0 && m.texture) {
    if (GLProgram* test = GLProgramCache::getInstance().getProgram(GLProgramCache::kPositionTextureColorAlphaTestNoMVP)) {
      program = test;
      state = nullptr;
    }
  }
  program->use();
  program->setBuiltinUniforms(projection_, m.modelView);
  if (program != m.program) {
    int location = program->uniformLocation("u_alphaValue");
    if (location >= 0) glUniform1f(location, alphaTest_);
  }
  if (state) state->apply();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m.texture);
  if (m.blend == BlendFunc::disable()) {
    glDisable(GL_BLEND);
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
  glEnableVertexAttribArray(GLProgram::kPosition);
  glEnableVertexAttribArray(GLProgram::kColor);
  glEnableVertexAttribArray(GLProgram::kTexCoord);
  glVertexAttribPointer(GLProgram::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices_.size()), GL_UNSIGNED_SHORT, nullptr);
  ++stats_.drawCalls;
  stats_.vertices += static_cast<int>(batchVertices_.size());
  batchVertices_.clear();
  batchIndices_.clear();
  batchMaterial_ = nullptr;
}

void GLRenderer::pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, const Matrix4& projection) {
  flush();
  Target target{framebuffer, std::max(1, pixelWidth), std::max(1, pixelHeight), projection};
  targets_.push_back(target);
  applyTarget(target);
}

void GLRenderer::popTarget() {
  flush();
  if (targets_.empty()) return;
  targets_.pop_back();
  applyTarget(targets_.empty() ? frameTarget_ : targets_.back());
}

void GLRenderer::setAlphaTest(float threshold) {
  flush();
  alphaTest_ = threshold >= 0 && threshold < 1 ? threshold : -1;
}

}  // namespace engine

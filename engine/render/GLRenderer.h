#pragma once
// The OpenGL ES 2.0 renderer: a queue of commands filled during the visit, drawn in order with
// consecutive triangles of one material batched into a single draw call.

#include <cstdint>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderCommands.h"

namespace engine {

class GLProgram;

struct RenderStats {
  int drawCalls = 0;
  int vertices = 0;
  int commands = 0;
};

class GLRenderer {
 public:
  GLRenderer();
  ~GLRenderer();
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // The frame's target (framebuffer object, pixel size) and the design size it shows.
  void setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight);
  void setDesignSize(float width, float height);
  void setClearColor(float r, float g, float b, float a);

  // Binds the target, clears colour and stencil and empties the queue; stats restart.
  void beginFrame();
  void addCommand(TrianglesCommand* command);
  void addCommand(CustomCommand* command);
  // Draws and empties the queue now (also usable mid-frame).
  void render();
  void endFrame() { render(); }
  const RenderStats& stats() const { return stats_; }

  // For custom commands: the projection in force and a stack of render targets.
  const Matrix4& projection() const { return projection_; }
  void pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, const Matrix4& projection);
  void popTarget();
  // While set (0 <= threshold < 1), textured triangles draw with the alpha-test program instead of
  // their own; negative turns it off. Used when a stencil is written with an alpha threshold.
  void setAlphaTest(float threshold);
  float alphaTest() const { return alphaTest_; }
  // Ends the pending batch (custom GL work must not interleave with it).
  void flush();

 private:
  struct QueueItem {
    float globalZ;
    TrianglesCommand* triangles;
    CustomCommand* custom;
  };
  struct Target {
    unsigned framebuffer;
    int width;
    int height;
    Matrix4 projection;
  };
  void drawTriangles(const TrianglesCommand& command);
  void applyTarget(const Target& target);

  std::vector<QueueItem> queue_;
  std::vector<Target> targets_;
  Target frameTarget_{0, 1, 1, Matrix4::identity()};
  Matrix4 projection_;
  float designWidth_ = 1, designHeight_ = 1;
  float clear_[4] = {0, 0, 0, 1};
  float alphaTest_ = -1;

  // The batch being gathered.
  const TrianglesCommand* batchMaterial_ = nullptr;
  std::vector<Vertex> batchVertices_;
  std::vector<uint16_t> batchIndices_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  RenderStats stats_;
};

}  // namespace engine

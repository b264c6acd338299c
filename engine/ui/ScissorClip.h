#pragma once
// Clips what a node draws between begin() and end() to a rectangle of the world. On the GL
// renderer this is a scissor; other renderers take the two commands and ignore them.

#include "engine/base/Rect.h"
#include "engine/render/RenderCommands.h"

namespace engine {

class ScissorClip {
 public:
  ScissorClip();
  ScissorClip(const ScissorClip&) = delete;
  ScissorClip& operator=(const ScissorClip&) = delete;

  // The commands live in this object: it must outlive the frame they are submitted in.
  void begin(Renderer& renderer, const Rect& worldRect, float globalZ);
  void end(Renderer& renderer, float globalZ);

  const Rect& lastRect() const { return rect_; }

 private:
  CustomCommand push_;
  CustomCommand pop_;
  Rect rect_;
};

}  // namespace engine

#pragma once
// The engine's own demo, run by the host while the game is not built: a scene with a few
// moving nodes and a menu button that a synthetic tap presses; it ends itself after a while.

#include "engine/core/Application.h"

namespace host {

class DemoApplication final : public engine::Application {
 public:
  // Seconds until the demo ends the application (negative: never).
  explicit DemoApplication(float lifetimeSeconds = 3.0f) : lifetime_(lifetimeSeconds) {}

  void onGLContextAttributes() override;
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;

  int buttonPresses() const { return presses_; }

 private:
  float lifetime_;
  int presses_ = 0;
};

}  // namespace host

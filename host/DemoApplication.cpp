/*
 * Builds a small scene that exercises actions, schedulers, a menu, touch input and audio without
 * any game code. Launch sets up the director, fills the scene and its timers, and only then runs
 * it; from there the timers drive everything: laps restart, a synthetic tap presses the button,
 * and an optional timer ends the application. The background and foreground handlers stop and
 * restart animation and sound as a pair.
 */
#include "DemoApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchTracker.h"

#include <cmath>

namespace host {
namespace {

// Moves its node once around a circle over the duration.
class Circle final : public engine::ActionInterval {
 public:
  // Centre and radius are stored before the duration is initialised, whose result goes back to the
  // helper as success or failure.
  static Circle* create(float duration, engine::Vec2 centre, float radius) {
    return engine::createAutoreleasedWith<Circle>([&](Circle& c) {
      c.centre_ = centre;
      c.radius_ = radius;
      return c.initWithDuration(duration);
    });
  }
  // The copy carries duration, centre and radius but not the target.
  Circle* clone() const override { return create(getDuration(), centre_, radius_); }
  void update(float progress) override {
    if (!getTarget()) return;
    // Progress 0 to 1 maps to a full turn in radians, starting right of the centre. With centre
    // (640, 360), radius 80 and progress 0.25 the angle is about 1.571, which puts the node at
    // (640, 440).
    const float angle = progress * 6.2831853f;
    getTarget()->setPosition(centre_.x + radius_ * std::cos(angle), centre_.y + radius_ * std::sin(angle));
  }

 private:
  engine::Vec2 centre_;
  float radius_ = 0.0f;
};

}  // namespace

void DemoApplication::onGLContextAttributes() {
  engine::GLContextAttributes attributes;  // 8/8/8/8, depth 24, stencil 8
  setGLContextAttributes(attributes);
}

bool DemoApplication::onLaunch() {
  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolutionSize(1280.0f, 720.0f, engine::ResolutionPolicy::NoBorder);
  director->setAnimationInterval(1.0 / 60.0);

  engine::Scene* scene = engine::Scene::create();
  for (int i = 0; i < 4; ++i) {
    engine::Node* dot = engine::Node::create();
    dot->setContentSize(engine::Size(32.0f, 32.0f));
    scene->addChild(dot, i);
    // Dot 0 takes 1 s at radius 80, dot 3 takes 2.5 s at radius 320, so the laps drift apart.
    const float seconds = 1.0f + 0.5f * static_cast<float>(i);
    const float radius = 80.0f * static_cast<float>(i + 1);
    // A new lap whenever the last one is over.
    dot->schedule(
        [dot, seconds, radius](float) {
          // Without this test each call would stack another circle on the one still running.
          if (dot->getNumberOfRunningActions() == 0) {
            dot->runAction(Circle::create(seconds, engine::Vec2(640.0f, 360.0f), radius));
          }
        },
        "circle");
  }

  engine::MenuItem* button = engine::MenuItem::create([this](engine::Ref*) {
    ++presses_;
    engine::AudioEngine::current().playEffect("sounds/ui/button_next.mp3");
    QV_LOGI("demo: the button was pressed by a synthetic tap");
  });
  button->setContentSize(engine::Size(200.0f, 80.0f));
  // The synthetic tap below aims at this same point, so move both together.
  button->setPosition(640.0f, 100.0f);
  engine::Menu* menu = engine::Menu::create({button});
  scene->addChild(menu, 10);

  scene->scheduleOnce(
      [](float) {
        engine::TouchTracker fingers;
        fingers.tap(engine::Vec2(640.0f, 100.0f));
      },
      0.5f, "tap");
  if (lifetime_ >= 0.0f) {
    // Scheduled on the scene like the tap; a lifetime below 0.5 s comes due before the tap does.
    scene->scheduleOnce([](float) { engine::Director::getInstance()->end(); }, lifetime_, "end");
  }
  director->runWithScene(scene);
  engine::AudioEngine::current().playBackgroundMusic("sounds/bgm_normal.mp3", true);
  return true;
}

void DemoApplication::onEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  engine::AudioEngine::current().pauseBackgroundMusic();
  engine::AudioEngine::current().pauseAllEffects();
}

void DemoApplication::onEnterForeground() {
  // Undoes the steps of onEnterBackground in the same order, so a pause added there needs its
  // counterpart here.
  engine::Director::getInstance()->startAnimation();
  engine::AudioEngine::current().resumeBackgroundMusic();
  engine::AudioEngine::current().resumeAllEffects();
}

}  // namespace host

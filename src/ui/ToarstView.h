#pragma once
// The toast: a short text on a small panel. The scene manager shows it over the current scene
// and runs its fade; for its first 0.5 s it swallows every touch on the screen.

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scale9Sprite;
}  // namespace engine
class LabelEx;

class ToarstView : public engine::Node {
public:
    static constexpr float TOUCH_BLOCK_SECONDS = 0.5f;
    static constexpr float WRAP_WIDTH = 500;

    static ToarstView* create(const std::string& text);
    explicit ToarstView(std::string text) : text_(std::move(text)) {}
    ~ToarstView() override;

    bool init() override;
    void onEnter() override;
    bool isTouchBlocking() const { return touchBlock_; }

private:
    bool initBackground();
    void initEvents();
    void layout();

    engine::Scale9Sprite* panel_ = nullptr;
    LabelEx* label_ = nullptr;
    std::string text_;
    bool touchBlock_ = true;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};

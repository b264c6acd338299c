#pragma once
// The page of the weekly sale: a banner that opens the shop on its crystal page.

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class LabelEx;

class EventWeeklySalePage : public engine::Node {
public:
    EventWeeklySalePage() = default;
    ~EventWeeklySalePage() override;

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::Sprite* getBanner() const { return banner_; }

private:
    engine::Sprite* banner_ = nullptr;
    LabelEx* label_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};

#pragma once
// A carousel of promotion posters in a 400 by 80 window: the weekly sale while a discount runs,
// then one poster per active game event. It pages every 3 s, swipes, shows the shown event's
// time left and opens the shop or the events on a tap. Events without a poster picture are left
// out.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
class ClippingNode;
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class LabelEx;

class GamePosterNode : public engine::Node {
public:
    static constexpr float PAGE_SECONDS = 3.0f;
    static constexpr float MOVE_SECONDS = 0.2f;
    static constexpr float SWIPE = 20.0f;

    GamePosterNode() = default;
    ~GamePosterNode() override;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void updateData();
    void layout();
    void movePoster(int from, int to);
    bool checkTimeValid(int index);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    int getCurrent() const { return current_; }
    int getPosterCount() const { return static_cast<int>(posters_.size()); }
    int getFixedCount() const { return fixedCount_; }
    bool isMoving() const { return moving_; }
    LabelEx* getTimerLabel() const { return timer_; }
    // The event shown on a page, or -1 for the weekly sale.
    int getPageEvent(int page) const;

private:
    void initEvents();
    void addPoster(engine::Sprite* poster, std::function<void()> action, int eventId);

    std::vector<engine::Sprite*> dots_;
    std::vector<engine::Sprite*> posters_;
    std::vector<std::function<void()>> actions_;
    std::vector<int> pageEvents_;
    engine::ClippingNode* window_ = nullptr;
    engine::Sprite* banner_ = nullptr;
    LabelEx* timer_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
    int current_ = 0;
    float elapsed_ = 0.0f;
    bool moving_ = false;
    int fixedCount_ = 0;
};

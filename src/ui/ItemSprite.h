#pragma once
// The icon of one material id: the picture, scale and rank frame by id range, the cube's
// animation, and the item information popup on a tap.

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class BrightenSprite;
class ItemBgSprite;
class SkeletonAnimationExt;

class ItemSprite : public engine::Node {
public:
    static constexpr float SIZE = 162;
    // A tap that moves further than this is a drag.
    static constexpr float TAP_SLOP = 10;

    ItemSprite() = default;
    ~ItemSprite() override;

    bool init() override;
    // Nothing when the id is the one shown, whatever the flag.
    void loadData(int itemId, bool withBackground);
    void enableTouch(bool enabled) { touchEnabled_ = enabled; }
    void setTouchSwallow(bool swallow);
    void onEnter() override;
    void onExit() override;

    BrightenSprite* getBrightenSprite() const { return icon_; }
    ItemBgSprite* getRankFrame() const { return rankFrame_; }
    SkeletonAnimationExt* getCubeSkeleton() const { return cube_; }
    int getItemId() const { return itemId_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // The animation of a cube id (3001 to 3008).
    static const char* cubeAnimation(int cubeId);

private:
    bool touchBegan(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void showIcon(const std::string& path, float scale);

    int itemId_ = -1;
    BrightenSprite* icon_ = nullptr;
    SkeletonAnimationExt* cube_ = nullptr;
    ItemBgSprite* rankFrame_ = nullptr;
    bool touchEnabled_ = true;
    bool swallow_ = false;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};

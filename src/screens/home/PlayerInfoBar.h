#pragma once
// The player's card at the top left of the home town: head icon, name, VIP level, honour medal,
// honour rank name and experience bar. A tap opens the VIP details, the honour table or the
// settings, by where it lands.

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace engine
class HeadSprite;
class LabelEx;
class MetalItem;
class ProgressCursorEffect;
class VipBadge;

class PlayerInfoBar : public engine::Node {
public:
    PlayerInfoBar() = default;
    ~PlayerInfoBar() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void updateData();
    void updateHeadSprite();
    void updateName();
    void updateHonor();
    void layout();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::Sprite* getBackground() const { return background_; }
    HeadSprite* getHead() const { return head_; }
    LabelEx* getNameLabel() const { return name_; }
    VipBadge* getVipBadge() const { return vip_; }
    engine::ProgressTimer* getExpBar() const { return bar_; }
    LabelEx* getExpText() const { return expText_; }
    LabelEx* getHonorName() const { return honorName_; }
    MetalItem* getMedal() const { return medal_; }
    ProgressCursorEffect* getCursor() const { return cursor_; }

private:
    void initEvents();

    engine::Sprite* background_ = nullptr;
    HeadSprite* head_ = nullptr;
    LabelEx* name_ = nullptr;
    VipBadge* vip_ = nullptr;
    engine::Sprite* barBg_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    ProgressCursorEffect* cursor_ = nullptr;
    LabelEx* expText_ = nullptr;
    LabelEx* honorName_ = nullptr;
    MetalItem* medal_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};

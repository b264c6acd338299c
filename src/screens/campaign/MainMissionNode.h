#pragma once
// The upper frame of the command centre: the main mission card under three difficulty tabs
// (NORMAL, HARD, NIGHTMARE) that choose what the whole screen shows. Tapping the card selects the
// main mission (seq id 0) for the map and the branch list.

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Sprite;
class Touch;
class Event;
}  // namespace engine
class MissionMainButton;
class TabCtrl;

class MainMissionNode : public engine::Node {
public:
    MainMissionNode() = default;
    ~MainMissionNode() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void layout();

    void initDifficult();
    bool verifyDifficult(int index);
    void initTouchEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onSelected();
    void onUnselected();
    void onMissionSelected();

    MissionMainButton* getMainButton() const { return mainButton_; }
    TabCtrl* getTabBar() const { return tabBar_; }

private:
    void onTabChanged();

    engine::Scale9Sprite* frame_ = nullptr;
    engine::Sprite* titleBar_ = nullptr;
    engine::Sprite* difficultBackground_ = nullptr;
    TabCtrl* tabBar_ = nullptr;
    MissionMainButton* mainButton_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touchListener_;
};

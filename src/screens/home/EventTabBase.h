#pragma once
// The tab of one event in the events scene's tab column: a frame, the event's icon and title,
// and for the events that end at a known time a countdown.

#include <cstdint>
#include <string>

#include "scenes/EventPages.h"

namespace engine {
class Sprite;
}
class LabelEx;

class EventTabBase : public EventTab {
public:
    static constexpr float WIDTH = 277;
    static constexpr float HEIGHT = 102;

    // Auto-released, or null.
    static EventTabBase* createTabBase(int eventId, const std::string& iconPath, const std::string& title,
                                       float iconScale);
    EventTabBase(int eventId, std::string iconPath, std::string title, float iconScale);
    ~EventTabBase() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    int getEventId() const override { return eventId_; }
    void setSelected(bool selected) override;
    bool isSelected() const { return selected_; }
    // The gift packs, the weekly sale and the weekly missions end at a known time.
    static bool hasCountdown(int eventId);

    engine::Sprite* getFrame() const { return frame_; }
    engine::Sprite* getIcon() const { return icon_; }
    LabelEx* getCountdown() const { return countdown_; }
    LabelEx* getTitle() const { return title_; }
    LabelEx* getSelectedTitle() const { return selectedTitle_; }

private:
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    LabelEx* countdown_ = nullptr;
    LabelEx* title_ = nullptr;
    LabelEx* selectedTitle_ = nullptr;
    std::string iconPath_;
    std::string titleText_;
    int64_t lastLeft_ = 0;
    int eventId_;
    float iconScale_;
    bool selected_ = false;
};

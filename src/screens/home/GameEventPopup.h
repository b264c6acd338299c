#pragma once
// The page of one event in a popup outside the events scene (the offers that pop up on entering
// the home and research scenes). Any delivered purchase closes it.

#include "ui/PopupBase.h"

namespace engine {
class Menu;
class Scale9Sprite;
}  // namespace engine
class HighlightButton;

class GameEventPopup : public PopupBase {
public:
    static constexpr float WIDTH = 972;
    static constexpr float HEIGHT = 675;

    // Auto-released, or null.
    static GameEventPopup* create(int eventId);
    explicit GameEventPopup(int eventId) : eventId_(eventId) {}
    ~GameEventPopup() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateData();
    void layout();

    int getEventId() const { return eventId_; }
    engine::Node* getPage() const { return page_; }
    HighlightButton* getCloseButton() const { return closeButton_; }

private:
    HighlightButton* closeButton_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
    engine::Node* page_ = nullptr;
    int eventId_;
};

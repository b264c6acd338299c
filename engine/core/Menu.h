#pragma once
// A node that routes one finger at a time to its MenuItem children: the item under the finger
// is selected while the finger stays on it and activated when the finger is lifted on it.
// Hidden or disabled items, and every item while the menu or one of its ancestors is hidden,
// take no touches. The menu swallows the touches it takes; a touch that hits no item passes on.
//
// A new menu stands at (0, 0) with a zero size and its anchor at the bottom-left corner; items
// are placed by their own positions in the menu's space.

#include "engine/core/MenuItem.h"

#include <memory>
#include <vector>

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Node {
public:
    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool initWithItems(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The item that holds the finger now, or null.
    MenuItem* getSelectedItem() const { return selected_.get(); }
    // The topmost item whose touch area holds the world point, or null.
    MenuItem* itemAt(const Vec2& worldPoint) const;

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    bool shownWithAncestors() const;
    void dropSelection();

    std::shared_ptr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selected_;
    int trackedTouch_ = -1;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine

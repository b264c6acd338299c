#pragma once
// What the events scene asks of the event tabs and pages, which the home screens build above the
// scenes and register at start-up.

#include <cstddef>

#include "engine/ui/TableViewCell.h"

namespace engine {
class Node;
class TableView;
}  // namespace engine
class EventScene;

// A tab of the events scene's tab column: a table cell that knows its event.
class EventTab : public engine::TableViewCell {
public:
    virtual int getEventId() const = 0;
    // Switches between the selected and the unselected look.
    virtual void setSelected(bool selected) = 0;
};

class EventPages {
public:
    virtual ~EventPages() = default;
    // The open events scene, or null when it closes.
    virtual void setEventScene(EventScene* scene) = 0;
    // Appends one tab per active event and reloads the view.
    virtual void initList(engine::TableView* view) = 0;
    virtual std::size_t getTabCount() const = 0;
    // Null past the end.
    virtual EventTab* getTab(unsigned index) const = 0;
    // The page made for the event, or null.
    virtual engine::Node* getPage(int eventId) const = 0;
    // The page of the tab at the index, made on first selection; null when there is none.
    virtual engine::Node* onSelected(unsigned index) = 0;
    // Forgets every tab and page.
    virtual void clearList() = 0;
    // The width the screen's notch takes at the left edge (0 without a notch).
    virtual float getNotchInset() const = 0;
};

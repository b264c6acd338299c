#pragma once
// A drop-down selector: a button showing the current entry with an arrow at its right, and
// below it a list of entries in a table view that opens and closes when the button is tapped.
// A derived class supplies the entries (as the table's data source), draws the current entry on
// the button and handles taps on entries (tableCellTouched, then setCurIndex).
//
// Touches: one that begins on the button or in the open list is claimed (and swallowed); a tap
// that ends on the button toggles the list. A hidden combo box, or one under a hidden parent,
// takes no touches.

#include <memory>

#include "engine/core/Node.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

class ComboBox : public engine::Node, public engine::TableViewDelegate {
public:
    bool init() override;
    // Builds the button (the combo box's content size), the list background (the list size), the
    // arrow and the table view. The list is open when it returns. False when a picture is missing.
    virtual bool initUI(engine::TableViewDataSource* dataSource, const engine::Size& listSize);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    // The base closes the list if it is open; derived classes store and show the index, then call it.
    virtual void setCurIndex(int index);
    // Button centred, arrow 10 units inside the right edge, list hanging below the button.
    virtual void layout();

    bool isListOpen() const;
    // Opens a closed list, closes an open one.
    void toggleList();

    engine::TableView* getList() const { return list_; }
    engine::Scale9Sprite* getButtonBackground() const { return _buttonBg; }
    engine::Scale9Sprite* getListBackground() const { return _listBg; }
    engine::Sprite* getArrow() const { return arrow_; }
    int getCurIndex() const { return curIndex_; }

    void onEnter() override;
    void cleanup() override;

    ComboBox() = default;
    ~ComboBox() override;

protected:
    int curIndex_ = 0;

private:
    void registerTouches();
    bool onButton(const engine::Vec2& point) const;
    bool inList(const engine::Vec2& point) const;

    engine::TableView* list_ = nullptr;  // children, alive with the node
    engine::Scale9Sprite* _buttonBg = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Scale9Sprite* _listBg = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};

#pragma once
// The events screen: a column of event tabs on the left and the page of the selected event on
// its right. The tabs and pages come from the registered event pages; the scene owns the frames,
// the tab table, the selection and the viewed marks of the gift-pack offers.

#include "engine/ui/TableView.h"
#include "scenes/MenuScene.h"

namespace engine {
class Scale9Sprite;
}
class EventPages;

class EventScene : public MenuScene, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float TAB_FRAME_WIDTH = 254;
    static constexpr float TAB_TABLE_WIDTH = 277;

    // Not owned; null unregisters. Without pages the scene shows its frames only.
    static void setPages(EventPages* pages);
    static EventPages* getPages();

    EventScene();
    void onEnter() override;
    void onExit() override;

    void onTabSelected(unsigned index);
    void onTabViewed(unsigned index);
    void checkTabList();
    // After a tab was removed: the tab before the selected one (the first stays the first), or
    // the last tab when that lies past the end.
    void resetSelected();

    unsigned getSelectedIndex() const { return selected_; }
    engine::TableView* getTabTable() const { return tabTable_; }
    engine::Node* getPageHolder() const { return pageHolder_; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

protected:
    // The frames and the tab table, below the shell's background and top bar.
    bool initExtras() override;

private:
    bool initBackgrounds();
    bool initItems();
    void layout();

    engine::Scale9Sprite* tabFrame_ = nullptr;
    engine::Scale9Sprite* pageFrame_ = nullptr;
    engine::Node* pageHolder_ = nullptr;
    engine::TableView* tabTable_ = nullptr;
    unsigned selected_ = 0;
};

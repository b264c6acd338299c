/*
 * Declares a popup that serves as both the data source and the delegate of its own table view. The
 * table asks it for the number, size and content of the rows and reports touches back to it. The
 * index in selected_ links the list to the mail that the claim and delete methods work on. Widgets
 * are held as plain pointers that start null, so the getters return null until init has built
 * them.
 */
#pragma once
// The mailbox: the list of mails, the selected one with its goods, and the claims and deletions.
// Claims go through the mail manager, which grants, marks and saves in one step.

#include "engine/core/Node.h"
#include "engine/ui/TableView.h"
#include "ui/PopupBase.h"

namespace engine {
class Menu;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class LabelEx;
class MailInfoPanel;
class MailItemSaver;

class MailPopup : public PopupBase, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float WIDTH = 938;
    static constexpr float HEIGHT = 520;
    static constexpr float ROW_WIDTH = 356;
    static constexpr float ROW_HEIGHT = 90;

    MailPopup() = default;
    ~MailPopup() override;

    bool init() override;
    void reloadData();
    void selectItem(int index);
    void checkClaimStatus();
    void onClaim();
    void onClaimAll();
    void onDelete();
    void onDeleteAll();
    // Nothing to refresh beyond reloadData.
    void updateData() {}

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    // The delegate interface calls this on scrolling; the popup keeps no state that depends on the
    // scroll offset, so it ignores the call.
    void scrollViewDidScroll(engine::ScrollView* view) override { (void)view; }

    int getSelectedIndex() const { return selected_; }
    engine::TableView* getTable() const { return table_; }
    MailInfoPanel* getInfoPanel() const { return info_; }
    engine::Sprite* getSelectFrame() const { return selectFrame_; }
    LabelEx* getNoMailLabel() const { return noMail_; }
    HighlightButton* getClaimAllButton() const { return claimAll_; }
    HighlightButton* getDeleteAllButton() const { return deleteAll_; }
    HighlightButton* getClaimButton() const { return claim_; }
    HighlightButton* getDeleteButton() const { return delete_; }

private:
    // The init steps return bool so that init can stop when a widget could not be created.
    bool initBackground();
    bool initButtons();
    bool initItems();
    void layout();
    // The selected mail, or null.
    MailItemSaver* selectedMail() const;
    void onTestAdd();

    // These pointers do not own their nodes: the class holds no reference count through them, so
    // they must not be used once the nodes are gone.
    engine::Scale9Sprite* frame_ = nullptr;
    engine::Scale9Sprite* listPanel_ = nullptr;
    engine::Scale9Sprite* readPanel_ = nullptr;
    LabelEx* title_ = nullptr;
    LabelEx* noMail_ = nullptr;
    engine::TableView* table_ = nullptr;
    engine::Sprite* selectFrame_ = nullptr;
    MailInfoPanel* info_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* claimAll_ = nullptr;
    HighlightButton* deleteAll_ = nullptr;
    HighlightButton* claim_ = nullptr;
    HighlightButton* delete_ = nullptr;
    HighlightButton* close_ = nullptr;
    engine::Node* testItem_ = nullptr;
    // Row indices start at 0, so -1 can never match a row and stands for no selection.
    int selected_ = -1;
};

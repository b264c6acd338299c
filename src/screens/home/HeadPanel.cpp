/*
 * Fills a table with one HeadItem per icon id and keeps track of which one is selected. init
 * builds the cells once and holds them in cells_, and the data source methods hand those same
 * cells to the table by index. A tap moves the selection in memory only; HeadPopup reads it
 * through getSelectedIconId when the player confirms.
 */
#include "screens/home/HeadPanel.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/TutorialSaver.h"
#include "managers/HeadIconMgr.h"
#include "managers/ManagerDocs.h"
#include "screens/home/HeadItem.h"
#include "ui/RedDotMgr.h"

using namespace engine;

HeadPanel::~HeadPanel() {
    // The table gets no chance to call back into a half-destroyed panel, because both of its
    // pointers to this are cleared first.
    if (table_ != nullptr) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
    // Icons marked as viewed are written once here instead of on each tap; marked_ stays false if
    // no new icon was touched.
    if (marked_) GameDataMgr::getInst(0)->save();
}

bool HeadPanel::init() {
    if (!Node::init()) return false;
    setContentSize(Size(434, 400));
    table_ = TableView::create(this, Size(430, 396));
    if (table_ == nullptr) return false;
    table_->setDelegate(this);
    table_->setDirection(ScrollDirection::Vertical);
    table_->setCellsPerRow(COLUMNS);
    table_->setBorder(Vec2(22, 5));
    table_->setCellMargin(Vec2(24, 8));
    table_->setVerticalFillOrder(TableFillOrder::TopDown);
    table_->setName("head_icons");
    addChild(table_);

    std::vector<int> ids = HeadIconMgr::getInst()->getExtensionHeadIcons();
    for (int id = 1; id <= STANDARD_ICONS; ++id) ids.push_back(id);
    for (int id : ids) {
        HeadItem* cell = createAutoreleased<HeadItem>();
        // A cell that can't be made is skipped, so an index in cells_ need not match one in ids.
        // Later code therefore compares getIconId.
        if (cell == nullptr) continue;
        cell->loadData(id);
        cells_.emplace_back(cell);
    }
    // Must follow the loop, since the table asks for its count and cells through cells_.
    table_->reloadData();

    const int saved = saverOf<AccountSaver>()->getAnonymousIcon();
    int standardOne = -1;
    for (size_t j = 0; j < cells_.size(); ++j) {
        const int id = cells_[j]->getIconId();
        if (id == saved) selected_ = static_cast<int>(j);
        if (id == 1) standardOne = static_cast<int>(j);
        RedDotMgr::getInstance()->addHeadIconItemDot(cells_[j].get(), id, 0, 0);
    }
    // A saved icon that no cell shows (a skin no longer owned, an unknown id) selects icon 1.
    if (selected_ < 0) selected_ = standardOne;
    if (selected_ >= 0) cells_[selected_]->selected();
    layout();
    return true;
}

void HeadPanel::layout() {
    if (table_ != nullptr) LayoutUtil::layoutParentCenter(table_);
}

int HeadPanel::numberOfCellsInTableView(TableView*) { return static_cast<int>(cells_.size()); }

TableViewCell* HeadPanel::tableCellAtIndex(TableView*, int index) {
    // An index outside cells_ yields null rather than an out-of-range read.
    if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
    return cells_[index].get();
}

Size HeadPanel::tableCellSizeForIndex(TableView*, int index) {
    if (index < 0 || index >= static_cast<int>(cells_.size())) return Size();
    return cells_[index]->getContentSize();
}

int HeadPanel::getSelectedIconId() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(cells_.size())) return -1;
    return cells_[selected_]->getIconId();
}

void HeadPanel::tableCellTouched(TableView*, TableViewCell* cell) {
    int index = -1;
    for (size_t j = 0; j < cells_.size(); ++j) {
        if (cells_[j].get() == cell) index = static_cast<int>(j);
    }
    // A cell that isn't in cells_, or the one already selected, changes nothing.
    if (index < 0 || index == selected_) return;
    if (selected_ >= 0) cells_[selected_]->unselected();
    selected_ = index;
    cells_[selected_]->selected();
    const int id = cells_[selected_]->getIconId();
    // Only ids above 100 have a viewed mark: icon 7 stops here, while 101 is recorded on its first
    // tap and its red dot is checked again.
    if (id <= 100) return;
    TutorialSaver* tutorials = saverOf<TutorialSaver>();
    if (tutorials->isHeadiconViewed(id)) return;
    tutorials->headiconViewd(id);
    marked_ = true;
    RedDotMgr::getInstance()->checkHeadIcon();
}

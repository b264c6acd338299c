/*
 * Shows a list of items as a grid of cells and runs a callback once on dismissal. loadData
 * rebuilds the cells and derives the popup size from their number, then layout places them; onOK
 * and onClose both go through runCallbackOnClose before the base class closes the popup.
 */
#include "ui/RewardPopup.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "config/TextDefine.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/StringManager.h"
#include "ui/CommonItem.h"

using namespace engine;

RewardPopup::~RewardPopup() = default;

void RewardPopup::loadData(const ItemAmounts& items, int titleTextId) {
    setTitle(StringManager::getInstance()->getString(titleTextId == 0 ? TextDefine::Rewards : titleTextId));
    for (auto& cell : cells_) cell->removeFromParent();
    cells_.clear();
    for (const ItemAmount& item : items) {
        RefPtr<CommonItem> cell(new (std::nothrow) CommonItem());
        if (!cell) continue;
        cell->release();  // the RefPtr holds the one reference
        // A cell that fails to initialise is skipped, so the grid is sized by the cells built and
        // not by the item count.
        if (!cell->init()) continue;
        infoBg_->addChild(cell.get());
        cell->setScale(CELL_SCALE);
        cell->loadData(item.first, item.second, -1);
        cells_.push_back(cell);
    }
    if (!cells_.empty()) {
        // The border between the frame and the inner panel, added to the grid so that the panel
        // has room for all the cells.
        const Size margin(background_->getContentSize().width - infoBg_->getContentSize().width,
                          background_->getContentSize().height - infoBg_->getContentSize().height);
        const Size cell = cells_.front()->getBoundingBox().size;
        const int n = static_cast<int>(cells_.size());
        // Four columns is the least width, even for one item. 3 items give 4 columns and 1 row; 7
        // items give 5 columns and (7 - 1) / 5 + 1 = 2 rows.
        columns_ = n > 4 ? MAX_COLUMNS : 4;
        rows_ = (n - 1) / MAX_COLUMNS + 1;
        const Size grid(columns_ * cell.width + (columns_ - 1) * GAP + 40,
                        rows_ * cell.height + (rows_ - 1) * GAP + 40);
        setContentSize(Size(grid.width + margin.width, grid.height + margin.height));
    } else {
        rows_ = 0;
        columns_ = 0;
        setContentSize(background_->getContentSize());
    }
    layout();
}

void RewardPopup::layout() {
    CommonPopup::layout();
    if (cells_.empty()) return;
    const Size cell = cells_.front()->getBoundingBox().size;
    const int k = std::min(static_cast<int>(cells_.size()), MAX_COLUMNS);
    // Shifts the first cell left by half the row so that the row is centred. With 3 cells 60 wide,
    // the shift is 2 * 65 / 2 = 65.
    LayoutUtil::layoutParentTop(cells_.front().get(), -(k - 1) * (cell.width + GAP) / 2, -15);
    for (size_t i = 1; i < cells_.size(); ++i) {
        // Each cell hangs on one placed earlier: cell 5 goes under cell 0, and cell 6 to the right
        // of cell 5.
        if (i % MAX_COLUMNS != 0) {
            LayoutUtil::layoutRight(cells_[i].get(), cells_[i - 1].get(), GAP, 0);
        } else {
            LayoutUtil::layoutBottom(cells_[i].get(), cells_[i - MAX_COLUMNS].get(), 0, -GAP);
        }
    }
}

void RewardPopup::runCallbackOnClose() {
    if (!isArmed() || isClosing() || !callback_) return;
    // Emptied before the call, so a callback that closes the popup again cannot run twice. The
    // explicit nullptr is needed because a moved-from std::function has no guaranteed state.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    callback(this);
}

void RewardPopup::onOK() {
    // Keeps the popup alive until the base handler returns, in case the callback drops the last
    // other reference.
    RefPtr<RewardPopup> keep(this);
    runCallbackOnClose();
    CommonPopup::onOK();
}

void RewardPopup::onClose() {
    RefPtr<RewardPopup> keep(this);
    runCallbackOnClose();
    CommonPopup::onClose();
}

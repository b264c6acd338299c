/*
 * Fills a popup with tiles for the purchase offers and arranges them in a grid. init creates the
 * tiles in config order, sorts them by type and then calls layout, which turns an index in items_
 * into a column and a row.
 */
#include "screens/progression/RechargePopup.h"

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "config/ShopPurchaseConfig.h"
#include "config/TextDefine.h"
#include "engine/render/Scale9Sprite.h"
#include "screens/progression/RechargeItem.h"

using namespace engine;

namespace {
constexpr int PER_ROW = 4;
constexpr float GAP = 10;
constexpr float TOP = 52;
// Types 1 to 3 rank by their own number and the others as 0, so the descending sort gives 3, 2, 1
// and then the rest.
int order(int type) { return type >= 1 && type <= 3 ? type : 0; }
}  // namespace

RechargePopup* RechargePopup::create() { return createAutoreleased<RechargePopup>(); }

RechargePopup::~RechargePopup() = default;

bool RechargePopup::init() {
    if (!CommonPopupNoTitle::init()) return false;
    setContentSize(Size(1034, 681));
    if (getCloseButton() != nullptr) getCloseButton()->setName("recharge_close");
    // The frame's title bar names what the tiles sell.
    if (LabelEx* title = LabelManager::createLabel(TextDefine::CRYSTALS, 2, 30, 0xFFFFFF, false)) {
        background_->addChild(title);
        LayoutUtil::layoutParentLeftTop(title, 24, -12);
    }
    for (const ShopPurchaseConfigItem* row : ShopPurchaseConfig::getConfig()->rows) {
        RechargeItem* item = RechargeItem::create(row);
        // A row without a tile is left out of items_, so the grid gets no gap.
        if (item == nullptr) continue;
        background_->addChild(item);
        items_.emplace_back(item);
    }
    // The stable sort keeps offers of equal rank in config order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return order(a->getType()) > order(b->getType()); });
    layout();
    return true;
}

void RechargePopup::layout() {
    const float top = background_->getContentSize().height - TOP;
    for (size_t i = 0; i < items_.size(); ++i) {
        RechargeItem* item = items_[i].get();
        const Size size = item->getContentSize();
        const int column = static_cast<int>(i % PER_ROW);
        const int row = static_cast<int>(i / PER_ROW);
        item->setAnchorPoint(Vec2(0, 1));
        // The anchor is the tile's top left corner. Index 5 is column 1, row 1: with tiles of 200
        // by 250 it stands at x = 10 + 210 = 220 and y = top - 260.
        item->setPosition(GAP + column * (size.width + GAP), top - row * (size.height + GAP));
    }
}

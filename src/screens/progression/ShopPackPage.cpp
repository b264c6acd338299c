/*
 * Fills a three-column grid with one cell for each gift pack the shop manager offers and keeps it
 * current while the page is shown. updateData fetches the rows, builds the cells and records new
 * packs as viewed. A number event only refreshes the existing cells, while an offer event
 * schedules a full rebuild. onEnter sets up the listeners and the per-frame refill, and onExit
 * takes both down.
 */
#include "screens/progression/ShopPackPage.h"

#include "base/CustomEventMgr.h"
#include "base/LayoutUtil.h"
#include "base/util/EventDef.h"
#include "config/items/ShopGiftpackConfigItem.h"
#include "document/GameDataMgr.h"
#include "document/GiftpackSaver.h"
#include "document/ShopSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ShopMgr.h"
#include "screens/progression/ShopPackItem.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {
const char* const REBUILD = "shop_pack_rebuild";
}

ShopPackPage* ShopPackPage::createWithSize(const Size& size) {
    return createAutoreleasedWith<ShopPackPage>([&size](ShopPackPage& page) { return page.init(size); });
}

bool ShopPackPage::init(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    // The grid is 10 narrower than the page and then pushed to its right edge, so a page 700 wide
    // gets a 690 grid with the spare 10 on the left.
    if (!initGrid("gift_grid", Size(size.width - 10, size.height), 3, Vec2(20, 30), Vec2(20, 20))) return false;
    LayoutUtil::layoutParentRight(table_);
    updateData();
    return true;
}

void ShopPackPage::updateData() {
    rows_ = ShopMgr::getInstance()->getGiftpackItems();
    std::vector<RefPtr<TableViewCell>> cells;
    bool viewed = false;
    for (const ShopGiftpackConfigItem* row : rows_) {
        if (ShopPackItem* item = ShopPackItem::create(row)) cells.emplace_back(item);
        if (!saverOf<ShopSaver>()->getGiftpack(row->getConfigId())->getViewed()) {
            saverOf<ShopSaver>()->createGiftpack(row->getConfigId())->setViewed(true);
            viewed = true;
        }
    }
    replaceCells(std::move(cells));
    table_->reloadData();
    // Checked once after the loop, so several new packs cost one save and a rebuild without new
    // ones costs none.
    if (viewed) {
        RedDotMgr::getInstance()->checkShop();
        GameDataMgr::getInst(0)->save();
    }
}

void ShopPackPage::updateItemsNum() {
    // The cast holds because updateData puts nothing but ShopPackItem cells into the grid.
    for (const auto& cell : cells_) static_cast<ShopPackItem*>(cell.get())->updateNum();
}

void ShopPackPage::onEnter() {
    ShopGridPage::onEnter();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    events->addEvent(
        EventDef::UI_giftpackNumChange, [this](EventCustom*) { updateItemsNum(); }, this);
    // Posted from inside a cell's purchase: rebuilt once that callback has returned.
    events->addEvent(
        EventDef::UI_giftpackChange,
        [this](EventCustom*) { scheduleOnce([this](float) { updateData(); }, 0, REBUILD); }, this);
    scheduleUpdate();
}

void ShopPackPage::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    unscheduleUpdate();
    // Drops a rebuild still waiting for its turn, so it cannot run after the page has left.
    unschedule(REBUILD);
    ShopGridPage::onExit();
}

void ShopPackPage::update(float) { ShopMgr::getInstance()->updateGiftpack(rows_); }

/*
 * Fills a three-column grid with a tile for each purchase row that yields one, sorted by offer
 * type. The tiles are created once in init(); later changes are handled by the tiles themselves.
 */
#include "screens/progression/ShopCrystalPage.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "config/ShopPurchaseConfig.h"
#include "screens/progression/ShopCrystalItem.h"

using namespace engine;

namespace {
// Forever card, month card, crystal packs, then any other type.
int order(int type) { return type >= 1 && type <= 3 ? type : 0; }
}  // namespace

ShopCrystalPage* ShopCrystalPage::createWithSize(const Size& size) {
    return createAutoreleasedWith<ShopCrystalPage>([&size](ShopCrystalPage& page) { return page.init(size); });
}

bool ShopCrystalPage::init(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    // The width covers three cells and the two gaps between them.
    if (!initGrid("crystal_grid", Size(3 * CELL_WIDTH + 2 * GAP, size.height), 3, Vec2(GAP, 10), Vec2(0, 30)))
        return false;
    // Holds a reference to each tile while the list is sorted and handed over.
    std::vector<RefPtr<ShopCrystalItem>> items;
    for (const ShopPurchaseConfigItem* row : ShopPurchaseConfig::getConfig()->rows)
        if (ShopCrystalItem* item = ShopCrystalItem::create(row)) items.emplace_back(item);
    // Offers of one type keep their table order.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return order(a->getType()) > order(b->getType()); });
    // Types 1, 3, 7, 2 in the table come out as 3, 2, 1, 7, since 7 gets sort key 0.
    std::vector<RefPtr<TableViewCell>> cells(items.begin(), items.end());
    replaceCells(std::move(cells));
    table_->reloadData();
    LayoutUtil::layoutParentCenter(table_);
    return true;
}

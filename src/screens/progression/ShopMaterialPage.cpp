/*
 * Fills a centred grid with one cell per row of the shop item config. All the work is done once in
 * init, and later purchases go through the cells' own popups.
 */
#include "screens/progression/ShopMaterialPage.h"

#include "base/LayoutUtil.h"
#include "config/ShopItemConfig.h"
#include "screens/progression/ShopCrystalPage.h"
#include "screens/progression/ShopMaterialItem.h"

using namespace engine;

ShopMaterialPage* ShopMaterialPage::createWithSize(const Size& size) {
    return createAutoreleasedWith<ShopMaterialPage>([&size](ShopMaterialPage& page) { return page.init(size); });
}

bool ShopMaterialPage::init(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    // Three cells and the two gaps between them: 3 * 350 + 2 * 20 = 1090.
    const float width = 3 * ShopCrystalPage::CELL_WIDTH + 2 * ShopCrystalPage::GAP;
    if (!initGrid("material_grid", Size(width, size.height), 3, Vec2(ShopCrystalPage::GAP, 10), Vec2(0, 30)))
        return false;
    std::vector<RefPtr<TableViewCell>> cells;
    for (const ShopItemConfigItem* row : ShopItemConfig::getConfig()->rows)
        if (ShopMaterialItem* item = ShopMaterialItem::create(row)) cells.emplace_back(item);
    // The table reads cells_ on reload, so the cells must be in place first.
    replaceCells(std::move(cells));
    table_->reloadData();
    LayoutUtil::layoutParentCenter(table_);
    return true;
}

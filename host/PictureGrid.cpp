/*
 * Shows a list of pictures as a scrolling grid of numbered, framed square cells. create() derives
 * the cell size from the view width and loads the table, which asks the grid for its cells through
 * the data source methods. fillCell() dresses new and reused cells alike. Once loaded, the table
 * also reports its scrolls, from which the grid keeps the greatest distance from the start.
 */
#include "PictureGrid.h"

#include <cmath>
#include <string>

#include "ShowcasePage.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace host {
namespace {
constexpr int kIconTag = 1;
constexpr int kFrameTag = 2;
constexpr int kNumberTag = 3;
constexpr float kMargin = 10.0f;
}  // namespace

PictureGrid* PictureGrid::create(ShowcasePage* owner, std::vector<std::string> pictures, const engine::Size& viewSize,
                                 int columns) {
    return engine::createAutoreleasedWith<PictureGrid>([&](PictureGrid& grid) {
        // Fewer than one column is refused here, before the column count is used as a divisor
        // below.
        if (!grid.init() || columns < 1) return false;
        grid.owner_ = owner;
        grid.pictures_ = std::move(pictures);
        // One margin goes on each side of every column, so n columns need n + 1 margins: a width
        // of 600 with 4 columns gives (600 - 50) / 4 = 137.5.
        const float side = (viewSize.width - kMargin * static_cast<float>(columns + 1)) / static_cast<float>(columns);
        grid.cellSize_ = engine::Size(side, side);
        engine::TableView* table = engine::TableView::create(&grid, viewSize);
        if (!table) return false;
        table->setDirection(engine::ScrollDirection::Vertical);
        table->setCellsPerRow(columns);
        table->setCellMargin(engine::Vec2(kMargin, kMargin));
        table->setBorder(engine::Vec2(kMargin, kMargin));
        grid.setContentSize(viewSize);
        grid.addChild(table);
        grid.table_ = table;
        table->reloadData();
        // Told of scrolls only from here on: the first load puts the grid at its start.
        grid.start_ = table->getContentOffset();
        table->setDelegate(&grid);
        return true;
    });
}

PictureGrid::~PictureGrid() {
    // The table holds plain pointers to this grid in both roles, so they are cleared before the
    // grid goes. table_ is still null when create() gave up early.
    if (table_) {
        table_->setDelegate(nullptr);
        table_->setDataSource(nullptr);
    }
}

engine::Size PictureGrid::cellSizeForTable(engine::TableView*) { return cellSize_; }

int PictureGrid::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(pictures_.size()); }

engine::TableViewCell* PictureGrid::tableCellAtIndex(engine::TableView* table, int idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    fillCell(cell, idx);
    return cell;
}

void PictureGrid::fillCell(engine::TableViewCell* cell, int idx) {
    ResourceManager* resources = ResourceManager::getInstance();
    const engine::Vec2 centre(cellSize_.width / 2.0f, cellSize_.height / 2.0f);
    // The frame is the same for every index, so a reused cell keeps it; the icon depends on the
    // index and is replaced each time.
    if (!cell->getChildByTag(kFrameTag)) {
        if (engine::Sprite* frame = resources->createSprite(owner_, TexturesConst::ITEM_BG_GOLD)) {
            frame->setScale(cellSize_.width / frame->getContentSize().width);
            frame->setPosition(centre);
            cell->addChild(frame, 0, kFrameTag);
        }
    }
    cell->removeChildByTag(kIconTag);
    const std::string& path = pictures_[static_cast<size_t>(idx)];
    if (engine::Sprite* icon = resources->createSprite(owner_, path)) {
        const float side = std::max(icon->getContentSize().width, icon->getContentSize().height);
        // The longer side fills 70% of the cell: in a cell of 137.5, an icon 100 x 200 gets scale
        // 96.25 / 200 = 0.48.
        icon->setScale(side > 0 ? cellSize_.width * 0.7f / side : 1.0f);
        icon->setPosition(centre);
        cell->addChild(icon, 1, kIconTag);
    } else {
        QV_LOGE("showcase: no picture %s", path.c_str());
    }
    // Numbers shown start at 1, while idx starts at 0.
    const std::string number = std::to_string(idx + 1);
    if (auto* label = dynamic_cast<LabelEx*>(cell->getChildByTag(kNumberTag))) {
        label->setString(number);
    } else if (LabelEx* created = LabelManager::createLabel(number, 0, 22, 0xFFFFFF, false)) {
        created->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        created->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        created->setPosition(cellSize_.width - 8.0f, 4.0f);
        cell->addChild(created, 2, kNumberTag);
    }
}

void PictureGrid::scrollViewDidScroll(engine::ScrollView* view) {
    const engine::Vec2 moved = view->getContentOffset() - start_;
    // This only grows: a scroll of 300 and back again leaves 300. The distance is a straight line,
    // so 30 across and 40 up count as 50.
    farthest_ = std::max(farthest_, std::sqrt(moved.x * moved.x + moved.y * moved.y));
}

}  // namespace host

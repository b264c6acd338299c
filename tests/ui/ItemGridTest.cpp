/*
 * Checks two item grids: a selectable one with a frame around the chosen cell, and a simple block
 * that centres its cells. The selectable grid is followed through a series of loads, with its
 * callback counted to show when the selection really changes. The block is checked by comparing
 * the edges of neighbouring cells, so the tests do not depend on a cell's actual size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/CommonItem.h"
#include "ui/ItemContainer.h"
#include "ui/ItemContainerSimple.h"

namespace {

using engine::RefPtr;
using engine::Size;
using ui_test::made;

class ItemGridTest : public ui_test::UiTest {
protected:
    test_support::DocumentFixture document;
};

// Whole columns of 162 are counted: 810 / 162 gives 5, 800 leaves the fifth incomplete and gives
// 4, and 100 or 0 is raised to 1.
TEST_F(ItemGridTest, ColumnsAreWhole162PointColumnsAndAtLeastOne) {
    RefPtr<ItemContainer> grid = made<ItemContainer>();
    EXPECT_EQ(grid->getColumns(), 5);
    for (auto [width, columns] : {std::pair{810.0f, 5}, {800.0f, 4}, {100.0f, 1}, {0.0f, 1}}) {
        grid->setContentSize(Size(width, 400));
        EXPECT_EQ(grid->getColumns(), columns) << width;
    }
}

TEST_F(ItemGridTest, TheFirstLoadSelectsTheFirstCellOnceAndLaterLoadsKeepTheSelection) {
    RefPtr<ItemContainer> grid = made<ItemContainer>();
    grid->setContentSize(Size(810, 400));
    int calls = 0;
    grid->setCallback([&calls](engine::Ref*) { ++calls; });
    // An empty load must not use up the automatic first selection, which the next load still
    // makes.
    grid->loadData({});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(grid->getSelectedIndex(), -1);

    grid->loadData({{1001, 1}, {1002, 2}, {1003, 3}});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(grid->getSelectedItemId(), 1001);
    EXPECT_TRUE(grid->getSelectSprite()->isVisible());
    grid->select(2);
    grid->loadData({{1001, 1}, {1002, 2}, {1003, 3}, {1010, 4}});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(grid->getSelectedItemId(), 1003);

    // Index 2 now lies past the end: the id reads 0 and the cell is null. This load and the
    // deselection below add one callback between them.
    grid->loadData({{1001, 1}});
    EXPECT_EQ(grid->getSelectedItemId(), 0);
    EXPECT_EQ(grid->getItem(2), nullptr);
    grid->select(-1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(grid->getSelectSprite()->isVisible());
}

TEST_F(ItemGridTest, AGridWithoutTheFrameSelectsNothingByItself) {
    RefPtr<ItemContainer> grid = made<ItemContainer>();
    grid->setSelectSpriteVisible(false);
    grid->loadData({{1001, 1}});
    EXPECT_EQ(grid->getSelectedIndex(), -1);
    grid->select(0);
    EXPECT_FALSE(grid->getSelectSprite()->isVisible());
}

TEST_F(ItemGridTest, ACentredBlockFlowsInRowsAroundTheNodesCentre) {
    RefPtr<ItemContainerSimple> block(new ItemContainerSimple());
    // The RefPtr holds its own reference, so the one from new is dropped here.
    block->release();
    block->init();
    block->setContentSize(Size(50, 50));  // no cell yet: the column count stays
    EXPECT_EQ(block->getColumns(), 1);
    block->loadData(ItemAmounts(5, {1001, 2}), ItemContainerSimple::CENTRED);
    const float cellWidth = block->getCells()[0]->getBoundingBox().size.width;
    // Three cells fit with 10 to spare, so five cells flow as three and two, and cell 3 starts the
    // second row under cell 0.
    block->setContentSize(Size(cellWidth * 3 + 10, 600));
    EXPECT_EQ(block->getColumns(), 3);
    const auto& cells = block->getCells();
    auto box = [&](int i) { return cells[static_cast<size_t>(i)]->getBoundingBox(); };
    EXPECT_FLOAT_EQ(box(3).getMinX(), box(0).getMinX());
    EXPECT_FLOAT_EQ(box(3).getMaxY(), box(0).getMinY());
    EXPECT_FLOAT_EQ(box(4).getMinX(), box(3).getMaxX());
    EXPECT_FLOAT_EQ((box(0).getMinX() + box(2).getMaxX()) / 2, block->getContentSize().width / 2);
    EXPECT_FLOAT_EQ((box(0).getMaxY() + box(3).getMinY()) / 2, block->getContentSize().height / 2);
}

}  // namespace

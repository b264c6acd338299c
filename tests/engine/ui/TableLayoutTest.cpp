/*
 * Runs layoutTableCells over a table of cases and compares the content size and the slot of each
 * cell. The function gets parameters, cell sizes and a view size and needs no scene, so the
 * expected numbers can be worked out by hand. Origins are bottom-left corners with y growing
 * upwards, which is why top-down rows have falling y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/TableLayout.h"

namespace {

using engine::layoutTableCells;
using engine::Rect;
using engine::Size;
using engine::TableFillOrder;
using engine::TableLayoutParams;
using engine::Vec2;

struct Case {
    const char* name;
    // Filled by position in the cases: horizontal or not, cells per row (per column when
    // horizontal), gaps in x and y, border in x and y, fill order.
    TableLayoutParams params;
    std::vector<Size> cells;
    Size view;
    // Never smaller than the view in these cases: two icon rows need 5 + 90 + 8 + 90 + 5 = 198,
    // but the content stays 396 high and the first row sits at 396 - 5 - 90 = 301.
    Size content;
    std::vector<Vec2> origins;  // bottom-left corners of the cells
};

TEST(TableLayoutTest, PlacesCellsInRowsAndColumns) {
    const std::vector<Case> cases = {
        {"one per row, 4 apart, from the top",
         {false, 1, {0, 4}, {0, 0}, TableFillOrder::TopDown},
         {{1240, 146}, {1240, 146}, {1240, 146}},
         {1240, 600},
         {1240, 600},
         {{0, 454}, {0, 304}, {0, 154}}},
        {"shop grid: 3 per row, gaps 20 and 10, border 30 above and below",
         {false, 3, {20, 10}, {0, 30}, TableFillOrder::TopDown},
         {{350, 400}, {350, 400}, {350, 400}, {350, 400}},
         {1090, 500},
         {1090, 870},  // 30 + 400 + 10 + 400 + 30
         {{0, 440}, {370, 440}, {740, 440}, {0, 30}}},
        {"icon grid: 4 per row, border 22 and 5, margin 24 and 8",
         {false, 4, {24, 8}, {22, 5}, TableFillOrder::TopDown},
         {{78, 90}, {78, 90}, {78, 90}, {78, 90}, {78, 90}},
         {430, 396},
         {430, 396},
         {{22, 301}, {124, 301}, {226, 301}, {328, 301}, {22, 203}}},
        {"cells hang from the top of a row as tall as its tallest cell",
         {false, 2, {10, 10}, {0, 0}, TableFillOrder::TopDown},
         {{50, 100}, {50, 60}, {50, 40}},
         {110, 100},
         {110, 150},
         {{0, 50}, {60, 90}, {0, 0}}},
        {"filled from the bottom",
         {false, 1, {0, 0}, {0, 0}, TableFillOrder::BottomUp},
         {{100, 30}, {100, 30}},
         {100, 200},
         {100, 200},
         {{0, 0}, {0, 30}}},
        {"horizontal: 2 per column from the top, columns from the left",
         {true, 2, {5, 4}, {3, 2}, TableFillOrder::TopDown},
         {{40, 20}, {40, 20}, {40, 20}},
         {50, 60},
         {91, 60},  // 3 + 40 + 5 + 40 + 3
         {{3, 38}, {3, 14}, {48, 38}}},
        {"no cells", {false, 3, {20, 10}, {0, 30}, TableFillOrder::TopDown}, {}, {300, 200}, {300, 200}, {}},
        {"a count below one means one per row",
         {false, 0, {0, 0}, {0, 0}, TableFillOrder::TopDown},
         {{10, 10}, {10, 10}},
         {10, 10},
         {10, 20},
         {{0, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = layoutTableCells(c.params, c.cells, c.view);
        EXPECT_EQ(result.contentSize, c.content) << result.contentSize.width << "x" << result.contentSize.height;
        // The loop below indexes slots by the length of origins, so a wrong count has to stop the
        // test here. cells is indexed the same way and needs one entry per origin in each case.
        ASSERT_EQ(result.slots.size(), c.origins.size());
        for (size_t i = 0; i < c.origins.size(); ++i) {
            EXPECT_EQ(result.slots[i].origin, c.origins[i])
                << "cell " << i << " at " << result.slots[i].origin.x << "," << result.slots[i].origin.y;
            EXPECT_EQ(result.slots[i].size, c.cells[i]);
        }
    }
}

}  // namespace

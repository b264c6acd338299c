#pragma once
// Where a table view's cells stand: one or more cells per row (vertical tables) or per column
// (horizontal tables), gaps between neighbouring cells and a border around them.
//
// Vertical: index i is in row i / perLine, column i % perLine; rows run from the top (top-down)
// or from the bottom (bottom-up). A row is as tall as its tallest cell and its cells hang from
// its top edge. Horizontal: index i is in column i / perLine, row i % perLine from the top; a
// column is as wide as its widest cell. The border is the inset before the first row or column
// and after the last one, on both axes.

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

enum class TableFillOrder { TopDown, BottomUp };

struct TableLayoutParams {
    bool horizontal = false;
    int perLine = 1;  // cells per row (vertical) or per column (horizontal); below 1 means 1
    Vec2 margin;      // gap between neighbours: x between columns, y between rows
    Vec2 border;      // inset: x left and right, y top and bottom
    TableFillOrder fillOrder = TableFillOrder::TopDown;  // vertical tables only
};

struct TableLayoutResult {
    std::vector<Rect> slots;  // per index, in content coordinates (origin bottom-left)
    Size contentSize;         // never smaller than the view on the axis that does not scroll
};

TableLayoutResult layoutTableCells(const TableLayoutParams& params, const std::vector<Size>& cellSizes,
                                   const Size& viewSize);

}  // namespace engine

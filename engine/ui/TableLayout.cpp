#include "engine/ui/TableLayout.h"

#include <algorithm>

namespace engine {

namespace {

// The lines (rows of a vertical table, columns of a horizontal one): their extent along the
// scrolling axis, and the extent of the widest line across it.
struct Lines {
    std::vector<float> depth;  // per line, along the scrolling axis
    float across = 0.0f;       // the longest line, across the scrolling axis (gaps included)
};

Lines measureLines(const TableLayoutParams& params, const std::vector<Size>& sizes, int perLine) {
    Lines lines;
    const float gapAcross = params.horizontal ? params.margin.y : params.margin.x;
    float across = 0.0f;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const size_t line = i / static_cast<size_t>(perLine);
        const bool first = i % static_cast<size_t>(perLine) == 0;
        if (first) {
            lines.depth.push_back(0.0f);
            across = 0.0f;
        }
        const float depth = params.horizontal ? sizes[i].width : sizes[i].height;
        const float width = params.horizontal ? sizes[i].height : sizes[i].width;
        lines.depth[line] = std::max(lines.depth[line], depth);
        across += (first ? 0.0f : gapAcross) + width;
        lines.across = std::max(lines.across, across);
    }
    return lines;
}

}  // namespace

TableLayoutResult layoutTableCells(const TableLayoutParams& params, const std::vector<Size>& cellSizes,
                                   const Size& viewSize) {
    const int perLine = std::max(1, params.perLine);
    const Lines lines = measureLines(params, cellSizes, perLine);

    const float gapAlong = params.horizontal ? params.margin.x : params.margin.y;
    const float borderAlong = params.horizontal ? params.border.x : params.border.y;
    const float borderAcross = params.horizontal ? params.border.y : params.border.x;
    float along = 2.0f * borderAlong;
    for (size_t l = 0; l < lines.depth.size(); ++l) along += lines.depth[l] + (l > 0 ? gapAlong : 0.0f);
    const float across = lines.across + 2.0f * borderAcross;

    TableLayoutResult result;
    result.contentSize = params.horizontal ? Size(std::max(viewSize.width, along), std::max(viewSize.height, across))
                                           : Size(std::max(viewSize.width, across), std::max(viewSize.height, along));
    result.slots.resize(cellSizes.size());

    const float gapAcross = params.horizontal ? params.margin.y : params.margin.x;
    float lineStart = borderAlong;  // distance of the current line from the start edge
    float acrossPos = borderAcross;
    for (size_t i = 0; i < cellSizes.size(); ++i) {
        const size_t line = i / static_cast<size_t>(perLine);
        if (i % static_cast<size_t>(perLine) == 0) {
            if (line > 0) lineStart += lines.depth[line - 1] + gapAlong;
            acrossPos = borderAcross;
        }
        const Size& cell = cellSizes[i];
        Rect& slot = result.slots[i];
        slot.size = cell;
        if (params.horizontal) {
            // Columns from the left; in a column, cells from the top.
            slot.origin = Vec2(lineStart, result.contentSize.height - acrossPos - cell.height);
            acrossPos += cell.height + gapAcross;
        } else {
            slot.origin.x = acrossPos;
            acrossPos += cell.width + gapAcross;
            if (params.fillOrder == TableFillOrder::TopDown) {
                slot.origin.y = result.contentSize.height - lineStart - cell.height;
            } else {
                // From the bottom, a cell still hangs from the top edge of its row.
                slot.origin.y = lineStart + lines.depth[line] - cell.height;
            }
        }
    }
    return result;
}

}  // namespace engine

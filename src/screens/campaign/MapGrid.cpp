/*
 * Turns map points into cube indices, and finds a free cube near a wanted one by searching square
 * rings that widen around it. Both functions answer -1 when they have no cube to give.
 */
#include "screens/campaign/MapGrid.h"

#include <algorithm>
#include <cstdlib>

namespace MapGrid {

int cubeAt(float x, float y, float mapHeight) {
    // Tested before the casts, which cut towards zero: x = -50 would otherwise land in column 0.
    if (x < 0 || y > mapHeight) return -1;
    const int column = static_cast<int>(x / CUBE_SIZE);
    // y grows upwards but rows count downwards: with mapHeight 2000, y = 1750 gives row 2.
    const int row = static_cast<int>((mapHeight - y) / CUBE_SIZE);
    if (column >= COLUMNS || row < 0 || row >= ROWS) return -1;
    return column + row * COLUMNS;
}

int nearestFreeCube(int cube, const std::vector<bool>& taken) {
    if (!isGridCube(cube)) return -1;
    auto isFree = [&taken](int index) {
        return index >= static_cast<int>(taken.size()) || !taken[static_cast<std::size_t>(index)];
    };
    const int row = cube / COLUMNS;
    const int column = cube % COLUMNS;
    // Ring 0 is the cube itself; ring 25 spans the grid's longer side, so no cube is out of reach.
    for (int ring = 0; ring < std::max(COLUMNS, ROWS); ++ring) {
        for (int r = row - ring; r <= row + ring; ++r) {
            for (int c = column - ring; c <= column + ring; ++c) {
                if (std::max(std::abs(r - row), std::abs(c - column)) != ring) continue;
                if (r < 0 || r >= ROWS || c < 0 || c >= COLUMNS) continue;
                if (isFree(c + r * COLUMNS)) return c + r * COLUMNS;
            }
        }
    }
    return -1;
}

}  // namespace MapGrid

#include "battle/model/MonsterGrid.h"

#include <algorithm>
#include <cmath>

#include "battle/model/MonsterModel.h"

int MonsterGrid::cellOf(float v) {
    const int cell = static_cast<int>(std::floor(v / CELL_SIZE));
    return std::clamp(cell, 0, CELLS - 1);
}

void MonsterGrid::build(const std::vector<MonsterModel*>& monsters) {
    for (auto& cell : cells_) cell.clear();
    for (MonsterModel* monster : monsters) {
        // The same box as MonsterModel::isCollision, edges included.
        const engine::Size body = monster->getBodySize();
        const float left = monster->getPosition().x - body.width / 2;
        const float bottom = monster->getPosition().y + monster->getFlyHeight();
        if (!(left <= EXTENT && left + body.width >= 0 && bottom <= EXTENT && bottom + body.height >= 0)) continue;
        const int x0 = cellOf(left);
        const int x1 = cellOf(left + body.width);
        const int y0 = cellOf(bottom);
        const int y1 = cellOf(bottom + body.height);
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cx = x0; cx <= x1; ++cx) cells_[static_cast<std::size_t>(cy * CELLS + cx)].push_back(monster);
        }
    }
}

const std::vector<MonsterModel*>* MonsterGrid::cellAt(float x, float y) const {
    if (!(x >= 0 && x < EXTENT && y >= 0 && y < EXTENT)) return nullptr;
    return &cells_[static_cast<std::size_t>(cellOf(y) * CELLS + cellOf(x))];
}

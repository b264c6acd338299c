#include "battle/model/MonsterGrid.h"

#include <algorithm>
#include <limits>

#include "battle/model/MonsterModel.h"

namespace {

constexpr std::size_t OUTSIDE = MonsterGrid::CELLS * MonsterGrid::CELLS;

// Clamped first, so that the truncation is the floor; the same cell as cellAt for a point.
std::uint16_t cellOf(float v) {
    return static_cast<std::uint16_t>(std::clamp(v, 0.0f, MonsterGrid::EXTENT - MonsterGrid::CELL_SIZE) *
                                      (1 / MonsterGrid::CELL_SIZE));
}

}  // namespace

void MonsterGrid::build(const std::vector<MonsterModel*>& monsters) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::size_t count = monsters.size();
    monsters_.assign(monsters.begin(), monsters.end());
    boxes_.resize(count);
    spans_.resize(count);
    for (Cell& cell : cells_) cell = {0, 0, {inf, -inf, inf, -inf}};
    // Counting sort: the cells' sizes (kept in end), their starts, then the entries in list order.
    for (std::size_t i = 0; i < count; ++i) {
        const MonsterModel& monster = *monsters[i];
        const engine::Size body = monster.getBodySize();
        const float left = monster.getPosition().x - body.width / 2;
        const float bottom = monster.getPosition().y + monster.getFlyHeight();
        const Box box = boxes_[i] = {left, left + body.width, bottom, bottom + body.height};
        // Only a box that reaches out of the grid can hold a point out there.
        if (!(box.left >= 0 && box.right < EXTENT && box.bottom >= 0 && box.top < EXTENT)) ++cells_[OUTSIDE].end;
        if (!(box.left <= EXTENT && box.right >= 0 && box.bottom <= EXTENT && box.top >= 0)) {
            spans_[i] = {1, 0, 1, 0};
            continue;
        }
        const Span span = spans_[i] = {cellOf(box.left), cellOf(box.right), cellOf(box.bottom), cellOf(box.top)};
        for (int cy = span.y0; cy <= span.y1; ++cy) {
            for (int cx = span.x0; cx <= span.x1; ++cx) ++cells_[static_cast<std::size_t>(cy * CELLS + cx)].end;
        }
    }
    std::uint32_t start = 0;
    for (Cell& cell : cells_) {
        cell.begin = start;
        start += cell.end;
        cell.end = cell.begin;
    }
    if (entries_.size() < start) entries_.resize(start);
    for (std::size_t i = 0; i < count; ++i) {
        const Box& box = boxes_[i];
        const auto index = static_cast<std::uint32_t>(i);
        if (!(box.left >= 0 && box.right < EXTENT && box.bottom >= 0 && box.top < EXTENT)) {
            entries_[cells_[OUTSIDE].end++] = index;
        }
        const Span span = spans_[i];
        for (int cy = span.y0; cy <= span.y1; ++cy) {
            for (int cx = span.x0; cx <= span.x1; ++cx) {
                Cell& cell = cells_[static_cast<std::size_t>(cy * CELLS + cx)];
                entries_[cell.end++] = index;
                cell.cover = {std::min(cell.cover.left, box.left), std::max(cell.cover.right, box.right),
                              std::min(cell.cover.bottom, box.bottom), std::max(cell.cover.top, box.top)};
            }
        }
    }
    // The outside cell's points fail the boxes they do not lie in; its cover holds them all.
    cells_[OUTSIDE].cover = {-inf, inf, -inf, inf};
}

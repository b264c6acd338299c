#pragma once
// A uniform grid over the battlefield that lists, per cell, the monsters whose body box overlaps
// it, in the monster list's order. A point's cell so names every monster that can collide with
// it, in the order the plain walk over the list would meet them. The grid keeps the boxes as
// they were built, side by side, so that a point is tested without touching the monsters, and
// per cell the box around its boxes, so that most points that hit nothing test none of them.

#include <cstdint>
#include <vector>

class MonsterModel;

class MonsterGrid {
public:
    // Powers of two: a point's cell is then exact by multiplication.
    static constexpr float CELL_SIZE = 128;
    static constexpr float EXTENT = 2048;
    static constexpr int CELLS = 16;  // per axis: EXTENT / CELL_SIZE

    // Registers the monsters in their list order with their boxes as they are now; boxes may
    // shrink afterwards, never grow. The monsters must live while the grid is visited.
    void build(const std::vector<MonsterModel*>& monsters);

    // Visits, in list order, the monsters whose box as registered holds (x, y), until the visitor
    // returns true; whether one did. The visitor does the exact test on the monster as it is now.
    template <typename Visitor>
    bool visit(float x, float y, Visitor&& visitor) const {
        const Cell& cell = cellAt(x, y);
        if (!cell.cover.holds(x, y)) return false;
        for (std::uint32_t i = cell.begin; i < cell.end; ++i) {
            const std::uint32_t index = entries_[i];
            if (boxes_[index].holds(x, y) && visitor(*monsters_[index])) return true;
        }
        return false;
    }

private:
    struct Box {
        float left, right, bottom, top;
        // The test of MonsterModel::isCollision, edges included; with one branch, as most fail.
        bool holds(float x, float y) const { return (x >= left) & (x <= right) & (y >= bottom) & (y <= top); }
    };
    struct Cell {
        std::uint32_t begin, end;  // its range of entries_
        Box cover;                 // holds all of its boxes; holds no point when the cell is empty
    };
    // The cells a box covers, inclusive; none (x0 > x1) for a box outside the grid.
    struct Span {
        std::uint16_t x0, x1, y0, y1;
    };

    const Cell& cellAt(float x, float y) const {
        if (!(x >= 0 && x < EXTENT && y >= 0 && y < EXTENT)) return cells_[CELLS * CELLS];
        return cells_[static_cast<std::size_t>(static_cast<int>(y * (1 / CELL_SIZE)) * CELLS +
                                               static_cast<int>(x * (1 / CELL_SIZE)))];
    }

    std::vector<MonsterModel*> monsters_;
    std::vector<Box> boxes_;  // per monster, in list order
    std::vector<Span> spans_;
    // The cells in turn, then one for the points outside the grid: it lists the monsters whose
    // boxes reach out of it.
    std::vector<Cell> cells_ = std::vector<Cell>(CELLS * CELLS + 1);
    // Indices into monsters_ and boxes_, cell after cell; only ever grows, so a build writes
    // without clearing it first.
    std::vector<std::uint32_t> entries_;
};

#pragma once
// A uniform grid over the battlefield that lists, per cell, the monsters whose body box
// overlaps it, in the monster list's order. A point's cell so names every monster that can
// collide with it, in the order the plain walk over the list would meet them.

#include <vector>

class MonsterModel;

class MonsterGrid {
public:
    static constexpr float CELL_SIZE = 64;
    static constexpr float EXTENT = 2048;
    static constexpr int CELLS = 32;  // per axis: EXTENT / CELL_SIZE

    // Registers the monsters in their list order; boxes may shrink afterwards, never grow.
    void build(const std::vector<MonsterModel*>& monsters);
    // The monsters of the point's cell; null for a point outside the grid.
    const std::vector<MonsterModel*>* cellAt(float x, float y) const;

private:
    static int cellOf(float v);

    std::vector<std::vector<MonsterModel*>> cells_ = std::vector<std::vector<MonsterModel*>>(CELLS * CELLS);
};

#pragma once
// Table classes of two recurring shapes: level-window cost tables, whose row covers the levels
// "start_lv" (the config id) to "end_lv", and star tables, with one row per star from 0 upward whose
// "star_num" (the config id) is also the row's position.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "config/Config.h"
#include "config/ConfigMath.h"

template <class Table, class T>
class LevelWindowConfigTable : public ConfigTable<Table, T> {
public:
    // The first row in table order whose window holds the level; null when none does.
    const T* getItemForLevel(int level) const {
        for (const T* row : this->rows)
            if (row->getConfigId() <= level && level <= row->getEndLv()) return row;
        return nullptr;
    }
    // The largest "end_lv" + 1 over all rows; 0 for an empty table.
    int getMaxLevel() const {
        if (this->rows.empty()) return 0;
        int highest = std::numeric_limits<int>::min();
        for (const T* row : this->rows) highest = std::max(highest, row->getEndLv());
        return highest == std::numeric_limits<int>::max() ? highest : highest + 1;
    }
    // The price of the step from `level` in the row's window: base + growth x (level - "start_lv").
    static int getWindowPrice(const T& row, int base, int growth, int level) {
        const std::int64_t steps = std::int64_t{level} - row.getConfigId();
        return saturateToInt(addSaturating(base, steps * growth));
    }
};

template <class Table, class T>
class StarConfigTable : public ConfigTable<Table, T> {
public:
    // The row at position `star` (the growth factor of that star); null outside the table.
    const T* getItemAt(int star) const { return star < 0 ? nullptr : this->rows[static_cast<std::size_t>(star)]; }
    // The first row whose "star_num" is the star (the price of its star-up); null when none.
    const T* getItemByStar(int star) const { return this->getItemByConfigId(star); }
    // A star-up from `star` needs a row for the next star.
    bool canStarUp(int star) const {
        return star < std::numeric_limits<int>::max() && getItemByStar(star + 1) != nullptr;
    }
    // The "star_num" of the last row; 0 for an empty table.
    int getMaxStar() const { return this->rows.empty() ? 0 : this->rows.back()->getConfigId(); }
};

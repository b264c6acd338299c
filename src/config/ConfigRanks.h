#pragma once
// Rows sorted by their "rank" column, ascending, rows of equal rank in table order: the reward
// ladders of the ranking and season tables.

#include <algorithm>
#include <vector>

template <class T>
std::vector<const T*> sortedByRank(std::vector<const T*> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const T* a, const T* b) { return a->getRank() < b->getRank(); });
    return rows;
}

// The first row of a ladder whose "rank" is at least the position; null after the last row.
template <class T>
const T* ladderStepFor(const std::vector<const T*>& ladder, int position) {
    for (const T* row : ladder)
        if (row->getRank() >= position) return row;
    return nullptr;
}

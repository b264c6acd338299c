#pragma once
// One ranking row: the championship's season ranking and the day rankings build them, the list
// or map holding them owns them, the ranking screens show them.

#include <memory>
#include <string>
#include <vector>

struct RankItemData {
    // Which ranking a row belongs to.
    static constexpr int TYPE_POWER = 1;
    static constexpr int TYPE_USERLEVEL = 2;
    static constexpr int TYPE_STAGE = 3;
    static constexpr int TYPE_SURVIVE = 101;
    static constexpr int TYPE_BOSSRUSH = 102;
    static constexpr int TYPE_CHAMPIONSHIP = 1001;

    int userId = 0;
    int rank = 0;  // 1 the best; -1 without a position
    std::string name;
    int icon = 0;
    int rankType = 0;
    int score = 0;
};

// A ranking in its order; the list owns its rows.
using RankList = std::vector<std::unique_ptr<RankItemData>>;

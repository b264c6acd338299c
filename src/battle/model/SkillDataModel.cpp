/*
 * Holds one skill's power, charges and cooldown timer, and fills its aim and size values from a
 * table by item id. The skill models read their unit count and keep time from here.
 */
#include "battle/model/SkillDataModel.h"

#include "battle/model/BattleConstants.h"

namespace {

// The two markers work just in the columns that test for them: kParam in unitCount and keepTime,
// kKeep in range. In keepTime, anything but kParam leaves the default.
constexpr int kKeep = -1;   // the column keeps its default
constexpr int kParam = -2;  // the column takes the data's param

struct StageRow {
    int itemId;
    int unitCount;
    int aimType;
    int aimRange;
    int range;
    int keepTime;
};

constexpr int kFieldWidth = static_cast<int>(BattleConstants::BATTLE_WIDTH_WITHOUT_WALL);

constexpr StageRow kStages[] = {
    {110, 1, 2, 150, 150, kKeep},        {111, 3, 2, 270, 150, kKeep},          {112, 5, 2, 270, 150, kKeep},
    {120, 1, 6, 240, 240, kParam},       {121, 2, 6, 320, 240, kParam},         {122, 3, 6, 450, 240, kParam},
    {130, 1, 5, 230, 230, kKeep},        {131, 2, 5, 460, 230, kKeep},          {132, 3, 5, 690, 230, kKeep},
    {140, 1, 1, 250, kKeep, kParam},     {141, 2, 1, 275, kKeep, kParam},       {142, 3, 1, 300, kKeep, kParam},
    {210, kParam, 2, 150, kKeep, kKeep}, {211, kParam, 2, 150, kKeep, kKeep},   {212, kParam, 2, 150, kKeep, kKeep},
    {220, 1, 5, 150, 150, kParam},       {221, 2, 5, 300, 150, kParam},         {222, 3, 5, 450, 150, kParam},
    {230, 1, 2, 150, 150, kParam},       {240, 1, 2, 150, 150, kParam},         {231, 3, 4, 300, 150, kParam},
    {241, 3, 5, 300, 150, kParam},       {232, 9, 5, kFieldWidth, 150, kParam}, {242, 9, 5, kFieldWidth, 150, kParam},
};

}  // namespace

SkillDataModel::SkillDataModel(int id, int power, float cooldown, int charges, int param)
    : id_(id), power_(power), charges_(charges), cooldown_(cooldown), param_(param) {}

void SkillDataModel::update(float dt) {
    // The timer stands still without charges, so after the last cast it stays at 0.
    if (charges_ > 0) timer_ += dt;
}

void SkillDataModel::cast() {
    // The count is not checked here; the caller makes sure a charge is left.
    --charges_;
    timer_ = 0;
}

// Item 210 with param 8 gets 8 units and keeps its default range and keep time. An id that is not
// in the table changes nothing.
void SkillDataModel::initParam(int itemId) {
    for (const StageRow& row : kStages) {
        if (row.itemId != itemId) continue;
        unitCount_ = row.unitCount == kParam ? param_ : row.unitCount;
        aimType_ = row.aimType;
        aimRange_ = row.aimRange;
        if (row.range != kKeep) range_ = row.range;
        if (row.keepTime == kParam) keepTime_ = static_cast<float>(param_);
        return;
    }
}

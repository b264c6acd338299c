#pragma once
// The battlefield in design units: x to the right, y upward, the wall at the left.

namespace BattleConstants {

constexpr float BATTLE_WIDTH = 1280;
constexpr float BATTLE_WIDTH_WITHOUT_WALL = 1060;
constexpr float WALL_WIDTH = 221;
constexpr float BATTLE_Y_MIN = 200;
constexpr float BATTLE_HEIGHT = 440;
constexpr float BATTLE_Y_MAX = BATTLE_Y_MIN + BATTLE_HEIGHT;
constexpr float MONSTER_HITWALL_POS = 225;

}  // namespace BattleConstants

// Stage modes of a fight.
namespace StageMode {

constexpr int CAMPAIGN = 0;
constexpr int SURVIVAL = 1;
constexpr int BOSS_RUSH = 2;
constexpr int CHAMPIONSHIP = 10;

}  // namespace StageMode

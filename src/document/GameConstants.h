#pragma once
// Fixed game facts that the document layer and the managers share: material ids and their
// ranges, the weapon ids and their unlock stages, the worker cap.

#include <vector>

namespace GameConstants {

// Material ids of the currencies and other single goods.
constexpr int MATERIAL_CRYSTAL = 100;
constexpr int MATERIAL_COIN = 101;
constexpr int MATERIAL_WORKER = 102;
constexpr int MATERIAL_BATTERY = 1301;
constexpr int MATERIAL_AIR_BOMB = 1302;

// Ranges of material ids (both ends included).
constexpr int ACCESSORY_FRAGMENT_FIRST = 2000;
constexpr int ACCESSORY_FRAGMENT_LAST = 2999;
constexpr int CUBE_FIRST = 3001;
constexpr int CUBE_LAST = 3008;
constexpr int SKIN_FIRST = 4000;
constexpr int SKIN_LAST = 4999;

constexpr bool isAccessoryFragment(int id) { return id >= ACCESSORY_FRAGMENT_FIRST && id <= ACCESSORY_FRAGMENT_LAST; }
constexpr bool isCube(int id) { return id >= CUBE_FIRST && id <= CUBE_LAST; }
constexpr bool isSkin(int id) { return id >= SKIN_FIRST && id <= SKIN_LAST; }

// The most workers a player can own.
constexpr int MAX_WORKER_TOTAL = 400;

// Weapon ids: the cannons, then the towers, each in this order.
inline std::vector<int> cannonIds() { return {11, 12, 13, 14}; }
inline std::vector<int> towerIds() { return {21, 22, 23, 24}; }

// The campaign stage at which a weapon unlocks by itself; -1 when it never does.
constexpr int weaponUnlockStage(int weaponId) {
    switch (weaponId) {
        case 12:
            return 5;
        case 13:
            return 15;
        case 22:
            return 10;
        case 23:
            return 20;
        default:
            return -1;
    }
}

}  // namespace GameConstants

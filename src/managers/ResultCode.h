#pragma once
// The result code of every manager action. The actions that test without changing anything take
// a trailing check-only flag and answer the code the real call would give.

#include "document/GameConstants.h"

namespace ResultCode {

constexpr int OK = 0;
constexpr int NOT_ENOUGH_COIN = 1;
constexpr int NOT_ENOUGH_CRYSTAL = 2;
constexpr int NOT_ENOUGH_MATERIAL = 3;
constexpr int CLAIMED_TODAY = 6;
constexpr int NOT_ACTIVE = 7;
constexpr int AT_MAXIMUM = 8;

// The code of a shortage of the material: coins, crystals or another material.
constexpr int shortageOf(int materialId) {
    if (materialId == GameConstants::MATERIAL_COIN) return NOT_ENOUGH_COIN;
    if (materialId == GameConstants::MATERIAL_CRYSTAL) return NOT_ENOUGH_CRYSTAL;
    return NOT_ENOUGH_MATERIAL;
}

}  // namespace ResultCode

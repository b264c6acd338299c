#pragma once
// A 64-bit digest of a battle's state: its clock, counters, wall, spawn queue and every monster
// (floats by their bits). Two runs that made the same choices give the same digest.

#include <cstdint>
#include <string>

class BattleModel;

class BattleDigest {
public:
    static uint64_t of(BattleModel& battle);
    // Sixteen lower-case hex digits.
    static std::string toHex(uint64_t digest);
};

#pragma once
// The result code of every manager action. The actions that test without changing anything take
// a trailing check-only flag and answer the code the real call would give.

namespace ResultCode {

constexpr int OK = 0;
constexpr int NOT_ENOUGH_COIN = 1;
constexpr int NOT_ENOUGH_CRYSTAL = 2;
constexpr int NOT_ENOUGH_MATERIAL = 3;
constexpr int CLAIMED_TODAY = 6;
constexpr int NOT_ACTIVE = 7;
constexpr int AT_MAXIMUM = 8;

}  // namespace ResultCode

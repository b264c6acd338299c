#pragma once
// Crowded fields for the benchmarks: bullets kept at a count across the field.

#include <cstddef>

class BulletModelMgr;

// Adds straight cannon bullets at random points and angles (the battle's random sequence) until
// `target` are in flight.
void topUpBullets(BulletModelMgr& bullets, std::size_t target);

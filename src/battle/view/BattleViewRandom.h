#pragma once
// The view's own random stream (shake directions, the choice of a death animation). The view
// never draws from the battle's streams, which decide the battle: a battle must come out the
// same whether it is drawn or not.

#include "base/util/Random.h"

Random& battleViewRandom();

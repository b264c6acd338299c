#pragma once
// The game-wide random stream: one generator, seeded with the device clock in milliseconds
// when the library loads and never reseeded. RandomManager hands it out to the battle and the
// game; it lives here so that the utilities below the battle model draw from the same sequence.

#include "base/util/Random.h"

Random& gameRandomStream();

#pragma once
// Burn: damages the target at its tick interval.

#include "battle/model/DebuffModel.h"

class BurnDebuffModel : public DebuffModel {};

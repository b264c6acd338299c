#pragma once
// The fatty (model 203): a plain monster of its own kind; the worm borrows its row.

#include "battle/model/MonsterModel.h"

class FattyModel : public MonsterModel {};

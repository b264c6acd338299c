#include "battle/model/MonsterKindFactory.h"

#include "battle/model/MonsterModel.h"

std::unique_ptr<MonsterModel> MonsterKindFactory::create(int) { return std::make_unique<MonsterModel>(); }

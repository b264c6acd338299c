#pragma once
// The baneling (model 502): lands one blow on the wall and destroys itself; it dies without a
// death animation and counts as a kill.

#include "battle/model/MonsterModel.h"

class BanelingModel : public MonsterModel {
public:
    void attackAnimation(float dt) override;
};

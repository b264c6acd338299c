#pragma once
// Freeze: holds every action of the target while it lasts.

#include "battle/model/DebuffModel.h"

class FreezeDebuffModel : public DebuffModel {
public:
    void onStart() override;
    void onEnd() override;
};

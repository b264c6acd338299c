#pragma once
// The wall's hp as the battle panels show it: a bar that empties toward the midpoint's edge and
// an "hp/full hp" label on it, refreshed from a battle's wall model.

#include "engine/base/Vec2.h"
#include "engine/render/ProgressTimer.h"

class LabelEx;

struct WallHpBar {
    engine::ProgressTimer* bar = nullptr;
    LabelEx* label = nullptr;

    // A full bar over the picture with its label as a child; the caller adds the bar to its parent.
    static WallHpBar create(engine::Sprite* picture, const engine::Vec2& midpoint);
    // Shows the wall of the battle; nothing when the battle or its wall is gone.
    void show(int battleIndex) const;
};

#pragma once
// The shared slide-in of scenes and panels: the caller displaces a panel by the opposite offset
// and runs this action on it.

#include "engine/base/Vec2.h"

namespace engine {
class ActionInterval;
}

class UIActionMgr {
public:
    static constexpr float EnterDelay = 0.0f;
    static constexpr float EnterDelayInterval = 0.025f;
    static constexpr float EnterMoveDuration = 0.25f;

    // A new, not running move by the offset over 0.25 s, fast at the start and slowing to a stop.
    static engine::ActionInterval* createEnterMoveAction(const engine::Vec2& offset);
};

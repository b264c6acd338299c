/*
 * Builds a relative, decelerating move, so the target ends offset from wherever it starts.
 */
#include "ui/UIActionMgr.h"

#include "engine/core/EaseActions.h"
#include "engine/core/TransformActions.h"

using namespace engine;

ActionInterval* UIActionMgr::createEnterMoveAction(const Vec2& offset) {
    return Ease::create(MoveBy::create(EnterMoveDuration, offset), EaseCurve::QuadraticOut);
}

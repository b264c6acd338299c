// The spatial questions of MonsterModelMgr.

#include <algorithm>
#include <cmath>

#include "base/util/MathHelper.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "config/ConfigMath.h"
#include "engine/base/PortableMath.h"

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Measures to the monster's position point, not to its body box.
float distanceTo(const MonsterModel& monster, float x, float y) {
    const engine::Vec2 p = monster.getPosition();
    const float dx = p.x - x;
    const float dy = p.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

bool MonsterModelMgr::isTargetValid(int seqId, float x, float y, float range) const {
    const MonsterModel* monster = findMonsterById(seqId);
    // A monster that died in the current step is still found by id until the manager's next
    // clean-up, hence the separate death check.
    return monster && !monster->isDead() && distanceTo(*monster, x, y) < range;
}

std::vector<MonsterModel*> MonsterModelMgr::sortedCandidates(float x, float y, float range, int mode) {
    std::vector<MonsterModel*> candidates;
    for (const auto& monster : monsters_) {
        const float d = distanceTo(*monster, x, y);
        if (d < range) {
            // The truncated distance is stored in the monster's param as the sort key, which
            // overwrites any earlier value. Distances of 120.7 and 120.2 both become 120, so the
            // one that spawned first comes first, even if it is slightly farther away.
            monster->setParam(truncateToInt(d));
            candidates.push_back(monster.get());
        }
    }
    // Stable, so that equal keys keep spawn order and runs repeat.
    switch (mode) {
        case NEAREST:
            std::stable_sort(candidates.begin(), candidates.end(), [](const MonsterModel* a, const MonsterModel* b) {
                return a->getParam() < b->getParam();
            });
            break;
        case FARTHEST:
            std::stable_sort(candidates.begin(), candidates.end(), [](const MonsterModel* a, const MonsterModel* b) {
                return a->getParam() > b->getParam();
            });
            break;
        case MOST_HP:
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const MonsterModel* a, const MonsterModel* b) { return a->getHp() > b->getHp(); });
            break;
        case LEAST_HP:
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const MonsterModel* a, const MonsterModel* b) { return a->getHp() < b->getHp(); });
            break;
        // An unknown mode leaves the candidates in spawn order.
        default:
            break;
    }
    return candidates;
}

int MonsterModelMgr::chooseTarget(float x, float y, float range, int mode) {
    const std::vector<MonsterModel*> candidates = sortedCandidates(x, y, range, mode);
    return candidates.empty() ? -1 : candidates.front()->getSeqId();
}

std::vector<int> MonsterModelMgr::chooseTargets(float x, float y, float range, int count, int mode) {
    std::vector<int> ids;
    // A negative count must stop here, because the cast to an unsigned size below would turn it
    // into a huge limit.
    if (count <= 0) return ids;
    const std::vector<MonsterModel*> candidates = sortedCandidates(x, y, range, mode);
    for (std::size_t i = 0; i < candidates.size() && ids.size() < static_cast<std::size_t>(count); ++i) {
        ids.push_back(candidates[i]->getSeqId());
    }
    return ids;
}

std::vector<int> MonsterModelMgr::getCircleMonsterIds(float x, float y, float radius) const {
    std::vector<int> ids;
    for (const auto& monster : monsters_) {
        if (distanceTo(*monster, x, y) < radius) ids.push_back(monster->getSeqId());
    }
    return ids;
}

std::vector<int> MonsterModelMgr::getRectMonsterIds(float centerX, float centerY, float width, float height) const {
    std::vector<int> ids;
    const float left = centerX - width / 2;
    const float right = centerX + width / 2;
    const float bottom = centerY - height / 2;
    const float top = centerY + height / 2;
    for (const auto& monster : monsters_) {
        const engine::Vec2 p = monster->getPosition();
        // The edges themselves are outside: a width of 118 around x = 500 takes positions between
        // 441 and 559, both excluded.
        if (left < p.x && p.x < right && bottom < p.y && p.y < top) ids.push_back(monster->getSeqId());
    }
    return ids;
}

std::vector<int> MonsterModelMgr::getRayMonsterIds(float x, float y, float width, float angle) const {
    // The angle runs clockwise while the rotation below runs counter-clockwise, so the sign flips.
    // An angle of 30 gives a sine of -0.5, and the beam falls towards the right.
    const float theta = -angle * kDegreesToRadians;
    const float c = engine::portable::cos(theta);
    const float s = engine::portable::sin(theta);
    // Dividing by the cosine makes up for the width lost in the turn. The centre line then ends at
    // BATTLE_WIDTH + x * (1 - c): from x = 100 at 60 degrees that is 50 past the battle width.
    // This holds for angles between -90 and 90, where the cosine is positive.
    const float far = BattleConstants::BATTLE_WIDTH / c;
    const float half = width / 2;
    // Corners relative to (x, y) before the turn, then turned about (x, y) by theta.
    const engine::Vec2 corners[4] = {{x, y + half}, {x, y - half}, {far, y - half}, {far, y + half}};
    // The corners are listed around the outline and keep that order through the turn, so the
    // polygon's edges do not cross.
    std::vector<engine::Vec2> polygon;
    polygon.reserve(4);
    for (const engine::Vec2& corner : corners) {
        const float dx = corner.x - x;
        const float dy = corner.y - y;
        polygon.emplace_back(x + dx * c - dy * s, y + dx * s + dy * c);
    }
    std::vector<int> ids;
    for (const auto& monster : monsters_) {
        const engine::Vec2 p = monster->getPosition();
        const engine::Vec2 head = monster->getHeadOffset();
        // Only the head point counts, so a beam that passes through a monster's body below the
        // head misses it.
        if (MathHelper::judgePolygonContainsPoint(polygon, engine::Vec2(p.x + head.x, p.y + head.y))) {
            ids.push_back(monster->getSeqId());
        }
    }
    return ids;
}

std::vector<int> MonsterModelMgr::getRayMonsterIds(float x, float y, float angle) const {
    const float theta = -angle * kDegreesToRadians;
    const float endX = BattleConstants::BATTLE_WIDTH;
    const float endY =
        y + (BattleConstants::BATTLE_WIDTH / engine::portable::cos(theta) - x) * engine::portable::sin(theta);
    const engine::Vec2 start(x, y);
    const engine::Vec2 end(endX, endY);
    std::vector<int> ids;
    for (const auto& monster : monsters_) {
        const engine::Vec2 p = monster->getPosition();
        const engine::Size body = monster->getBodySize();
        const float left = p.x - body.width / 2;
        const float right = p.x + body.width / 2;
        // The same box as in MonsterModel::isCollision: centred on x and raised by the flight
        // height.
        const float bottom = p.y + monster->getFlyHeight();
        const float top = bottom + body.height;
        const engine::Vec2 leftBottom(left, bottom), leftTop(left, top), rightTop(right, top),
            rightBottom(right, bottom);
        // A ray that enters or leaves the box crosses at least one of its four sides, so testing
        // the outline is enough, and the first crossing ends the test.
        if (MathHelper::judgeLineSegmentsIntersect(start, end, leftBottom, leftTop) ||
            MathHelper::judgeLineSegmentsIntersect(start, end, leftTop, rightTop) ||
            MathHelper::judgeLineSegmentsIntersect(start, end, rightTop, rightBottom) ||
            MathHelper::judgeLineSegmentsIntersect(start, end, rightBottom, leftBottom)) {
            ids.push_back(monster->getSeqId());
        }
    }
    return ids;
}

std::vector<int> MonsterModelMgr::getMonsterIdsInAim(int aimType, float x, float y, float range, float angle) const {
    switch (aimType) {
        case 2:
            return getCircleMonsterIds(x, y, range);
        case 6:
            return getRectMonsterIds(x, y, 118, range);
        case 1:
            // Four arguments select the beam overload, not the thin ray. Here range is the beam's
            // width; its length comes from the battle width. The other two shapes ignore the
            // angle.
            return getRayMonsterIds(x, y, range, angle);
        default:
            return {};
    }
}

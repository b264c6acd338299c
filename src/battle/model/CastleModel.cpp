/*
 * Routes each attack to one wall object and keeps the wall's own hit points. beHit asks getWallObj
 * for the receiver, which may be this wall itself, and calls its hitDefender. Here that records
 * the damage, applies it and then tells the listener, who so sees the new hit points.
 */
#include "battle/model/CastleModel.h"

#include <algorithm>

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/CastleListener.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "managers/PlayerMgr.h"

CastleModel::CastleModel(BattleModel& battle)
    : WallObject(0, BattleConstants::BATTLE_Y_MIN - 10, BattleConstants::WALL_WIDTH,
                 BattleConstants::BATTLE_HEIGHT + 20),
      battle_(battle) {}

void CastleModel::init() {
    // The opponent's wall in a duel has the opponent's strength.
    GameDataMgr* document = GameDataMgr::getInst(battle_.getBattleIndex());
    const auto* player = document ? static_cast<PlayerSaver*>(document->getSaver(PlayerSaver::NAME)) : nullptr;
    // Without a player document the wall gets the strength of honour level 1.
    const int hp = PlayerMgr::getInstance()->getWallHp(player ? player->getHonorLevel() : 1);
    setHp(hp, hp);
}

void CastleModel::update(float) {}

void CastleModel::beHit(int damage, float x, float y, int attackerSeqId) {
    getWallObj(y)->hitDefender(damage, x, y, attackerSeqId, false);
}

void CastleModel::hitDefender(int damage, float x, float y, int, bool fromReplay) {
    // The opponent's wall against a recording loses hit points only through the recorded hits.
    if (battle_.isPlayingRecording() && !fromReplay) return;
    // Records the full damage, not the hit points lost: a hit of 50 with 30 left is recorded as 50
    // and leaves 0.
    if (BattleReplayModel* replay = battle_.getReplay())
        replay->recordWallHittedRecord(battle_.getBattleTimeMs(), damage);
    hp_ = std::max(0, hp_ - damage);
    if (hp_ == 0) crash_ = true;
    if (listener_) listener_->onBehit(x, y);
}

WallObject* CastleModel::getWallObj(float y) {
    WallObject* pick = this;
    for (WallObject* object : wallObjects_) {
        // Both height bounds are strict, so a hit exactly on an edge falls to the wall itself. Of
        // two objects reaching to 200 and 260 the second wins, if that lies past the wall's own
        // right edge; on a tie the earlier one stays.
        if (object->getY() < y && y < object->getY() + object->getHeight() &&
            pick->getRightEdge() < object->getRightEdge()) {
            pick = object;
        }
    }
    return pick;
}

bool CastleModel::checkMonsterBullet(float x, float y) const {
    for (const WallObject* object : wallObjects_) {
        if (object->getX() < x && x < object->getRightEdge() && object->getY() < y &&
            y < object->getY() + object->getHeight()) {
            return true;
        }
    }
    return false;
}

void CastleModel::addWallObject(WallObject* object) {
    // Keeps a plain pointer without owning it, so the object must be removed before it is
    // destroyed.
    if (object) wallObjects_.push_back(object);
}

void CastleModel::removeWallObject(WallObject* object) {
    auto it = std::find(wallObjects_.begin(), wallObjects_.end(), object);
    if (it != wallObjects_.end()) wallObjects_.erase(it);
}

void CastleModel::setHp(int hp, int fullHp) {
    fullHp_ = fullHp;
    hp_ = std::max(0, hp);
    // Derived anew, so positive hit points also mend a broken wall.
    crash_ = hp_ == 0;
}

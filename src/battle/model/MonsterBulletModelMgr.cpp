/*
 * Owns the bullets of one battle from creation to impact. createBullet leads to create, which
 * numbers a bullet, picks its landing line and sets its flight by type; update then steps them all
 * and removes those that report a hit. Pointers handed out by create or getBullets end with that
 * removal or with clear.
 */
#include "battle/model/MonsterBulletModelMgr.h"

#include <algorithm>

#include "battle/model/BattleModel.h"
#include "battle/model/CastleModel.h"
#include "battle/model/RandomManager.h"

MonsterBulletModelMgr::MonsterBulletModelMgr(BattleModel& battle)
    : battle_(battle), battleIndex_(battle.getBattleIndex()) {}

MonsterBulletModelMgr::~MonsterBulletModelMgr() = default;

void MonsterBulletModelMgr::init() {
    clear();
    nextSeqId_ = 0;
}

void MonsterBulletModelMgr::clear() {
    // Both lists go together, since hits_ points at bullets that bullets_ owns.
    bullets_.clear();
    hits_.clear();
}

int MonsterBulletModelMgr::getTypeId(int modelId) {
    switch (modelId) {
        case 104:
            return 1;
        case 204:
            return 5;
        case 304:
            return 2;
        case 404:
            return 4;
        case 901:
            return 6;
        default:
            // Every other model fires type 3, which takes the straight path in create, as do types
            // 2, 4 and 6.
            return 3;
    }
}

MonsterBulletModel* MonsterBulletModelMgr::create(int type, int power, float x, float y) {
    auto bullet = std::make_unique<MonsterBulletModel>(battle_, type);
    bullet->init(power, x, y);
    bullet->setSeqId(nextSeqId_++);
    bullet->setBattleId(battleIndex_);
    float landingX = 0;
    if (CastleModel* castle = battle_.getCastle()) {
        landingX = castle->getWallObj(y)->getRightEdge();
    }
    // The draw moves the landing line left of the wall's right edge, so that shots do not all end
    // on one line: an edge at 200 and a draw of 30 give 170.
    landingX -= static_cast<float>(RandomManager::getGameNextInt(50));
    switch (type) {
        case 1:
            bullet->initMove(BulletModel::MOVE_BALLISTIC, -500, 0, -500, landingX, y);
            bullet->initAngle(BulletModel::ANGLE_SPIN, 360, 0);
            break;
        case 5:
            bullet->initMove(BulletModel::MOVE_BALLISTIC, -600, 0, -600, landingX, y);
            bullet->initAngle(BulletModel::ANGLE_VELOCITY, 0, 215);
            break;
        default:
            bullet->initMove(BulletModel::MOVE_STRAIGHT, -2000, 0, 0, landingX, y);
            bullet->initAngle(BulletModel::ANGLE_FIXED, 0, 0);
            break;
    }
    bullets_.push_back(std::move(bullet));
    return bullets_.back().get();
}

void MonsterBulletModelMgr::update(float dt) {
    for (const auto& bullet : bullets_) {
        // Hits are only noted here, because erasing during the walk would invalidate its
        // iterators. Creating a bullet during the walk could do the same.
        if (bullet->update(dt)) hits_.push_back(bullet.get());
    }
    for (MonsterBulletModel* bullet : hits_) removeBullet(bullet);
    hits_.clear();
}

// Erasing destroys the bullet; a pointer that is not in the list is ignored.
void MonsterBulletModelMgr::removeBullet(MonsterBulletModel* bullet) {
    auto it = std::find_if(bullets_.begin(), bullets_.end(), [bullet](const auto& b) { return b.get() == bullet; });
    if (it != bullets_.end()) bullets_.erase(it);
}

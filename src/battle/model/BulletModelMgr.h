#pragma once
// The player's live bullets of one battle: numbers them, steps them once per frame in the order
// they were added and drops those that finished in the frame before, so that the view sees every
// finished bullet exactly once. Also answers which monsters a bullet point can hit.

#include <memory>
#include <vector>

#include "battle/model/MonsterGrid.h"
#include "battle/model/WeaponBulletModel.h"

class BattleModel;
class MonsterModel;

class BulletModelMgr {
public:
    explicit BulletModelMgr(BattleModel& battle);
    ~BulletModelMgr();

    void init();
    // Numbers the bullet, binds it to this battle and keeps it; returns it.
    WeaponBulletModel* addBullet(std::unique_ptr<WeaponBulletModel> bullet);
    void update(float dt);
    void removeBullet(WeaponBulletModel* bullet);
    const std::vector<std::unique_ptr<WeaponBulletModel>>& getBullets() const { return bullets_; }
    void clear();

    // The monsters a bullet at (x, y) may touch, in the monster list's order. With the broad
    // phase only those of the point's grid cell; without it every monster. During update the
    // list taken at the start of the bullets' frame; outside it a fresh one.
    const std::vector<MonsterModel*>& collisionCandidates(float x, float y);
    void setBroadPhase(bool on) { broadPhase_ = on; }
    bool isBroadPhase() const { return broadPhase_; }

    // Visits the candidates of (x, y) in order until the visitor returns true; whether one did.
    template <typename Visitor>
    bool visitCandidates(float x, float y, Visitor&& visit) {
        for (MonsterModel* monster : collisionCandidates(x, y)) {
            if (visit(*monster)) return true;
        }
        return false;
    }

private:
    void takeMonsters();

    BattleModel& battle_;
    int battleIndex_;
    int nextSeqId_ = 0;
    bool broadPhase_ = true;
    bool updating_ = false;
    std::vector<std::unique_ptr<WeaponBulletModel>> bullets_;
    std::vector<MonsterModel*> monsters_;
    MonsterGrid grid_;
};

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

    // With the broad phase the candidates of a bullet at (x, y) are the monsters whose grid box
    // holds the point; without it every monster. Both in the monster list's order. During update
    // the monsters taken at the start of the bullets' frame; outside it a fresh take.
    void setBroadPhase(bool on) { broadPhase_ = on; }
    bool isBroadPhase() const { return broadPhase_; }

    // Visits the candidates of (x, y) in order until the visitor returns true; whether one did.
    template <typename Visitor>
    bool visitCandidates(float x, float y, Visitor&& visit) {
        if (!updating_) takeMonsters();
        if (broadPhase_) return grid_.visit(x, y, visit);
        for (MonsterModel* monster : monsters_) {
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

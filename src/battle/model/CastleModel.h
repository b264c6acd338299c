#pragma once
// The player's wall: hit points from the honour level; at 0 it is broken and the battle stops.
// Attacks go to the front-most extra wall object that covers their height.

#include <vector>

#include "battle/model/WallObject.h"

class BattleModel;
class CastleListener;

class CastleModel : public WallObject {
public:
    explicit CastleModel(BattleModel& battle);

    // Hit points from the honour level of the battle's document.
    void init();
    void update(float dt);

    // An attack at height y goes to the wall object that covers it.
    void beHit(int damage, float x, float y, int attackerSeqId);
    void hitDefender(int damage, float x, float y, int attackerSeqId, bool fromReplay) override;

    // The wall object that receives an attack at height y; never null.
    WallObject* getWallObj(float y);
    // Whether the point lies strictly inside one of the extra wall objects.
    bool checkMonsterBullet(float x, float y) const;
    void addWallObject(WallObject* object);
    void removeWallObject(WallObject* object);

    // Sets the hit points directly (tests and the simulator's set-ups).
    void setHp(int hp, int fullHp);

    bool isCrash() const { return crash_; }
    int getHp() const { return hp_; }
    int getFullHp() const { return fullHp_; }
    void setListener(CastleListener* listener) { listener_ = listener; }
    const std::vector<WallObject*>& getWallObjects() const { return wallObjects_; }

private:
    BattleModel& battle_;
    int fullHp_ = 1000;
    int hp_ = 1000;
    bool crash_ = false;
    CastleListener* listener_ = nullptr;
    std::vector<WallObject*> wallObjects_;
};

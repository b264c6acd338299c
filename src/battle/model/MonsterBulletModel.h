#pragma once
// A monster's projectile: flies left, straight or on an arc, and damages the wall when it
// enters an extra wall object or passes its landing line.

#include "battle/model/BulletModel.h"

class BattleModel;

class MonsterBulletModel : public BulletModel {
public:
    MonsterBulletModel(BattleModel& battle, int typeId) : battle_(battle), typeId_(typeId) {}
    ~MonsterBulletModel() override = default;

    void init(int power, float x, float y);
    bool detectCollision() override;
    // The wall object at the bullet's height takes the power.
    void hitDefender();

    int getSeqId() const { return seqId_; }
    void setSeqId(int seqId) { seqId_ = seqId; }
    int getTypeId() const { return typeId_; }
    void setTypeId(int typeId) { typeId_ = typeId; }
    int getPower() const { return power_; }

private:
    BattleModel& battle_;
    int seqId_ = 0;
    int power_ = 0;
    int typeId_;
};

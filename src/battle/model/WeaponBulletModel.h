#pragma once
// A bullet of the player's weapons: flies in sub-steps of at most MAX_MOVE_DISTANCE units with a
// hit test after each, hands damage to the monsters it meets and is finished at its first hit or
// at the field's bounds. The kinds change how it hits.

#include "battle/model/BulletModel.h"

class BattleModel;
class MonsterModel;

class WeaponBulletModel : public BulletModel {
public:
    static constexpr int MAX_MOVE_DISTANCE = 20;
    // A bullet outside 0..FIELD_BOUND on either axis is finished.
    static constexpr float FIELD_BOUND = 2048;

    explicit WeaponBulletModel(int weaponId) : weaponId_(weaponId) {}

    // At (x, y) flying straight at speed along the angle.
    void init(float x, float y, float speed, float angle);
    bool update(float dt) override;
    bool detectCollision() override;
    // Hands one hit's damage share to the monster; ends finishes the bullet. Whether the hit
    // test stops at this monster.
    virtual bool hitMonster(MonsterModel* monster, float share, bool ends);

    void remove() { finished_ = true; }
    bool isFinished() const { return finished_; }
    int getWeaponId() const { return weaponId_; }
    int getSeqId() const { return seqId_; }
    void setSeqId(int seqId) { seqId_ = seqId; }
    // The bullet manager binds the bullet to its battle when it adds it.
    void setBattle(BattleModel* battle) { battle_ = battle; }
    BattleModel* getBattle() const { return battle_; }

protected:
    bool isOutOfField() const;

    int weaponId_;
    int seqId_ = -1;
    bool finished_ = false;
    BattleModel* battle_ = nullptr;
};

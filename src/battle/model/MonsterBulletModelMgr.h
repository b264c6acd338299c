#pragma once
// The monsters' live projectiles of one battle. Registers with its battle as the launcher of
// ranged blows; steps every bullet once per frame and drops those that hit in that frame.

#include <memory>
#include <vector>

#include "battle/model/MonsterBulletLauncher.h"
#include "battle/model/MonsterBulletModel.h"

class BattleModel;

class MonsterBulletModelMgr final : public MonsterBulletLauncher {
public:
    explicit MonsterBulletModelMgr(BattleModel& battle);
    ~MonsterBulletModelMgr();

    void init();
    void clear();
    // A bullet of the type from (x, y) toward the landing line of the wall object at height y.
    MonsterBulletModel* create(int type, int power, float x, float y);
    void createBullet(int type, int power, float x, float y) override { create(type, power, x, y); }
    // The projectile type of a monster model.
    int getTypeId(int modelId) override;
    void update(float dt);
    void removeBullet(MonsterBulletModel* bullet);
    const std::vector<std::unique_ptr<MonsterBulletModel>>& getBullets() const { return bullets_; }

private:
    BattleModel& battle_;
    int nextSeqId_ = 0;
    int battleIndex_;
    std::vector<std::unique_ptr<MonsterBulletModel>> bullets_;
    std::vector<MonsterBulletModel*> hits_;
};

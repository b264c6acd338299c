#pragma once
// Skill 12: barbed sections dropped in a column at the cast point: the drop damages and pushes back
// the monsters under it; each section then stands as an unbreakable wall object for the keep time
// and strikes back every monster that hits it.

#include <memory>

#include "battle/model/SkillModel.h"
#include "battle/model/WallObject.h"

class BarbedWallObject : public WallObject {
public:
    BarbedWallObject(float x, float y, float width, float height, int battleIndex, int thornDamage);
    // The attacker takes the thorn damage; the section itself takes none.
    void hitDefender(int damage, float x, float y, int attackerSeqId, bool fromReplay) override;
    int getBattleId() const { return battleId_; }
    void setBattleId(int index) { battleId_ = index; }
    int getThornDamage() const { return thorn_; }
    void setBattle(BattleModel* battle) { battle_ = battle; }

private:
    int battleId_;
    int thorn_;
    BattleModel* battle_ = nullptr;
};

class BarbedWallUnitModel : public SkillUnitModel {
public:
    BarbedWallUnitModel(float life, float height) : life_(life), height_(height) {}
    ~BarbedWallUnitModel() override;
    void update(float dt) override;
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    bool isWallAdded() const { return wallAdded_; }
    const BarbedWallObject* getWallObject() const { return wall_.get(); }

private:
    void onAddWall();
    void onEnd();

    float life_;
    float elapsed_ = 0;
    bool wallAdded_ = false;
    float width_ = 110;
    float height_;
    std::unique_ptr<BarbedWallObject> wall_;
};

class BarbedWallModel : public SkillModel {
public:
    void update(float dt) override;
    bool isStarted() const { return started_; }

private:
    void onStart();
    bool started_ = false;
};

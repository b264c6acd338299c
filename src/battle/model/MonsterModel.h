#pragma once
// One monster of one battle: its stats from its zombie row scaled by the mission's rates, its
// place, its status machine (walk to the wall, wait, attack, be hit, be pushed back, die), its
// debuffs and its two speed managers. The special kinds derive from it and change single steps.

#include <memory>

#include "battle/model/DebuffContainerModel.h"
#include "battle/model/MonsterStatus.h"
#include "battle/model/SpeedManager.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

class BattleModel;
class MonsterListener;
struct MonsterSpriteVariable;
class ZombieConfigItem;

class MonsterModel {
public:
    MonsterModel();
    virtual ~MonsterModel();

    virtual void init(int monId, int seqId, float x, float y, float hpRate, float atkRate);
    virtual void update(float dt);
    virtual void updateActions(float dt);
    // Skill damage with an optional push-back; whether the hit was taken.
    virtual bool beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY);
    virtual void beHit(int damage, bool critical);
    virtual void walk(float dt);
    virtual void walkFinished();
    virtual void attackAnimation(float dt);
    virtual void attackFinished();
    virtual void attack2Animation(float dt);
    virtual void attack2Finished();
    virtual void beHitAnimation(float dt);
    virtual void skillAnimation(float dt);
    virtual void skillAttackAnimation(float dt);
    virtual void blockAnimation(float dt);
    virtual void specialAnimation(float dt);
    virtual void repel(float dt);
    virtual void repelFinished();
    virtual void setStatus(MonsterStatus status);

    // Starts an attack when the attack interval has passed since the last one.
    void attack(float dt);
    bool isCanAttack();
    // Lands one blow: on the wall (melee) or as a monster bullet (ranged).
    void hitDefender(float yOffset, int bulletType, float rate);
    void die(bool animate);
    void beRepel(float distance, float dirX, float dirY);
    float getAnimDuration(MonsterStatus status) const;
    float getCurAnimSpeedScale() const;
    bool isCollision(float x, float y) const;
    void retainStop() { ++stopCount_; }
    void releaseStop() { --stopCount_; }
    int getDebuffResist(int debuffType) const;

    MonsterStatus getStatus() const { return status_; }
    bool isDead() const { return status_ == MonsterStatus::DIE; }
    bool isBoss() const { return bossFlag_ > 0; }
    void setListener(MonsterListener* listener) { listener_ = listener; }
    void setConfig(const ZombieConfigItem* config) { config_ = config; }
    const ZombieConfigItem* getConfig() const { return config_; }
    const MonsterSpriteVariable* getData() const { return spriteData_; }
    int getTypeId() const { return type_; }
    DebuffContainerModel* getDebuffContainer() { return debuffs_.get(); }
    SpeedManager* getMoveSpdMgr() { return moveSpdMgr_.get(); }
    SpeedManager* getAtkSpdMgr() { return atkSpdMgr_.get(); }

    int getBattleId() const { return battleId_; }
    void setBattleId(int battleId) { battleId_ = battleId; }
    BattleModel* getBattle() const { return battle_; }
    void setBattle(BattleModel* battle) { battle_ = battle; }
    int getMonId() const { return monId_; }
    int getModelId() const { return modelId_; }
    int getSeqId() const { return seqId_; }
    int getMoveSpeed() const { return moveSpeed_; }
    int getAttackPower() const { return attackPower_; }
    int getHp() const { return hp_; }
    int getFullHp() const { return fullHp_; }
    int getParam() const { return param_; }
    void setParam(int param) { param_ = param; }
    int getBossParam() const { return bossParam_; }
    void setBossParam(int bossParam) { bossParam_ = bossParam; }
    int getBossFlag() const { return bossFlag_; }
    void setBossFlag(int bossFlag) { bossFlag_ = bossFlag; }
    int getRange() const { return range_; }
    float getAttackInterval() const { return attackInterval_; }
    float getTimeSinceAttack() const { return timeSinceAttack_; }
    float getAnimTime() const { return animTime_; }
    int getStopCount() const { return stopCount_; }
    int getAttackKind() const { return attackKind_; }

    engine::Vec2 getPosition() const { return {x_, y_}; }
    engine::Size getBodySize() const { return bodySize_; }
    float getBodyScale() const { return bodyScale_; }
    engine::Vec2 getHeadOffset() const { return headOffset_; }
    engine::Vec2 getBottomOffset() const { return bottomOffset_; }
    engine::Vec2 getCenterOffset() const { return centerOffset_; }
    float getFlyHeight() const { return flyHeight_; }
    engine::Vec2 getDir() const { return dir_; }

protected:
    // Right edge of the wall object in the way at this monster's height.
    float wallEdge();
    // The one way into DIE: stops, notifies the listener; the manager then removes it as a kill.
    void enterDeath(bool animate);
    // A random height for a boss on the battle's boss location stream.
    float randomBossY();
    // Advances a strike animation by `step`: the defender is hit once past `hitAt`; true when
    // the animation has run out (ready for the next strike).
    bool advanceStrike(float step, float hitAt);

    int battleId_ = 0;
    BattleModel* battle_ = nullptr;
    int monId_ = -1;
    int modelId_ = 0;
    int seqId_ = -1;
    int moveSpeed_ = 40;
    int attackPower_ = 10;
    int hp_ = 100;
    int fullHp_ = 100;
    int param_ = 0;
    int bossParam_ = 0;
    int bossFlag_ = 0;
    float x_ = 0;
    float y_ = 0;
    engine::Size bodySize_{30, 150};
    float bodyScale_ = 1.2f;
    engine::Vec2 headOffset_{0, 0};
    engine::Vec2 bottomOffset_{0, 0};
    engine::Vec2 centerOffset_{0, 0};
    float flyHeight_ = 0;
    engine::Vec2 dir_{-1, 0};
    MonsterStatus status_ = MonsterStatus::WALK;
    int attackKind_ = 1;
    int range_ = 600;
    float attackInterval_ = 3;
    float timeSinceAttack_ = 0;
    int skillMoveSpeed_ = 350;
    float pushSpeed_ = 0;
    float pushAcceleration_ = 0;
    engine::Vec2 pushDir_{0, 0};
    float animTime_ = 0;
    float animDuration_ = 0;
    float hitTime_ = 0;
    float hit2Time_ = 0;
    bool hitDone_ = false;
    int type_ = 0;
    int stopCount_ = 0;
    MonsterListener* listener_ = nullptr;
    std::unique_ptr<DebuffContainerModel> debuffs_;
    std::unique_ptr<SpeedManager> moveSpdMgr_;
    std::unique_ptr<SpeedManager> atkSpdMgr_;
    const MonsterSpriteVariable* spriteData_ = nullptr;
    const ZombieConfigItem* config_ = nullptr;
};

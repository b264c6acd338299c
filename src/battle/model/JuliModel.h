#pragma once
// The jumping boss (model 904). A phase decides each frame's step, the status only names the
// animation: it runs, rushes into its attack braking to a stop, stands and attacks at its
// interval; below half hit points it leaps back, gathers and spins hit after hit until it is
// stunned; a skill hit while stunned makes it leap back and run again. Untouchable while it
// spins or jumps.

#include "battle/model/JumpArc.h"
#include "battle/model/MonsterModel.h"

class JuliListener;

class JuliModel : public MonsterModel {
public:
    enum Phase { RUN = 0, STAND = 1, GATHER = 2, ROTATE = 3, STUN = 4, RUSH_ATTACK = 5, ATTACK = 6, JUMP = 7 };

    static constexpr float JUMP_X = 1080;
    static constexpr float JUMP_DURATION = 0.5f;
    static constexpr float JUMP_HEIGHT = 80;
    static constexpr float GATHER_TIME = 1.5f;
    static constexpr float STUN_TIME = 1.5f;
    static constexpr float ROTATE_HIT_TIME = 0.267f;
    static constexpr int ROTATION_HITS = 5;

    void init(int monId, int seqId, float x, float y, float hpRate, float atkRate) override;
    void updateActions(float dt) override;
    bool beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) override;
    void beHit(int damage, bool critical) override;
    void attackAnimation(float dt) override;

    void jump(float x, float y);
    void updateRun(float dt);
    void updateStand();
    void updateGather(float dt);
    void updateRotate(float dt);
    void updateStun(float dt);
    void updateRushAttack(float dt);
    void updateJump(float dt);
    void setCustomListener(JuliListener* listener) { customListener_ = listener; }
    float getJumpDstY() const { return jumpTargetY_; }
    float getJumpDuration() const { return JUMP_DURATION; }
    int getPhase() const { return phase_; }
    int getRotationHits() const { return rotationHits_; }
    float getRushDistance() const { return rushDistance_; }
    float getRushSpeed() const { return rushSpeed_; }

private:
    bool untouchable() const { return phase_ == ROTATE || phase_ == JUMP; }

    int rotationHits_ = 0;
    float jumpTargetY_ = 0;
    JumpArc arc_;
    bool gatherAfterLanding_ = false;
    float attackHitTime_ = 0;
    float rushAcceleration_ = 0;
    float rushSpeed_ = 0;
    float rushDistance_ = 0;
    JuliListener* customListener_ = nullptr;
    int phase_ = RUN;
};

#pragma once
// The rushing boss (model 906): every status change after JUMP_INTERVAL seconds without a jump
// becomes a leap back into its rush wind-up (untouchable), after which it charges the wall at
// five times its speed and strikes five times; each attack is followed by its second attack. It
// blocks one skill hit per BLOCK_INTERVAL seconds and slides back.

#include "battle/model/JumpArc.h"
#include "battle/model/MonsterModel.h"

class LavaTyrantModel : public MonsterModel {
public:
    static constexpr float JUMP_X = 1080;
    static constexpr float JUMP_DURATION = 0.5f;
    static constexpr float JUMP_HEIGHT = 80;
    static constexpr float RUSH_FACTOR = 5;
    static constexpr float BLOCK_SLIDE = 80;

    void updateActions(float dt) override;
    bool beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) override;
    void beHit(int damage, bool critical) override;
    void walk(float dt) override;
    void walkFinished() override;
    void attackFinished() override;
    void skillAnimation(float dt) override;
    void skillAttackAnimation(float dt) override;
    void blockAnimation(float dt) override;
    void specialAnimation(float dt) override;
    void setStatus(MonsterStatus status) override;

    void jump(float x, float y);
    bool isRush() const { return rushing_; }
    float getJumpDstY() const { return jumpTargetY_; }
    float getJumpDuration() const { return JUMP_DURATION; }
    float getJumpTimer() const { return jumpTimer_; }
    float getBlockTimer() const { return blockTimer_; }
    int getSkillHitIndex() const { return skillHitIndex_; }

private:
    float rushWindUp_ = 1.5f;
    bool rushing_ = false;
    float jumpTimer_ = 0;
    float jumpInterval_ = 10;
    float blockTimer_ = 0;
    float blockInterval_ = 10;
    float blockDuration_ = 1.5f;
    float jumpTargetY_ = 0;
    JumpArc arc_;
    float skillHitTimes_[5] = {0.2f, 0.433f, 0.7f, 1.3f, 1.566f};
    int skillHitIndex_ = 0;
    bool slidePending_ = true;
};

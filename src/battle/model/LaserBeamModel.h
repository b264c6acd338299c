#pragma once
// Skill 14: the main cannon becomes a beam for a while: it gathers, then ten times a second hits
// and pushes back every monster on the line along the cannon's angle, then fades.

#include "battle/model/SkillModel.h"

class CannonModel;

class LaserBeamUnitModel : public SkillUnitModel {
public:
    static constexpr int OVER = 0;
    static constexpr int GATHERING = 1;
    static constexpr int FIRING = 2;
    static constexpr int FADING = 3;

    LaserBeamUnitModel(float firingTime, float thickness) : firingTime_(firingTime), thickness_(thickness) {}
    void update(float dt) override;
    // The main cannon's angle, degrees; 0 without a cannon.
    float getAngle() const;
    float getScaleY() const { return thickness_; }
    int getStatus() const { return phase_; }
    int getShakeCount() const { return ticks_; }
    // The aim range of the skill's data (the length of the line).
    void setLength(float length) { length_ = length; }

private:
    void tick();

    float tickInterval_ = 0.1f;
    float gatherTime_ = 0.6f;
    float firingTime_;
    float elapsed_ = 0;
    float nextTick_ = 0.6f;
    float fadeTime_ = 0.4f;
    float thickness_;
    int phase_ = GATHERING;
    int ticks_ = 0;
    float length_ = 0;
};

class LaserBeamModel : public SkillModel {
public:
    void update(float dt) override;
    bool isStarted() const { return started_; }

private:
    bool started_ = false;
};

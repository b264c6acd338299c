#pragma once
// Skill 0, the air bombardment: an aircraft's shadow sweeps the field, drops one bomb on its
// centre, and the bomb's blast wave runs out left and right and hits every monster once.

#include <vector>

#include "battle/model/SkillModel.h"

class AirBombarUnitModel : public SkillUnitModel {
public:
    void init() override;
    void update(float dt) override;
    void bomb();
    void updateDamage();
    float getDelay() const { return delay_; }
    float getRotation() const { return rotation_; }
    bool isBombed() const { return bombed_; }
    float getBlastLeft() const { return blastLeft_; }
    float getBlastRight() const { return blastRight_; }

private:
    float delay_ = 0.5f;
    float elapsed_ = 0;
    float speedValue_ = 2000;
    engine::Vec2 velocity_;
    float rotation_ = 60;
    float blastLeft_ = 0;
    float blastRight_ = 0;
    float blastSpread_ = 1200;
    bool bombed_ = false;
    std::vector<int> hit_;
};

class AircraftBombardModel : public SkillModel {
public:
    AircraftBombardModel();
    void update(float dt) override;
    void updateShadow(float dt);
    engine::Vec2 getShadowPos() const { return {shadowX_, shadowY_}; }
    bool isShadowVisible() const { return shadowVisible_; }

private:
    float shadowX_ = -960;
    float shadowY_ = 450;
    float shadowSpeed_ = 2000;
    bool shadowVisible_ = false;
    float startDelay_ = 0;
    float nextDropX_;
    float dropSpacing_;
    int drops_ = 0;
};

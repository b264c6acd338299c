#pragma once
// A skill's numbers in one battle: power, effect size, charges and cooldown, its aim shape, how
// many units a cast makes and how long they stay.

class SkillDataModel {
public:
    SkillDataModel(int id, int power, float cooldown, int charges, int param);

    // The cooldown timer runs only while charges remain.
    void update(float dt);
    // Ready: the timer has passed the cooldown length.
    bool isCooldown() const { return timer_ > cooldown_; }
    // Uses a charge and restarts the cooldown.
    void cast();
    // The per-stage numbers of an evolution stage (item id = skill id x 10 + stage).
    void initParam(int itemId);

    int getId() const { return id_; }
    int getPower() const { return power_; }
    void setPower(int power) { power_ = power; }
    int getRange() const { return range_; }
    void setRange(int range) { range_ = range; }
    int getNum() const { return charges_; }
    void setNum(int charges) { charges_ = charges; }
    float getDuration() const { return cooldown_; }
    void setDuration(float seconds) { cooldown_ = seconds; }
    float getCooldown() const { return timer_; }
    void setCooldown(float seconds) { timer_ = seconds; }
    int getAimRange() const { return aimRange_; }
    void setAimRange(int range) { aimRange_ = range; }
    int getAimType() const { return aimType_; }
    void setAimType(int type) { aimType_ = type; }
    int getUnitCount() const { return unitCount_; }
    void setUnitCount(int count) { unitCount_ = count; }
    float getKeepTime() const { return keepTime_; }
    void setKeepTime(float seconds) { keepTime_ = seconds; }
    int getParam() const { return param_; }
    void setParam(int param) { param_ = param; }

private:
    int id_;
    int power_;
    int range_ = 110;
    int charges_;
    float cooldown_;
    float timer_ = 0;
    int aimRange_ = 150;
    int aimType_ = 0;
    int unitCount_ = 1;
    float keepTime_ = 0;
    int param_;
};

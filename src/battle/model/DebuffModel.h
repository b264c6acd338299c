#pragma once
// A timed effect on one monster: freeze (0), palsy (1) or burn (2). Damage comes in ticks, at
// most one per step.

class BattleModel;

class DebuffModel {
public:
    static constexpr int FREEZE = 0;
    static constexpr int PALSY = 1;
    static constexpr int BURN = 2;

    virtual ~DebuffModel() = default;

    virtual void update(float dt);
    virtual void onStart() {}
    virtual void onEnd() {}
    // Hurts the target by one tick; true when the target is gone or now dead.
    virtual bool onTargetDamaged();
    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    // Keeps the longer of the remaining and the new duration; the started flag, the tick count
    // and the elapsed time stay.
    void init(int type, float duration, int monsterSeqId, float interval, int damage);
    float getDuration() const { return duration_; }
    int getType() const { return type_; }
    int getTarget() const { return target_; }
    bool isStarted() const { return started_; }

    void setBattle(BattleModel* battle) { battle_ = battle; }

protected:
    BattleModel* battle_ = nullptr;
    int battleId_ = 0;
    float duration_ = -1.0f;
    bool started_ = false;
    int target_ = -1;
    int type_ = 0;
    bool frozen_ = false;
    float interval_ = 0;
    int damage_ = 0;
    int tickCount_ = 1;
    float elapsed_ = 0;
};

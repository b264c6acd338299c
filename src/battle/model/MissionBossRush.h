#pragma once
// Boss rush (stage mode 2): waves of scripted monsters, one after another, against a countdown
// that runs only while a wave is on the field and gains five seconds at each new wave. The score
// counts the waves reached and how much of the current wave's boss hit points was taken.

#include <functional>

#include "battle/model/MissionBase.h"

class CombatBossrushConfigItem;

class MissionBossRush : public MissionBase {
public:
    static constexpr int START_DELAY = 5000;
    static constexpr int WAVE_GAP = 2000;
    static constexpr int DEAD_TIME = 60000;
    static constexpr int WAVE_BONUS = 5000;

    explicit MissionBossRush(std::function<void()> onNewWave);

    void init(int stageId, int missionId, int battleIndex) override;
    void initCustomZombie() override;
    void initParams() override;
    void update(float dt) override;
    void updateCustom(float dt) override;
    bool isFinished() override;
    void processResult(bool win) override;
    ItemAmounts getPreviewRewardItems() override;
    bool isLoaded() const override { return loaded_; }

    // Loads the wave of the current wave number.
    void loadWave();
    void updateWave(float dt);
    int getWaveNum() const { return wave_; }
    int getWaveTotalNum() const { return totalWaves_; }
    int getDeadTime() const { return deadTime_; }
    int getScore() const { return score_; }
    bool isWaveOnField() const { return waveOnField_; }
    // The share of the current wave's boss hit points taken, 0 to 100.
    int bossPercent() const;

private:
    std::function<void()> onNewWave_;
    int wave_ = 1;
    int totalWaves_ = 0;
    int waveGap_ = WAVE_GAP;
    int nextWaveTime_ = START_DELAY;
    int deadTime_ = DEAD_TIME;
    int score_ = 0;
    bool waveOnField_ = false;
    bool firstWave_ = true;
    bool loaded_ = false;
};

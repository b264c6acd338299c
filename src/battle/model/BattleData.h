#pragma once
// The counters of one battle: kills, coins collected and whether the special skill was used.

class BattleData {
public:
    void addKills() { ++kills_; }
    void addCoin(int n) { coin_ += n; }
    void resetCoin() { coin_ = 0; }
    void specialSkill() { specialSkillUsed_ = true; }
    void clear();

    int getKills() const { return kills_; }
    int getCoin() const { return coin_; }
    bool isUseSpecialSkill() const { return specialSkillUsed_; }

private:
    int kills_ = 0;
    int coin_ = 0;
    bool specialSkillUsed_ = false;
};

#pragma once
// The player's two ladders: the honour rank (raised by honour exp, rewarded at each rank-up) and
// the VIP level (raised by VIP exp from purchases), and the rank table's questions. Changes the
// local player's saver without saving; the callers save.

class PlayerMgr {
public:
    static PlayerMgr* getInstance();

    // "player_rank" by rank; the value in brackets without a row.
    int getWallHp(int rank) const;   // "wall_hp" (1000)
    int getMetal(int rank) const;    // "honor_rank" (1)
    int getStar(int rank) const;     // "star" (0)
    int getMaxStar(int rank) const;  // "max_star" (1)
    int getFullExp(int rank) const;  // "exp" (0)
    // exp x 100 / the rank's "exp"; 0 without a row or for an "exp" of 0.
    int getHonorPercent(int rank, int exp) const;

    // At most one rank-up per call; the rank's reward goes to the materials.
    void addHonorExp(int amount);
    // As many VIP levels as the total reaches.
    void addVipExp(int amount);

    int getHonorRewardId() const { return honorRewardId_; }
    void setHonorRewardId(int id) { honorRewardId_ = id; }
    bool isShowHonor() const { return showHonor_; }
    void setShowedHonor() { showHonor_ = false; }

private:
    PlayerMgr() = default;

    bool showHonor_ = false;
    int honorRewardId_ = -1;
};

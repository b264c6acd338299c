#pragma once
// The campaign missions the player fights next: the three difficulties and their reached stages,
// the main mission of a stage, branch missions searched on the stage map, the mission energy on
// the device clock and its purchases, and the daily attempts of the combat modes.

#include <cstdint>

class MissionStageSaver;
class StageInfoConfigItem;

// The difficulty tab selected on the stage map (UIDataCache); the scenes register it.
class SelectedDifficulty {
public:
    virtual ~SelectedDifficulty() = default;
    // 0 normal, 1 hard, 2 nightmare.
    virtual int getDifficultTabId() = 0;
};

// Processing of a won campaign mission without a battle; the battle model registers it. It
// builds the campaign mission of that stage and mission on battle index 0 and processes its
// result as a win (rewards, stage or experience, removal of a branch mission, save).
class CampaignMissionClaim {
public:
    virtual ~CampaignMissionClaim() = default;
    virtual void processWonMission(int stageId, int missionId) = 0;
};

class MissionManager {
public:
    static constexpr int ENERGY_COOL_DOWN = 360;
    static constexpr int ENERGY_RECHARGE_COUNT = 25;
    static constexpr int MISSION_SEARCH_COST_ENERGY = 5;
    static constexpr int MISSION_BRANCH_MAX_NUMBER = 2;
    static constexpr int RECHARGE_COST_BATTERY = 1;
    static constexpr int DIFFCULT_UNLOCK_STAGE_ID[3] = {0, 25, 50};
    // Seconds a searched branch mission stays on the map.
    static constexpr int BRANCH_MISSION_LIFETIME = 1800;

    static MissionManager* getInstance();

    // Registered by the higher layers (null unregisters); not owned.
    static void setSelectedDifficulty(SelectedDifficulty* source);
    static void setCampaignMissionClaim(CampaignMissionClaim* claim);

    // After every document load: forgets the current mission of the previous document.
    void init();

    int getMainMissionId();
    bool isMainBossMission() const;
    int getMainMissionFullExp(int stageId) const;
    // The row of the highest stage id not above the reached stage of the difficulty; null when none.
    const StageInfoConfigItem* getNormalStageConfigItem(int difficulty) const;
    bool isMapClear(int stageId) const;
    // Difficulty d is open once the reached stage of difficulty 0 is at least its unlock stage.
    bool isDifficultUnlock(int difficulty) const;
    int getMissionType(int missionId) const;
    // "reward_id" of the mission (0 = the main mission); 0 without a row.
    int getMissionRewardId(int missionId);
    int getCurrentBattleBg();
    void takeMission(int seqId);
    int getCurrentMissionId() const { return currentMissionId_; }
    int getCurrentMissionSeqId() const { return currentSeqId_; }
    bool isMainMission() const { return currentSeqId_ == 0; }
    int getMissionExpireLeft(int seqId) const;
    void claimMissionReward(int seqId);

    int getEnergy() const;
    int getEnergyFull() const;
    void updateEnergy();
    int getNextEnergyRecoverLeft() const;
    // 1 spent, 0 refused; does not save.
    int costEnergy(int amount);
    int getCostEnergy() const;
    int getEnergyBuyTimesLeft();
    // Crystals of the next purchase; -1 when the price table is empty.
    int getEnergyPrice() const;
    // 0 bought; 3 no battery, 8 no crystal purchase left today or no price, 2 crystals short.
    int buyEnergy(bool battery);

    // A candidate mission for the next search; -1 when two are held or the stage offers none.
    int getBranchMission() const;
    // A free map cube for the mission; -1 when every cube of its type is taken.
    int allocMissionCube(int missionId) const;
    // 0 found; 5 two held or nothing to find (no candidate, no free cube); 4 energy short.
    int searchMission();
    void updateMissions();
    // 1 allowed (check-only) or an attempt spent, 0 no attempt left; any other mode 1.
    int startMission(int stageId, int mode, bool checkOnly);
    int getMissionExp(float) const { return 5; }

private:
    int selectedDifficulty() const;
    MissionStageSaver* saver() const;

    int currentMissionId_ = 0;
    int currentSeqId_ = 0;
    // The stage of the last main-mission lookup; -1 when it found no row.
    int rememberedStageId_ = -1;
};

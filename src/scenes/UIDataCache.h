#pragma once
// What one screen tells the next and what a screen finds again when it reopens: the stage and mode
// of the next fight, selected tabs and items, the home town's scroll position, the upgrade flags,
// the loadout's capacities, and snapshots of the mission and player savers. Lasts for the run;
// nothing is saved. It is the selected difficulty that the mission manager and the battle read.
// GL thread only.

#include <map>
#include <memory>

#include "managers/MissionManager.h"
#include "ui/UiServices.h"

namespace engine {
class Node;
}
class MissionStageSaver;
class PlayerSaver;

class UIDataCache : public SelectedDifficulty, public UpgradeFlags {
public:
    static UIDataCache* getInstance();

    virtual int getStageId() const { return stageId_; }
    virtual void setStageId(int value) { stageId_ = value; }
    int getDifficultTabId() override { return difficultTabId_; }
    virtual void setDifficultTabId(int value) { difficultTabId_ = value; }
    virtual int getMissionType() const { return missionType_; }
    virtual void setMissionType(int value) { missionType_ = value; }
    virtual int getMissionSeqId() const { return missionSeqId_; }
    virtual void setMissionSeqId(int value) { missionSeqId_ = value; }
    virtual int getTotalCapacity() const { return totalCapacity_; }
    int getWeaponId() const override { return weaponId_; }
    virtual void setWeaponId(int value) { weaponId_ = value; }
    virtual int getWeaponAccessoryIndex() const { return weaponAccessoryIndex_; }
    virtual void setWeaponAccessoryIndex(int value) { weaponAccessoryIndex_ = value; }
    int getSkillId() const override { return skillId_; }
    virtual void setSkillId(int value) { skillId_ = value; }
    virtual int getAccessoryId() const { return accessoryId_; }
    virtual void setAccessoryId(int value) { accessoryId_ = value; }
    virtual int getUpgradeIndex() const { return upgradeIndex_; }
    virtual void setUpgradeIndex(int value) { upgradeIndex_ = value; }
    virtual int getEquipAccessoryType() const { return equipAccessoryType_; }
    virtual void setEquipAccessoryType(int value) { equipAccessoryType_ = value; }
    virtual int getEquipAccessoryId() const { return equipAccessoryId_; }
    virtual void setEquipAccessoryId(int value) { equipAccessoryId_ = value; }
    virtual bool getMainMission() const { return mainMission_; }
    virtual void setMainMission(bool value) { mainMission_ = value; }
    virtual engine::Node* getAccessoryPanel() const { return accessoryPanel_; }
    virtual void setAccessoryPanel(engine::Node* value) { accessoryPanel_ = value; }
    virtual float getHomeOffset() const { return homeOffset_; }
    virtual void setHomeOffset(float value) { homeOffset_ = value; }
    virtual int getWeaponIdx() const { return weaponIdx_; }
    virtual void setWeaponIdx(int value) { weaponIdx_ = value; }
    virtual int getCannonIdx() const { return cannonIdx_; }
    virtual void setCannonIdx(int value) { cannonIdx_ = value; }
    virtual int getTowerIdx() const { return towerIdx_; }
    virtual void setTowerIdx(int value) { towerIdx_ = value; }
    virtual int getShopTabIdx() const { return shopTabIdx_; }
    virtual void setShopTabIdx(int value) { shopTabIdx_ = value; }
    virtual int getRankTabIdx() const { return rankTabIdx_; }
    virtual void setRankTabIdx(int value) { rankTabIdx_ = value; }
    virtual int getRankCombatTabIdx() const { return rankCombatTabIdx_; }
    virtual void setRankCombatTabIdx(int value) { rankCombatTabIdx_ = value; }
    virtual int getRankNormalTabIdx() const { return rankNormalTabIdx_; }
    virtual void setRankNormalTabIdx(int value) { rankNormalTabIdx_ = value; }
    virtual int getCombatIdx() const { return combatIdx_; }
    virtual void setCombatIdx(int value) { combatIdx_ = value; }
    virtual int getEventTabIdx() const { return eventTabIdx_; }
    virtual void setEventTabIdx(int value) { eventTabIdx_ = value; }
    virtual int getAdVideoId() const { return adVideoId_; }
    virtual void setAdVideoId(int value) { adVideoId_ = value; }
    virtual int getWeaponUpgradeTabIdx() const { return weaponUpgradeTabIdx_; }
    virtual void setWeaponUpgradeTabIdx(int value) { weaponUpgradeTabIdx_ = value; }
    bool getWeaponEvolved() const override { return weaponEvolved_; }
    void setWeaponEvolved(bool value) override { weaponEvolved_ = value; }
    bool getWeaponStaruped() const override { return weaponStaruped_; }
    void setWeaponStaruped(bool value) override { weaponStaruped_ = value; }
    bool getSkillStaruped() const override { return skillStaruped_; }
    void setSkillStaruped(bool value) override { skillStaruped_ = value; }

    // Stores the weapon's capacity and totals the capacities of the four equipped weapons, then
    // posts UI_updateTotalCapacity.
    void updateCapacity(int weaponId, int capacity);
    int getCapacity(int weaponId) const;

    // Deep copies of the local player's live savers.
    void snapshotMission();
    void snapshotPlayer();
    MissionStageSaver* getMissionSnapshot() const { return missionSnapshot_.get(); }
    PlayerSaver* getPlayerSnapshot() const { return playerSnapshot_.get(); }

    // Every field back to its start value (tests).
    void reset();

    UIDataCache(const UIDataCache&) = delete;
    UIDataCache& operator=(const UIDataCache&) = delete;

private:
    // Registers itself as the selected difficulty of the mission manager and the battle, and as
    // the UI kit's upgrade flags.
    UIDataCache();
    ~UIDataCache() override;

    int stageId_ = 0;
    int difficultTabId_ = 0;
    int missionType_ = 0;
    int missionSeqId_ = 0;
    int weaponId_ = 0;
    int weaponAccessoryIndex_ = 0;
    int skillId_ = 0;
    int accessoryId_ = 0;
    int upgradeIndex_ = 0;
    int equipAccessoryType_ = 0;
    int equipAccessoryId_ = 0;
    bool mainMission_ = false;
    engine::Node* accessoryPanel_ = nullptr;
    float homeOffset_ = -700.0f;
    int weaponIdx_ = 0;
    int cannonIdx_ = 0;
    int towerIdx_ = 0;
    int shopTabIdx_ = 0;
    int rankTabIdx_ = 0;
    int rankCombatTabIdx_ = 0;
    int rankNormalTabIdx_ = 0;
    int combatIdx_ = 0;
    int eventTabIdx_ = 0;
    int adVideoId_ = 0;
    int weaponUpgradeTabIdx_ = 0;
    bool weaponEvolved_ = false;
    bool weaponStaruped_ = false;
    bool skillStaruped_ = false;
    int totalCapacity_ = 0;
    std::map<int, int> capacities_;
    std::unique_ptr<MissionStageSaver> missionSnapshot_;
    std::unique_ptr<PlayerSaver> playerSnapshot_;
};

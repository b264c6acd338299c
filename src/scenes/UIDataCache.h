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

    virtual int getStageId() const { return state_.stageId; }
    virtual void setStageId(int value) { state_.stageId = value; }
    int getDifficultTabId() override { return state_.difficultTabId; }
    virtual void setDifficultTabId(int value) { state_.difficultTabId = value; }
    virtual int getMissionType() const { return state_.missionType; }
    virtual void setMissionType(int value) { state_.missionType = value; }
    virtual int getMissionSeqId() const { return state_.missionSeqId; }
    virtual void setMissionSeqId(int value) { state_.missionSeqId = value; }
    virtual int getTotalCapacity() const { return state_.totalCapacity; }
    int getWeaponId() const override { return state_.weaponId; }
    virtual void setWeaponId(int value) { state_.weaponId = value; }
    virtual int getWeaponAccessoryIndex() const { return state_.weaponAccessoryIndex; }
    virtual void setWeaponAccessoryIndex(int value) { state_.weaponAccessoryIndex = value; }
    int getSkillId() const override { return state_.skillId; }
    virtual void setSkillId(int value) { state_.skillId = value; }
    virtual int getAccessoryId() const { return state_.accessoryId; }
    virtual void setAccessoryId(int value) { state_.accessoryId = value; }
    virtual int getUpgradeIndex() const { return state_.upgradeIndex; }
    virtual void setUpgradeIndex(int value) { state_.upgradeIndex = value; }
    virtual int getEquipAccessoryType() const { return state_.equipAccessoryType; }
    virtual void setEquipAccessoryType(int value) { state_.equipAccessoryType = value; }
    virtual int getEquipAccessoryId() const { return state_.equipAccessoryId; }
    virtual void setEquipAccessoryId(int value) { state_.equipAccessoryId = value; }
    virtual bool getMainMission() const { return state_.mainMission; }
    virtual void setMainMission(bool value) { state_.mainMission = value; }
    virtual engine::Node* getAccessoryPanel() const { return state_.accessoryPanel; }
    virtual void setAccessoryPanel(engine::Node* value) { state_.accessoryPanel = value; }
    virtual float getHomeOffset() const { return state_.homeOffset; }
    virtual void setHomeOffset(float value) { state_.homeOffset = value; }
    virtual int getWeaponIdx() const { return state_.weaponIdx; }
    virtual void setWeaponIdx(int value) { state_.weaponIdx = value; }
    virtual int getCannonIdx() const { return state_.cannonIdx; }
    virtual void setCannonIdx(int value) { state_.cannonIdx = value; }
    virtual int getTowerIdx() const { return state_.towerIdx; }
    virtual void setTowerIdx(int value) { state_.towerIdx = value; }
    virtual int getShopTabIdx() const { return state_.shopTabIdx; }
    virtual void setShopTabIdx(int value) { state_.shopTabIdx = value; }
    virtual int getRankTabIdx() const { return state_.rankTabIdx; }
    virtual void setRankTabIdx(int value) { state_.rankTabIdx = value; }
    virtual int getRankCombatTabIdx() const { return state_.rankCombatTabIdx; }
    virtual void setRankCombatTabIdx(int value) { state_.rankCombatTabIdx = value; }
    virtual int getRankNormalTabIdx() const { return state_.rankNormalTabIdx; }
    virtual void setRankNormalTabIdx(int value) { state_.rankNormalTabIdx = value; }
    virtual int getCombatIdx() const { return state_.combatIdx; }
    virtual void setCombatIdx(int value) { state_.combatIdx = value; }
    virtual int getEventTabIdx() const { return state_.eventTabIdx; }
    virtual void setEventTabIdx(int value) { state_.eventTabIdx = value; }
    virtual int getAdVideoId() const { return state_.adVideoId; }
    virtual void setAdVideoId(int value) { state_.adVideoId = value; }
    virtual int getWeaponUpgradeTabIdx() const { return state_.weaponUpgradeTabIdx; }
    virtual void setWeaponUpgradeTabIdx(int value) { state_.weaponUpgradeTabIdx = value; }
    bool getWeaponEvolved() const override { return state_.weaponEvolved; }
    void setWeaponEvolved(bool value) override { state_.weaponEvolved = value; }
    bool getWeaponStaruped() const override { return state_.weaponStaruped; }
    void setWeaponStaruped(bool value) override { state_.weaponStaruped = value; }
    bool getSkillStaruped() const override { return state_.skillStaruped; }
    void setSkillStaruped(bool value) override { state_.skillStaruped = value; }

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

    // What the cache holds at the start of a run; reset() puts it back.
    struct State {
        int stageId = 0;
        int difficultTabId = 0;
        int missionType = 0;
        int missionSeqId = 0;
        int weaponId = 0;
        int weaponAccessoryIndex = 0;
        int skillId = 0;
        int accessoryId = 0;
        int upgradeIndex = 0;
        int equipAccessoryType = 0;
        int equipAccessoryId = 0;
        bool mainMission = false;
        engine::Node* accessoryPanel = nullptr;
        float homeOffset = -700.0f;
        int weaponIdx = 0;
        int cannonIdx = 0;
        int towerIdx = 0;
        int shopTabIdx = 0;
        int rankTabIdx = 0;
        int rankCombatTabIdx = 0;
        int rankNormalTabIdx = 0;
        int combatIdx = 0;
        int eventTabIdx = 0;
        int adVideoId = 0;
        int weaponUpgradeTabIdx = 0;
        bool weaponEvolved = false;
        bool weaponStaruped = false;
        bool skillStaruped = false;
        int totalCapacity = 0;
        std::map<int, int> capacities;
    };

    State state_;
    std::unique_ptr<MissionStageSaver> missionSnapshot_;
    std::unique_ptr<PlayerSaver> playerSnapshot_;
};

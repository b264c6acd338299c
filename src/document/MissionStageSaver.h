#pragma once
// Campaign progress per difficulty, mission energy, branch missions, combat modes, ranking season.

#include <cstdint>
#include <map>

#include "document/BaseSaver.h"
#include "document/CombatItemSaver.h"
#include "document/MissionItemSaver.h"
#include "document/SaverItems.h"

class MissionStageSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_DIFFICULT_STAGE;
    static const char* const KEY_DIFFICULT_EXP;
    static const char* const KEY_DIFFICULT_VIEWED;
    static const char* const KEY_STAGE_CLEAR_TIMES;
    static const char* const KEY_ENERGY_COUNT;
    static const char* const KEY_ENERGY_TIME;
    static const char* const KEY_ENERGY_BUY_TIMES;
    static const char* const KEY_ENERGY_BUY_UPDATE;
    static const char* const KEY_MISSION_ITEMS;
    static const char* const KEY_MISSION_GEN_SEQ_ID;
    static const char* const KEY_COMBAT_ITEMS;
    static const char* const KEY_COMBAT_TIME;
    static const char* const KEY_COMBAT_VIEWED;
    static const char* const KEY_RANK_SEASON_ID;
    // Single-difficulty progress of older documents: read, never written.
    static const char* const KEY_STAGE_ID;
    static const char* const KEY_EXP;

    using Missions = SaverItems<MissionItemSaver>::Map;

    MissionStageSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getStageClearTimes() const { return stageClearTimes_; }
    virtual void setStageClearTimes(int v) { stageClearTimes_ = v; }
    virtual int64_t getEnergyTime() const { return energyTime_; }
    virtual void setEnergyTime(int64_t v) { energyTime_ = v; }
    virtual int getEnergyCount() const { return energyCount_; }
    virtual void setEnergyCount(int v) { energyCount_ = v; }
    virtual int getEnergyBuyTimes() const { return energyBuyTimes_; }
    virtual void setEnergyBuyTimes(int v) { energyBuyTimes_ = v; }
    virtual int64_t getEnergyBuyUpdate() const { return energyBuyUpdate_; }
    virtual void setEnergyBuyUpdate(int64_t v) { energyBuyUpdate_ = v; }
    virtual int64_t getCombatUpdateTime() const { return combatTime_; }
    virtual void setCombatUpdateTime(int64_t v) { combatTime_ = v; }
    virtual bool getCombatViewed() const { return combatViewed_; }
    virtual void setCombatViewed(bool v) { combatViewed_ = v; }
    virtual int getRankSeasonId() const { return rankSeasonId_; }
    virtual void setRankSeasonId(int v) { rankSeasonId_ = v; }

    // Difficulties 0, 1 and 2 are always present; an absent index reads as a new difficulty.
    int getDifficultStageId(int index) const;
    int getDifficultExp(int index) const;
    int getStageId() const { return getDifficultStageId(0); }
    void setDifficultStageId(int index, int stageId) { difficultStage_[index] = stageId; }
    void setDifficultExp(int index, int exp) { difficultExp_[index] = exp; }
    // True once the difficulty has an entry, whatever its flag.
    bool isDifficultViewed(int index) const { return difficultViewed_.count(index) != 0; }
    void setDifficultViewed(int index) { difficultViewed_[index] = true; }

    const Missions& getMissions() const { return missions_.all(); }
    MissionItemSaver* getMissionItem(int seqId) const { return missions_.find(seqId); }
    // Issues the next sequence id (never 0) for a new branch mission.
    void addMission(int missionId, int64_t expireTime, int cubeId);
    void removeMission(int seqId) { missions_.erase(seqId); }
    void clearMissions() { missions_.destroyAll(); }
    // The mode's item, or its defaults while it has none (nothing is added); never null.
    const CombatItemSaver* getCombatItem(int combatId) const { return combats_.view(combatId); }
    // Created on demand, for a change that is kept; never null.
    CombatItemSaver* createCombatItem(int combatId) { return combats_.get(combatId); }

private:
    std::map<int, int> difficultStage_{{0, 1}, {1, 1}, {2, 1}};
    std::map<int, int> difficultExp_{{0, 0}, {1, 0}, {2, 0}};
    std::map<int, bool> difficultViewed_{{0, true}};
    int stageClearTimes_ = 0;
    int energyCount_ = 20;
    int64_t energyTime_ = 0;
    int energyBuyTimes_ = 3;
    int64_t energyBuyUpdate_ = 0;
    SaverItems<MissionItemSaver> missions_;
    int genSeqId_ = 0;
    SaverItems<CombatItemSaver> combats_;
    int64_t combatTime_ = 0;
    bool combatViewed_ = false;
    int rankSeasonId_ = -1;
};

#pragma once
// The script of one battle: which monsters come when and how strong, when the mission's own
// part is over, and what the result grants. Monsters come in three streams: normal monsters at
// an interval, formations at listed times and scripted spawns at given times.

#include <cstddef>
#include <limits>
#include <vector>

#include "document/ItemAmount.h"

class BattleModel;

class MissionBase {
public:
    struct CustomSpawn {
        int monsterId;
        int quantity;
        int startTime;  // milliseconds
        int bossFlag;
        int bossParam;
    };

    // The spacing of the formations of survival and the championship.
    static constexpr int PERIODIC_FORMATION_MS = 10000;

    virtual ~MissionBase() = default;

    virtual void init(int stageId, int missionId, int battleIndex);
    virtual void update(float dt);
    virtual void initNormalZombie() {}
    virtual void initCustomZombie() {}
    virtual void initFormZombie() {}
    virtual void initParams() {}
    virtual void updateMonster(float) {}
    virtual void updateCustom(float) {}
    virtual void processResult(bool win);
    virtual bool isFinished() { return finished_; }
    virtual float getAtkRate() { return atkRate_; }
    virtual float getHpRate() { return hpRate_; }
    virtual ItemAmounts getPreviewRewardItems() { return {}; }
    // Whether the mission found its rows and can run a battle; a battle refuses to start without.
    virtual bool isLoaded() const { return true; }

    // A normal monster at a random height.
    void addMonster(int delay);
    void addMonster(int delay, int y);
    // A given monster at a random height.
    void addMonster(int monsterId, int bossParam, int bossFlag, int delay);

    // The battle this mission runs in; null when it runs outside a battle (a claimed mission).
    void setBattle(BattleModel* battle) { battle_ = battle; }
    BattleModel* getBattle() const { return battle_; }

    bool isWarning() const { return warning_; }
    int getTotalTime() const { return totalTime_; }
    int getCurrentTime() const { return currentTime_; }
    int getBattleIndex() const { return battleIndex_; }
    const std::vector<int>& getMonsterIds() const { return normalIds_; }
    const std::vector<int>& getBossIds() const { return customIds_; }
    const std::vector<int>& getModelIds() const { return modelIds_; }
    const std::vector<CustomSpawn>& getCustomSpawns() const { return customSpawns_; }
    const ItemAmounts& getRewardItems() const { return rewardItems_; }
    int getNormalInterval() const { return normalInterval_; }
    int getNextNormalTime() const { return nextNormalTime_; }
    int getFormationSize() const { return formationSize_; }
    // The earliest start of a boss-flagged scripted spawn; the largest int when none.
    int getBossTime() const { return bossTime_; }

protected:
    // The model ids of the normal ids, then of the scripted ids (duplicates kept).
    void fillModelIds();
    // Sum over boss-flagged scripted spawns of quantity x int(blood x hit-point rate).
    int bossFullHp() const;
    // The interval of a zombie rate (spawns per 1000 s); 0 (logged) for a rate of 0 or less.
    static int intervalOfRate(int zombieSec, const char* owner);
    // The scripted spawns of a custom id, by start time (table order kept within a moment).
    void loadCustomSpawns(int customId);
    // The boss warning three seconds ahead, then every scripted spawn that is due.
    void updateScriptedSpawns();
    // Every scripted spawn whose start time has passed, in order.
    void spawnDueCustoms();
    // Formation-size normal monsters 200 ms apart.
    void spawnFormation();
    // A formation every PERIODIC_FORMATION_MS, and normal monsters at the interval.
    void updatePeriodicMonsters();
    // A normal monster once the next normal time has passed.
    void updateNormalMonsters();
    // The non-zero items of a custom reward row; none when the row is missing.
    static ItemAmounts customRewardItems(int rewardId);
    // Whole seconds as milliseconds, held within 0 .. the largest int.
    static int secondsToMs(int seconds);

    BattleModel* battle_ = nullptr;
    int normalInterval_ = 0;  // 0: no normal monsters
    int nextNormalTime_ = 0;
    float atkRate_ = 1.0f;
    float hpRate_ = 1.0f;
    bool warning_ = false;
    std::vector<int> customIds_;
    std::vector<int> normalIds_;
    std::vector<int> modelIds_;
    std::vector<CustomSpawn> customSpawns_;
    int battleIndex_ = 0;
    int currentTime_ = 0;
    int totalTime_ = 0;
    int formationSize_ = 0;
    int nextPeriodicFormation_ = PERIODIC_FORMATION_MS;
    bool finished_ = false;
    ItemAmounts rewardItems_;
    std::size_t nextCustom_ = 0;
    int bossTime_ = std::numeric_limits<int>::max();
};

#pragma once
// Where monsters come into being: turns a mission's spawn request into a monster of the right
// kind, numbers it, places it and hands it to the battle's monster manager, at once or after a
// delay held in the wait queue.

#include <memory>
#include <set>
#include <vector>

class BattleModel;
class MonsterModel;

class MonsterGenerator {
public:
    struct Item {
        int id = 0;
        float x = 0;
        float y = 0;
        int enqueueTime = 0;  // battle milliseconds
        int delay = 0;        // milliseconds after the enqueue time
        float hpRate = 1;
        float atkRate = 1;
    };

    explicit MonsterGenerator(BattleModel& battle);
    ~MonsterGenerator();

    void init(const std::vector<int>& normalIds);
    // A normal monster id drawn on the battle stream; -1 (logged) when the list is empty.
    int getRandomNormalId();
    float getRandomLocationY();
    float getBornLocationX() const;
    // A monster of the id's kind with its row attached; null (logged once per id) for an id
    // without a zombie row or whose model has no sprite data.
    std::unique_ptr<MonsterModel> createMonster(int monsterId);
    // Spawns now (delay <= 0) or queues; a queued spawn loses its boss parameter and flag.
    void addMonster(int id, float x, float y, int delay, float hpRate, float atkRate, int bossParam, int bossFlag);
    std::unique_ptr<Item> createItem();
    // Spawns every queued entry that is due.
    void update(float dt);
    bool isClear() const { return waitQueue_.empty(); }

    int getSeqCounter() const { return seqCounter_; }
    const std::vector<int>& getNormalIds() const { return normalIds_; }
    const std::vector<std::unique_ptr<Item>>& getWaitQueue() const { return waitQueue_; }
    std::size_t getFreeItemCount() const { return freeItems_.size(); }

private:
    void spawnNow(int id, float x, float y, float hpRate, float atkRate, int bossParam, int bossFlag);
    void updateWaitQueue();
    int battleMilliseconds() const;

    BattleModel& battle_;
    int seqCounter_ = 0;
    int battleIndex_;
    std::vector<int> normalIds_;
    std::vector<std::unique_ptr<Item>> waitQueue_;
    std::vector<std::unique_ptr<Item>> freeItems_;
    std::set<int> reportedIds_;
};

/*
 * Holds the state of one mine as plain fields behind virtual accessors, which loading and saving
 * also use. An instance is bound to a mine id on construction, and that id also gives the name
 * under which it finds and writes its member in the items object. New instances start at level 0,
 * unclaimed, with no workers.
 */
#pragma once
// One mine: its level and the work running in it.

#include <cstdint>

#include "document/BaseSaver.h"

class MineItemSaver : public BaseSaver {
public:
    static const char* const KEY_LEVEL;
    static const char* const KEY_ITEM_ID;
    static const char* const KEY_CLAIMED;
    static const char* const KEY_SPEEDUPED;
    static const char* const KEY_START_TIME;
    static const char* const KEY_TOTAL_TIME;
    static const char* const KEY_WORKER_NUM;

    explicit MineItemSaver(int mineId);

    // Receives the "items" container and reads the member named after this mine.
    void parse(const engine::JsonNode& items) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getItemId() const { return itemId_; }
    // Changes the id field alone; the name given to BaseSaver on construction is not touched.
    virtual void setItemId(int v) { itemId_ = v; }
    virtual int getWorkerNum() const { return workerNum_; }
    virtual void setWorkerNum(int v) { workerNum_ = v; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int v) { level_ = v; }
    virtual int64_t getStartTime() const { return startTime_; }
    virtual void setStartTime(int64_t v) { startTime_ = v; }
    virtual int getTotalTime() const { return totalTime_; }
    virtual void setTotalTime(int v) { totalTime_ = v; }
    virtual bool getClaimed() const { return claimed_; }
    virtual void setClaimed(bool v) { claimed_ = v; }
    virtual int getSpeeduped() const { return speeduped_; }
    virtual void setSpeeduped(int v) { speeduped_ = v; }

private:
    int level_ = 0;
    // No initialiser here: the constructor sets it from the mine id.
    int itemId_;
    bool claimed_ = false;
    int speeduped_ = 0;
    int64_t startTime_ = 0;
    int totalTime_ = 0;
    int workerNum_ = 0;
};

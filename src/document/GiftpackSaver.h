/*
 * Keeps the state of one pack in plain fields behind virtual accessors. The constructor's key
 * gives both the saver name and the initial pack id. parse then fills the other fields from the
 * pack's object, and dump adds such an object to a parent.
 */
#pragma once
// One gift pack of the shop or of an event: refill or offer window, stock, purchases.

#include <cstdint>

#include "document/BaseSaver.h"

class GiftpackSaver : public BaseSaver {
public:
    static const char* const KEY_UPDATE_TIME;
    static const char* const KEY_NUM;
    static const char* const KEY_BUY_TIMES;
    static const char* const KEY_VIEWED;
    static const char* const KEY_CONFIG_ID;

    explicit GiftpackSaver(int key);

    // Receives the pack's own member object.
    void parse(const engine::JsonNode& member) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getPackId() const { return packId_; }
    // Changes only the field: dump still writes under the name made from the constructor's key.
    virtual void setPackId(int v) { packId_ = v; }
    virtual int64_t getUpdateTime() const { return updateTime_; }
    virtual void setUpdateTime(int64_t v) { updateTime_ = v; }
    virtual int getNum() const { return num_; }
    virtual void setNum(int v) { num_ = v; }
    virtual int getBuyTimes() const { return buyTimes_; }
    virtual void setBuyTimes(int v) { buyTimes_ = v; }
    virtual bool getViewed() const { return viewed_; }
    virtual void setViewed(bool v) { viewed_ = v; }
    virtual int getConfigId() const { return configId_; }
    virtual void setConfigId(int v) { configId_ = v; }

private:
    int packId_;
    int64_t updateTime_ = 0;
    int num_ = 0;
    int buyTimes_ = 0;
    bool viewed_ = false;
    int configId_ = 0;
};

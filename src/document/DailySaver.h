/*
 * Holds three plain numbers that callers read and change through the accessors; the setters apply
 * no range or calendar rule, so those belong to the caller.
 */
#pragma once
// Daily sign-in progress.

#include <cstdint>

#include "document/BaseSaver.h"

class DailySaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_SIGN_LAST_TIME;
    static const char* const KEY_SIGN_DAY_NUN;
    static const char* const KEY_SIGN_CONFIG_ID;

    DailySaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int64_t getSignLastTime() const { return signLastTime_; }
    virtual void setSignLastTime(int64_t v) { signLastTime_ = v; }
    virtual int getSignDayNum() const { return signDayNum_; }
    virtual void setSignDayNum(int v) { signDayNum_ = v; }
    virtual int getSignConfigId() const { return signConfigId_; }
    virtual void setSignConfigId(int v) { signConfigId_ = v; }

private:
    int64_t signLastTime_ = 0;
    // Day and config both start at 1, the same values that parse falls back to for missing keys.
    int signDayNum_ = 1;
    int signConfigId_ = 1;
};

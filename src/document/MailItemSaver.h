#pragma once
// One mail: its text type, parameter (masked), claim state, arrival time and attached goods.

#include <cstdint>
#include <utility>
#include <vector>

#include "document/BaseSaver.h"
#include "document/GameSecurity.h"

class MailItemSaver : public BaseSaver {
public:
    static const char* const KEY_TYPE_ID;
    static const char* const KEY_PARAM;
    static const char* const KEY_CLAIMED;
    static const char* const KEY_VIEWED;
    static const char* const KEY_TIME;
    static const char* const KEY_ITEMS;

    // (material id, count) pairs in list order.
    using Items = std::vector<std::pair<int, int>>;

    explicit MailItemSaver(int seqId);

    // Receives the "items" container; without a member named after this mail nothing changes.
    void parse(const engine::JsonNode& items) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getParam() const { return param_.get(); }
    virtual void setParam(int v) { param_.set(v); }
    virtual int getSeqId() const { return seqId_; }
    virtual void setSeqId(int v) { seqId_ = v; }
    virtual int getTypeId() const { return typeId_; }
    virtual void setTypeId(int v) { typeId_ = v; }
    virtual bool getClaimed() const { return claimed_; }
    virtual void setClaimed(bool v) { claimed_ = v; }
    virtual bool getViewed() const { return viewed_; }
    virtual void setViewed(bool v) { viewed_ = v; }
    virtual int64_t getTime() const { return time_; }
    virtual void setTime(int64_t v) { time_ = v; }

    const Items& getItems() const { return items_; }
    void setItems(const Items& items) { items_ = items; }

private:
    int seqId_;
    SecureInt param_{0};
    int typeId_ = 0;
    bool claimed_ = false;
    bool viewed_ = false;
    int64_t time_ = 0;
    Items items_;
};

/*
 * Carries one branch mission between its owner's id-keyed collection and JSON. The sequence id
 * passed to the constructor fixes the member name; the owner then fills in the rest, through
 * setters for a new mission or through parse() for a stored one.
 */
#pragma once
// One branch mission on offer: its mission, expiry time and map cell.

#include <cstdint>

#include "document/BaseSaver.h"

class MissionItemSaver : public BaseSaver {
public:
    static const char* const KEY_SEQ_ID;
    static const char* const KEY_ID;
    static const char* const KEY_EXPIRE_TIME;
    static const char* const KEY_CUBE;
    static const char* const KEY_VIEWED_AD_VIDEO;

    explicit MissionItemSaver(int seqId);

    // Receives its own member object.
    void parse(const engine::JsonNode& member) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getSeqId() const { return seqId_; }
    // Leaves the BaseSaver name alone, so dump() does not move the member to a new key.
    virtual void setSeqId(int v) { seqId_ = v; }
    virtual int getMissionId() const { return missionId_; }
    virtual void setMissionId(int v) { missionId_ = v; }
    virtual int64_t getExpireTime() const { return expireTime_; }
    virtual void setExpireTime(int64_t v) { expireTime_ = v; }
    virtual int getCubeId() const { return cubeId_; }
    virtual void setCubeId(int v) { cubeId_ = v; }
    virtual bool getViewedVideoAd() const { return viewedVideoAd_; }
    virtual void setViewedVideoAd(bool v) { viewedVideoAd_ = v; }

private:
    int seqId_;
    int missionId_ = 0;
    int64_t expireTime_ = 0;
    // -1 until a cell is set, the same value parse() uses for an absent key.
    int cubeId_ = -1;
    bool viewedVideoAd_ = false;
};

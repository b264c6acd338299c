/*
 * Declares a saver that holds two numbers about rewarded videos and exchanges them with JSON
 * through the BaseSaver interface.
 */
#pragma once
// Rewarded-video bookkeeping.

#include <cstdint>

#include "document/BaseSaver.h"

class ThirdpartySaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_VIDEO_AD_UPDATE;
    static const char* const KEY_VIDEO_AD_TIMES;

    ThirdpartySaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    // parse and dump use these virtual accessors instead of the fields, so an override also
    // affects what is loaded and saved.
    virtual int64_t getAdVideoUpdate() const { return adVideoUpdate_; }
    virtual void setAdVideoUpdate(int64_t v) { adVideoUpdate_ = v; }
    virtual int getAdVideoTimes() const { return adVideoTimes_; }
    virtual void setAdVideoTimes(int v) { adVideoTimes_ = v; }

private:
    int64_t adVideoUpdate_ = 0;
    int adVideoTimes_ = 0;
};

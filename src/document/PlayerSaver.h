/*
 * Holds player-wide values that are loaded and saved as one section. The VIP and honour numbers
 * live in SecureInt and are reached through its get() and set(), while the switches, rating data
 * and star mark are plain fields. Callers see ordinary ints and bools either way, and parse() and
 * dump() use the same accessors as everyone else.
 */
#pragma once
// VIP and honour progress (masked), sound switches, auto attack, store rating, gift-pack star mark.

#include <cstdint>

#include "document/BaseSaver.h"
#include "document/GameSecurity.h"

class PlayerSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_VIP_EXP;
    static const char* const KEY_VIP_LV;
    static const char* const KEY_HONOR_EXP;
    static const char* const KEY_HONOR_LV;
    static const char* const KEY_SOUND;
    static const char* const KEY_MUSIC;
    static const char* const KEY_AUTO_ATK;
    static const char* const KEY_ENABLE_AUTO_ATK;
    static const char* const KEY_RATE_TIME;
    static const char* const KEY_RATED;
    static const char* const KEY_GIFT_MAX_STAR;

    PlayerSaver();

    // Receives the section object itself, whereas dump() receives the parent and adds the section
    // to it.
    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getHonorLevel() const { return honorLv_.get(); }
    // Stores the value as given, with no range check, and does not touch the experience; the
    // caller keeps level and experience consistent.
    virtual void setHonorLevel(int v) { honorLv_.set(v); }
    virtual int getHonorExp() const { return honorExp_.get(); }
    virtual void setHonorExp(int v) { honorExp_.set(v); }
    virtual int getVipLevel() const { return vipLv_.get(); }
    virtual void setVipLevel(int v) { vipLv_.set(v); }
    virtual int getVipExp() const { return vipExp_.get(); }
    virtual void setVipExp(int v) { vipExp_.set(v); }
    virtual bool getSound() const { return sound_; }
    virtual void setSound(bool v) { sound_ = v; }
    virtual bool getMusic() const { return music_; }
    virtual void setMusic(bool v) { music_ = v; }
    virtual bool getAutoAtk() const { return autoAtk_; }
    // Independent of the enable flag below: setting one does not change or check the other.
    virtual void setAutoAtk(bool v) { autoAtk_ = v; }
    virtual bool getEnableAutoAtk() const { return enableAutoAtk_; }
    virtual void setEnableAutoAtk(bool v) { enableAutoAtk_ = v; }
    virtual bool getRated() const { return rated_; }
    virtual void setRated(bool v) { rated_ = v; }
    virtual int64_t getRateTime() const { return rateTime_; }
    virtual void setRateTime(int64_t v) { rateTime_ = v; }
    virtual int getGiftMaxStar() const { return giftMaxStar_; }
    virtual void setGiftMaxStar(int v) { giftMaxStar_ = v; }

private:
    // These initial values must match the fallbacks in parse(); otherwise a new player and one
    // loaded from a document without the keys would differ.
    SecureInt vipExp_{0};
    SecureInt vipLv_{0};
    SecureInt honorExp_{0};
    SecureInt honorLv_{1};
    bool sound_ = true;
    bool music_ = true;
    bool autoAtk_ = false;
    bool enableAutoAtk_ = false;
    // 64-bit, and loaded with optLong, so a value beyond the int range is not cut down.
    int64_t rateTime_ = 0;
    bool rated_ = false;
    int giftMaxStar_ = 0;
};

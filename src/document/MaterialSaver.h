#pragma once
// Counts of every countable good (masked in memory) and the lifetime coin and crystal totals.

#include <map>

#include "document/BaseSaver.h"

class MaterialSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const ITEMS;
    static const char* const KEY_USE_COIN;
    static const char* const KEY_GET_COIN;
    static const char* const KEY_USE_CRYSTAL;
    static const char* const KEY_GET_CRYSTAL;

    MaterialSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getUseCoin() const { return useCoin_; }
    virtual void setUseCoin(int v) { useCoin_ = v; }
    virtual int getGetCoin() const { return getCoin_; }
    virtual void setGetCoin(int v) { getCoin_ = v; }
    virtual int getUseCrystal() const { return useCrystal_; }
    virtual void setUseCrystal(int v) { useCrystal_ = v; }
    virtual int getGetCrystal() const { return getCrystal_; }
    virtual void setGetCrystal(int v) { getCrystal_ = v; }

    // Material id -> masked count; readers unmask each count with GAME_SECURITY_INT.
    const std::map<int, int>& getItems() const { return items_; }
    // The plain count; 0 for a material never held (no entry is added).
    int getMaterialCount(int id) const;
    // Adds delta (created at 0 first); the sum saturates at the int range instead of wrapping.
    void updateMaterial(int id, int delta);

private:
    std::map<int, int> items_;
    int useCoin_ = 0;
    int getCoin_ = 0;
    int useCrystal_ = 0;
    int getCrystal_ = 0;
};

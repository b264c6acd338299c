#pragma once
// The home scene: the town with its own bars, no top bar.

#include "scenes/MenuScene.h"

class CurrencyNode;

class HomeScene : public MenuScene {
public:
    HomeScene();
    CurrencyNode* getCrystalCounter() const { return crystals_; }
    CurrencyNode* getCoinCounter() const { return coins_; }

protected:
    // The crystal and coin counters at the top right.
    bool initExtras() override;

private:
    CurrencyNode* crystals_ = nullptr;
    CurrencyNode* coins_ = nullptr;
};

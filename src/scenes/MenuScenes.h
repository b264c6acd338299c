#pragma once
// The menu scenes by id, each a MenuScene shell with its title, background and hosted screen.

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

class MainScene : public MenuScene {
public:
    MainScene();
};

class ResearchScene : public MenuScene {
public:
    ResearchScene();
};

class EquipScene : public MenuScene {
public:
    EquipScene();
};

class MineScene : public MenuScene {
public:
    MineScene();
};

class BackpackScene : public MenuScene {
public:
    BackpackScene();
};

class RankScene : public MenuScene {
public:
    RankScene();
};

class AchievementScene : public MenuScene {
public:
    AchievementScene();
};

class EventScene : public MenuScene {
public:
    EventScene();
};

class CombatCenterScene : public MenuScene {
public:
    CombatCenterScene();
};

class ChampionshipScene : public MenuScene {
public:
    ChampionshipScene();
};

class ShopScene : public MenuScene {
public:
    ShopScene();
};

// Shows the weapon (0), skill (1) or accessory (2) upgrade page of the UI state cache's index.
class UpgradeScene : public MenuScene {
public:
    UpgradeScene();
    static const char* pageName(int upgradeIndex);
};

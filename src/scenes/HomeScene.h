#pragma once
// The home scene: the town with its own bars (no top bar), the coin and crystal counters, the
// shop button, the lucky-wheel button while a video is ready and the floating event button. On
// entry it slides the bars in and starts the first tutorials.

#include "scenes/MenuScene.h"

class CurrencyNode;
class HighlightButton;
class HomeScreenParts;

class HomeScene : public MenuScene {
public:
    static constexpr int TUTORIAL_FIRST_STAGE = 1;
    static constexpr int TUTORIAL_CHAMPIONSHIP = 10;
    static constexpr int TUTORIAL_MINE = 13;
    static constexpr float SLIDE_OFFSET = 100.0f;
    static constexpr float SLIDE_SECONDS = 0.25f;

    HomeScene();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void startEnterAction();
    void checkAdVideoReady();
    void onViewedAdVideo();
    void onTurntable();
    void onShop();
    void onEvent();
    // True with a corrected server time; else the waiting popup that opens the events on success.
    bool checkTimeValid();
    void onFreeCrystal();

    CurrencyNode* getCrystalCounter() const { return crystals_; }
    CurrencyNode* getCoinCounter() const { return coins_; }
    HighlightButton* getWheelButton() const { return wheel_; }
    HighlightButton* getEventButton() const { return event_; }
    HighlightButton* getShopButton() const { return shop_; }
    // The registered town screen, or null.
    HomeScreenParts* getParts() const;

protected:
    bool initExtras() override;

private:
    void startTutorial();

    CurrencyNode* crystals_ = nullptr;
    CurrencyNode* coins_ = nullptr;
    HighlightButton* shop_ = nullptr;
    HighlightButton* wheel_ = nullptr;
    HighlightButton* event_ = nullptr;
};

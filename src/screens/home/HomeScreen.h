#pragma once
// The home scene's screen: the town filling the window, the bottom bar at its bottom right and
// the player bar at its top left.

#include "engine/core/Node.h"
#include "scenes/HomeScreenParts.h"

class HomeBackground;
class HomeBottomBar;
class PlayerInfoBar;

class HomeScreen : public engine::Node, public HomeScreenParts {
public:
    HomeScreen(float width, float height) : width_(width), height_(height) {}
    bool init() override;

    engine::Node* getBottomBar() const override;
    engine::Node* getPlayerBar() const override;
    engine::Node* getStageNode() const override;
    engine::Node* getChampionshipNode() const override;
    engine::Node* getMineNode() const override;
    void focusBuilding(int index) override;

    HomeBackground* getTown() const { return town_; }
    HomeBottomBar* getHomeBottomBar() const { return bottomBar_; }
    PlayerInfoBar* getPlayerInfoBar() const { return playerBar_; }

private:
    float width_;
    float height_;
    HomeBackground* town_ = nullptr;
    HomeBottomBar* bottomBar_ = nullptr;
    PlayerInfoBar* playerBar_ = nullptr;
};

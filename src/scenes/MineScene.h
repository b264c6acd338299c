#pragma once

#include "scenes/MenuScene.h"

namespace engine {
class Node;
}

// What the mine scene asks of the mine map it hosts (the map brings its own top bar).
class MineMapScreen {
public:
    virtual ~MineMapScreen() = default;
    virtual int getMineItemCount() const = 0;
    virtual engine::Node* getMineItem(int index) const = 0;
    // The detail panel's Work and Start buttons, made on first need.
    virtual engine::Node* getWorkNode() = 0;
    virtual engine::Node* getStartNode() = 0;
};

// The mine map. The first visit after the campaign opens the mines grants their one-time unlock
// reward, and closing it continues tutorial group 13 on the map; a later visit closes group 13.
class MineScene : public MenuScene {
public:
    static constexpr int TUTORIAL_MINE = 13;

    MineScene();
    // Opens the mines the campaign has reached before the map is built: a stage reached outside
    // a won battle left an open mine at level 0, which could take no work.
    bool init() override;
    void onEnter() override;
    // The unlock reward or the closing of group 13, once per entry.
    void checkUnlockReward();
    void checkTutorial();
};

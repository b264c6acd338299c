#pragma once
// What the home scene needs of the home town screen that the home area registers: the two bars
// it slides in and the buildings its tutorials point at.

namespace engine {
class Node;
}

class HomeScreenParts {
public:
    virtual ~HomeScreenParts() = default;
    virtual engine::Node* getBottomBar() const = 0;
    virtual engine::Node* getPlayerBar() const = 0;
    // The command centre, championship and mine buildings.
    virtual engine::Node* getStageNode() const = 0;
    virtual engine::Node* getChampionshipNode() const = 0;
    virtual engine::Node* getMineNode() const = 0;
    // 7 the championship, 4 the mine; any other index does nothing.
    virtual void focusBuilding(int index) = 0;
};

#pragma once
// What the battle's frame (top bar, pause panel, result page) takes from the layers above the
// battle view: the scene switch, the item cells and the coin counter. The application installs
// it; until then the frame still builds, logs once and leaves the player where he is.

#include <string>

namespace engine {
class Node;
}

class BattleUiLink {
public:
    static BattleUiLink* get();
    static void install(BattleUiLink* link);

    // The scenes that the battle's frame leaves to.
    static constexpr int HOME_SCENE = 1, COMMAND_CENTRE_SCENE = 2, COMBAT_CENTRE_SCENE = 10, CHAMPIONSHIP_SCENE = 11;

    virtual void goScene(int sceneId, bool recordBack) = 0;
    // An auto-released item cell showing the count alone, or null.
    virtual engine::Node* createItemCell(int itemId, int count) = 0;
    // An auto-released counter of the material in the home style, or null; setCount shows n.
    virtual engine::Node* createCoinCounter(int materialId) = 0;
    virtual void setCount(engine::Node* counter, int count) = 0;

protected:
    ~BattleUiLink() = default;
};

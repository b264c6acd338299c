#pragma once
// The screens that the menu scenes host (home town, stage map, loadout, shop pages, ...) are built
// by the screen subsystems above the scenes, which register one factory per scene id. A scene
// without a registered screen shows its frame, top bar and back key and logs an error naming the
// missing screen.

#include <functional>

namespace engine {
class Node;
}
class BaseScene;

class SceneScreens {
public:
    // The scene's main screen, auto-released, sized to the area below the top bar (null: none).
    using Factory = std::function<engine::Node*(BaseScene& scene, float width, float height)>;

    // An empty factory unregisters.
    static void setFactory(int sceneId, Factory factory);
    static bool hasFactory(int sceneId);
    // Null when no factory is registered or it made nothing.
    static engine::Node* create(int sceneId, BaseScene& scene, float width, float height);
    static void clear();
};

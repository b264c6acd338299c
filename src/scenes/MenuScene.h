#pragma once
// A menu scene shell: the background fitted to the screen, a top bar (none for the home scene),
// and the scene's screen from SceneScreens below the bar. Without a screen the shell logs an error
// naming the missing one and shows its frame.

#include <string>

#include "engine/base/Size.h"
#include "scenes/BaseScene.h"

namespace engine {
class Node;
}
class CommonTopBar;

class MenuScene : public BaseScene {
public:
    struct Setup {
        int sceneId;
        int titleTextId;           // 0: no top bar (the home scene has its own bars)
        const char* background;    // TexturesConst path
        const char* hostedScreen;  // the hosted screen, for the log; null: the scene builds its own
    };

    explicit MenuScene(const Setup& setup) : setup_(setup) {}
    // A scene with the common top bar titled by the text id over the equipment background.
    static Setup menuSetup(int sceneId, int titleTextId, const char* hostedScreen);
    bool init() override;

    int getSceneId() const { return setup_.sceneId; }
    CommonTopBar* getTopBar() const { return topBar_; }
    engine::Node* getScreen() const { return screen_; }
    engine::Node* getBackground() const { return background_; }

protected:
    // Extra content of a scene, after the bar and the screen.
    virtual bool initExtras() { return true; }
    // The size the scene's screen is made with: the window less the top bar.
    virtual engine::Size screenSize(const engine::Size& window, float barHeight) const;

private:
    Setup setup_;
    engine::Node* background_ = nullptr;
    CommonTopBar* topBar_ = nullptr;
    engine::Node* screen_ = nullptr;
};

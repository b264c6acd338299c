#pragma once
// The game's frame-by-frame animations by id, built once at start-up, turned into an engine
// animate action on request.

#include <map>
#include <vector>

namespace engine {
class Animate;
class Node;
}  // namespace engine

enum emAnimationDef : int {
    ANIMATION_BOMB_FIRE = 0,
    ANIMATION_WALL_HIT = 1,
    ANIMATION_LIGHTNING = 2,
    ANIMATION_UI_TURNTABLE = 3,
};

class AnimationMgr {
public:
    static AnimationMgr* getInstance();

    void init();
    // A new animate action over the id's frames, delay seconds a frame; the frames' textures are
    // booked under the node. Null when the id has no frames (before init, or an unknown id).
    engine::Animate* createAnimation(emAnimationDef id, engine::Node* node, float delay);
    const std::vector<const char*>* getFrames(emAnimationDef id) const;

private:
    AnimationMgr() = default;
    void initBomb();
    void initWallHitted();
    void initLightning();
    void initUI();

    std::map<emAnimationDef, std::vector<const char*>> frames_;
};

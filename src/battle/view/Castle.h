#pragma once
// The view of the player's wall in one battle: the wall image at the battlefield's left edge, a
// short hit animation where each hit lands, a cracked and then a broken overlay as the hit
// points fall, and the hit and breaking sounds in the player's own battle.

#include "battle/model/CastleListener.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Animation.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class Castle : public engine::Node, public CastleListener {
public:
    static constexpr float HIT_FRAME_SECONDS = 0.1f;
    static constexpr int HIT_FRAME_COUNT = 5;

    explicit Castle(int battleIndex) : battleIndex_(battleIndex) {}
    static Castle* create(int battleIndex);
    bool init() override;
    void onBehit(float x, float y) override;
    // Leaving the stage unregisters the wall from its model, so the model never calls a sprite
    // that is gone.
    void onExit() override;
    ~Castle() override;

    int getBattleIndex() const { return battleIndex_; }
    engine::Sprite* getWallImage() const { return wallImage_; }
    engine::Sprite* getOverlay() const { return overlay_; }
    bool isShowingBroken() const;
    bool isShowingCracked() const;

private:
    void playHitAnimation(float x, float y);

    const int battleIndex_;
    engine::Sprite* wallImage_ = nullptr;
    engine::Sprite* overlay_ = nullptr;
    engine::RefPtr<engine::SpriteFrame> crackedFrame_;
    engine::RefPtr<engine::SpriteFrame> brokenFrame_;
    engine::RefPtr<engine::Animation> hitAnimation_;
};

#pragma once
// The snipe tower's crosshair: it rides on the locked monster, closes in over 1.9 s and ends
// red; a shot draws a tracer from the muzzle to it.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine

class Monster;

class SnipeAim : public engine::Node {
public:
    using Callback = std::function<void(SnipeAim*)>;
    static SnipeAim* create();
    ~SnipeAim() override;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }
    void setSrcPos(const engine::Vec2& point) { srcPos_ = point; }
    const engine::Vec2& getSrcPos() const { return srcPos_; }
    // Rides on the monster (null: none). The monster is kept by its sequence id and looked up in
    // the battle's sprites, so a monster sprite that went away is never reached.
    void setTarget(Monster* monster);
    Monster* getTarget() const;
    void startAim(Callback callback);
    void stopAim();
    void showTrack();
    engine::DrawNode* getTrack() const { return track_.get(); }
    engine::Sprite* getInnerCircle() const { return inner_; }

private:
    int battleId_ = 0;
    engine::Sprite* inner_ = nullptr;
    engine::Sprite* outer_ = nullptr;
    engine::Sprite* cross_ = nullptr;
    engine::RefPtr<engine::DrawNode> track_;
    engine::Vec2 srcPos_;
    int targetSeqId_ = -1;
};

#pragma once
// The node that holds the battlefield and shakes it: a shake of a level moves it that many units
// in a random direction every 0.03 s, the distance falling by 15 units per second until it is
// gone and the layer is back at rest.

#include "engine/core/Node.h"

class ShakeLayer : public engine::Node {
public:
    static constexpr float INTERVAL = 0.03f;
    static constexpr double DECAY_PER_SECOND = 15.0;

    static ShakeLayer* create();
    bool init() override;
    // Starts or strengthens a shake; a weaker one never cuts a stronger one short.
    void shake(int level);
    void update(float dt) override;

    bool isShaking() const { return shaking_; }
    float getAmplitude() const { return amplitude_; }

    // Shakes the shake layer of the battle index's view; nothing while that view has none.
    static void shakeBattle(int battleIndex, int level);

private:
    float elapsed_ = 0;
    float amplitude_ = 0;
    bool shaking_ = false;
};

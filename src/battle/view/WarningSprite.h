#pragma once
// The boss warning over the whole screen: a pulsing red tint, a dark band framed by two rows of
// hazard bars scrolling in opposite directions, and a caution sign that slides in from the
// right, stays 2 s and slides out to the left; then the callback runs and the banner goes.

#include <functional>

#include "engine/core/Node.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

class WarningSprite : public engine::Node {
public:
    using Callback = std::function<void(engine::Node*)>;

    static WarningSprite* create();
    bool init() override;
    void layout();
    void startAction(Callback callback);
    ~WarningSprite() override;

    int getBarCount() const { return barCount_; }
    engine::Node* getTopBars() const { return topBars_; }
    engine::Node* getBottomBars() const { return bottomBars_; }
    engine::Sprite* getCaution() const { return caution_; }
    engine::LayerColor* getTint() const { return tint_; }
    engine::LayerColor* getBand() const { return band_; }

private:
    engine::Node* topBars_ = nullptr;
    engine::Node* bottomBars_ = nullptr;
    engine::Sprite* caution_ = nullptr;
    engine::LayerColor* tint_ = nullptr;
    engine::LayerColor* band_ = nullptr;
    int barCount_ = 0;
};

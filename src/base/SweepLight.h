#pragma once
// A band of light that sweeps again and again across a picture, shown only where the picture's
// alpha is above 0.02 and added onto it (brightening). Picture and band are centred on the
// node's origin; callers centre the SweepLight in the node that shows the same picture and then
// give it that node's size.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class SweepLight : public engine::Node {
public:
    static constexpr float ALPHA_THRESHOLD = 0.02f;

    static SweepLight* create(const std::string& picturePath);
    bool init() override;
    // Sets the size, then puts the clipping node at the bottom-left corner and centres the band
    // in it.
    void setContentSize(const engine::Size& size) override;
    // After the delay, sweeps forever: the band crosses in `sweepSeconds`, then waits
    // `pauseSeconds`. A second call restarts the cycle after its own delay.
    void startSweep(float delay, float sweepSeconds, float pauseSeconds);

    const std::string& getPicturePath() const { return picturePath_; }
    engine::ClippingNode* getClipper() const { return clipper_; }
    engine::Sprite* getStencil() const { return stencil_; }
    engine::Sprite* getLight() const { return light_; }

    SweepLight() = default;
    ~SweepLight() override;

private:
    void beginSweep(float sweepSeconds, float pauseSeconds);

    engine::ClippingNode* clipper_ = nullptr;  // children, alive with the node
    engine::Sprite* stencil_ = nullptr;
    engine::Sprite* light_ = nullptr;
    std::string picturePath_;  // a copy: callers' texts need not outlive the node
};

#pragma once
// The glowing head at the end of a progress bar's fill, spraying stars in proportion to how far
// the bar is filled. The caller places it at the fill point; the head's light ends there.

#include "engine/core/Node.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class ProgressCursorEffect : public engine::Node {
public:
    ProgressCursorEffect() = default;
    ~ProgressCursorEffect() override;

    bool init() override;
    // The bar's length, in the units of the node's parent.
    void setLength(float length) { length_ = length; }
    // Percent 0 to 100: the star rate follows it; hidden at exactly 0 and 100.
    void setPercent(float percent);
    float getHeight() const;
    // Scales the stars and stretches the head vertically; the node's own scale stays.
    void setScale(float scale) override;
    using engine::Node::setScale;

    engine::ParticleSystem* getStars() const { return stars_; }
    engine::Sprite* getHead() const { return head_; }
    float getMaxEmissionRate() const { return maxRate_; }

private:
    engine::Sprite* head_ = nullptr;
    engine::ParticleSystem* stars_ = nullptr;
    float maxRate_ = 0.0f;
    float length_ = 0.0f;
};

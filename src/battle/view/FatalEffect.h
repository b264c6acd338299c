#pragma once
// The floating damage number over a hit monster in the local battle: white, or red and larger
// on a critical hit; it pops out of the head, jumps aside, fades and goes back to the pool. Its
// digits are a bitmap font drawn from the battle sheet while the sheet is loaded, so that the
// numbers share the monsters' draw calls.

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Label.h"

class FatalEffect : public engine::Node {
public:
    static constexpr float LIFE_SECONDS = 0.5f;

    explicit FatalEffect(int battleIndex) : battleIndex_(battleIndex) {}
    static FatalEffect* create(int battleIndex);
    bool init() override;
    void reset(int damage, bool critical);
    // Starts the animation over the node (added to the same parent first).
    void show(engine::Node* node);
    // Back to the pool of the battle index and off the parent.
    void showFinished();
    ~FatalEffect() override;

    int getDamage() const { return damage_; }
    bool isCritical() const { return critical_; }
    engine::Label* getLabel() const { return label_; }

private:
    engine::Label* label_ = nullptr;
    int damage_ = 0;
    bool critical_ = false;
    const int battleIndex_;
};

#pragma once
// The framed avatar of a head icon id. It does not remember the id; its owner reloads it.

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

class HeadSprite : public engine::Node {
public:
    HeadSprite() = default;
    ~HeadSprite() override;
    bool init() override;
    // The icon's picture (icon 01 when the id has no picture of its own).
    void loadData(int iconId);
    void layout();

    engine::Sprite* getFrame() const { return frame_; }
    engine::Sprite* getIcon() const { return icon_; }

private:
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* icon_ = nullptr;
};

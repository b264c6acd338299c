#pragma once
// The ground markers a cast skill leaves on the battle container: a circle (aim type 2) and a
// rectangle (types 4 and 5), each with four corners that slide in over one second.

#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class SkillUnitAimCircle : public engine::Node {
public:
    static SkillUnitAimCircle* create();
    ~SkillUnitAimCircle() override;
    bool init() override;
    void setRadius(float radius);
    engine::Node* getCircle() const { return circle_; }
    engine::Sprite* getCorner(int index) const { return corners_[index]; }

private:
    engine::Node* circle_ = nullptr;
    float quarterWidth_ = 1;
    engine::Sprite* corners_[4] = {nullptr, nullptr, nullptr, nullptr};
};

class SkillUnitAimRect : public engine::Node {
public:
    static SkillUnitAimRect* create();
    ~SkillUnitAimRect() override;
    bool init() override;
    void setRange(float width, float height);
    engine::Scale9Sprite* getRect() const { return rect_; }
    engine::Sprite* getCorner(int index) const { return corners_[index]; }

private:
    engine::Scale9Sprite* rect_ = nullptr;
    engine::Sprite* corners_[4] = {nullptr, nullptr, nullptr, nullptr};
};

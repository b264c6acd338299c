#pragma once
// The aiming aids shown while a skill is dragged from its button, one kind per aim type: arrow
// (1), circle (2), fan (3), row (4), rectangle (5) and wall strip (6). All are children of the
// skill bar and work in its coordinates; the arena they are clamped to is shared by all of them.

#include "engine/base/Rect.h"
#include "engine/core/Node.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class AimSprite : public engine::Node {
public:
    ~AimSprite() override;
    bool init() override;

    virtual void setRangeParamA(float value) { rangeA_ = value; }
    virtual void setRangeParamB(float value) { rangeB_ = value; }
    // Places the aid at the point, clamped so that its box stays in the arena.
    virtual void aimAt(const engine::Vec2& point);
    // The centre of a box of that size nearest to the point with the box inside the arena; a box
    // larger than the arena is held by the upper bound.
    virtual engine::Vec2 limitPosWithArea(const engine::Vec2& point, const engine::Size& size) const;

    static void setArena(const engine::Rect& arena) { _area = arena; }
    static const engine::Rect& getArena() { return _area; }
    float getRangeParamA() const { return rangeA_; }

    // The aid of an aim type (1 to 6), or null.
    static AimSprite* createOfType(int aimType);

protected:
    static engine::Rect _area;
    float rangeA_ = 0;
    float rangeB_ = 0;
};

// Type 1: an arrow from the cannon that stretches toward the finger and turns.
class AimArrow : public AimSprite {
public:
    bool init() override;
    void aimAt(const engine::Vec2& point) override;
    void finishedAimAt() {}
    engine::Scale9Sprite* getArrow() const { return arrow_; }
    float getBaseLength() const { return baseLength_; }

private:
    engine::Scale9Sprite* arrow_ = nullptr;
    float baseLength_ = 0;
};

// Type 2: a circle of the skill's radius following the finger.
class AimCircle : public AimSprite {
public:
    bool init() override;
    void setRangeParamA(float radius) override;

private:
    float quarterWidth_ = 1;
};

// Type 3: a slice of a circle from the cannon; turns only.
class AimFan : public AimSprite {
public:
    bool init() override;
    void setRangeParamA(float degrees) override;
    void aimAt(const engine::Vec2& point) override;
    void finishedAimAt() {}
    int getRedrawCount() const { return redraws_; }

private:
    engine::DrawNode* stencil_ = nullptr;
    engine::Sprite* sides_[2] = {nullptr, nullptr};
    float fanAngle_ = 0;
    int redraws_ = 0;
};

// Type 4: a row across the field that slides up and down.
class AimRow : public AimSprite {
public:
    bool init() override;
    void setRangeParamA(float height) override;
    void aimAt(const engine::Vec2& point) override;
    void finishedAimAt() {}

private:
    engine::Scale9Sprite* rect_ = nullptr;
};

// Type 5: a tall column that slides left and right.
class AimRect : public AimSprite {
public:
    static constexpr float HEIGHT = 700;
    bool init() override;
    void setRangeParamA(float width) override { setSize(width, HEIGHT); }
    void aimAt(const engine::Vec2& point) override;
    void setSize(float width, float height);

private:
    engine::Scale9Sprite* rect_ = nullptr;
    float width_ = 0;
};

// Type 6: a strip standing right of the wall's hit line.
class AimWall : public AimSprite {
public:
    bool init() override;
    void setRangeParamA(float height) override;
    void aimAt(const engine::Vec2& point) override;
    void finishedAimAt() {}

private:
    engine::Scale9Sprite* strip_ = nullptr;
    float extraHeight_ = 0;
};

#pragma once
// Something that stands in the monsters' way: the wall itself or an extra wall object that a
// skill puts in front of it. (x, y) is the lower left corner.

class WallObject {
public:
    WallObject(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
    virtual ~WallObject() = default;

    // Damage at (x, y) from the monster of that sequence id (0 for a monster bullet); the base takes none.
    virtual void hitDefender(int damage, float x, float y, int attackerSeqId, bool fromReplay);

    float getX() const { return x_; }
    float getY() const { return y_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    float getRightEdge() const { return x_ + width_; }

protected:
    float x_;
    float y_;
    float width_;
    float height_;
};

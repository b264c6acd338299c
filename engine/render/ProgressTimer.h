#pragma once
// Shows part of a sprite by a percentage: radial (a pie from the midpoint, starting straight up
// and turning clockwise, or counter-clockwise when reversed) or bar (growing from the midpoint
// along the axes whose change rate is 1; reversed, from the mirrored midpoint). The progress
// actions drive it through ProgressTarget.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/ProgressTarget.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/Sprite.h"

namespace engine {

class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { Radial, Bar };

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    Type getType() const { return type_; }
    void setType(Type type);
    // 0 to 100; values outside are clamped.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    // In fractions of the sprite (0..1, y up).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar only: 1 on an axis makes it grow along that axis, 0 keeps it full.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return reverse_; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    struct Point {
        float fx, fy;  // fractions of the sprite
    };
    void rebuild();
    void addVertex(const Point& p);

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    bool dirty_ = true;
    std::vector<Vertex> local_;
    std::vector<uint16_t> indices_;
    std::vector<Vertex> world_;
    TrianglesCommand command_;
};

}  // namespace engine

/*
 * Draws part of a sprite, as a bar or a pie slice, in proportion to a percentage. The setters
 * store their values, clamped where they have a range, and set dirty_; the next draw() then has
 * rebuild() make local_ and indices_ from the sprite's quad. Rebuilding works in fractions of the
 * quad, from 0 to 1 on each axis, and addVertex() turns these into positions and texture
 * coordinates. draw() transforms and tints the result on each call, taking texture, program and
 * blending from the sprite.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleasedWith<ProgressTimer>([&](ProgressTimer& t) { return t.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) return;
    sprite_ = sprite;
    setContentSize(sprite->getContentSize());
    dirty_ = true;
}

void ProgressTimer::setType(Type type) {
    type_ = type;
    dirty_ = true;
}

void ProgressTimer::setPercentage(float percentage) {
    float p = std::clamp(percentage, 0.0f, 100.0f);
    // std::clamp() lets NaN through, and NaN would neither equal percentage_ nor count as empty in
    // rebuild(), so it becomes 0.
    if (std::isnan(percentage)) p = 0;
    if (p == percentage_) return;
    percentage_ = p;
    dirty_ = true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    dirty_ = true;
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
    dirty_ = true;
}

void ProgressTimer::setReverseDirection(bool reverse) {
    reverse_ = reverse;
    dirty_ = true;
}

void ProgressTimer::addVertex(const Point& p) {
    // Position and texture coordinate interpolated over the sprite's quad (trimming and rotated
    // frames included): corners bottom-left, bottom-right, top-left, top-right.
    const Vertex* q = sprite_->getLocalQuad();
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    Vertex v;
    v.x = lerp(lerp(q[0].x, q[1].x, p.fx), lerp(q[2].x, q[3].x, p.fx), p.fy);
    v.y = lerp(lerp(q[0].y, q[1].y, p.fx), lerp(q[2].y, q[3].y, p.fx), p.fy);
    v.u = lerp(lerp(q[0].u, q[1].u, p.fx), lerp(q[2].u, q[3].u, p.fx), p.fy);
    v.v = lerp(lerp(q[0].v, q[1].v, p.fx), lerp(q[2].v, q[3].v, p.fx), p.fy);
    local_.push_back(v);
}

void ProgressTimer::rebuild() {
    dirty_ = false;
    local_.clear();
    indices_.clear();
    if (!sprite_ || percentage_ <= 0) return;
    const float alpha = percentage_ / 100.0f;
    if (type_ == Type::Bar) {
        Vec2 mid = midpoint_;
        if (reverse_) {
            // Only axes that change are mirrored: a bar with its midpoint at x 0 then grows from
            // the right edge instead of the left.
            if (barChangeRate_.x > 0) mid.x = 1 - mid.x;
            if (barChangeRate_.y > 0) mid.y = 1 - mid.y;
        }
        // The visible extent on each axis, centred on the midpoint and kept inside the sprite.
        float extent[2] = {barChangeRate_.x * alpha + (1 - barChangeRate_.x),
                           barChangeRate_.y * alpha + (1 - barChangeRate_.y)};
        float center[2] = {mid.x, mid.y};
        float lo[2], hi[2];
        for (int axis = 0; axis < 2; ++axis) {
            // With rate (1, 0), midpoint x 0 and 25 percent, the extent is 0.25 by 1. The x range
            // starts as -0.125 to 0.125 and is shifted to 0 to 0.25, so the length is kept instead
            // of cut at the edge.
            lo[axis] = center[axis] - extent[axis] / 2;
            hi[axis] = center[axis] + extent[axis] / 2;
            if (lo[axis] < 0) {
                hi[axis] -= lo[axis];
                lo[axis] = 0;
            }
            if (hi[axis] > 1) {
                lo[axis] -= hi[axis] - 1;
                hi[axis] = 1;
            }
            lo[axis] = std::max(0.0f, lo[axis]);
        }
        addVertex({lo[0], lo[1]});
        addVertex({hi[0], lo[1]});
        addVertex({lo[0], hi[1]});
        addVertex({hi[0], hi[1]});
        indices_ = {0, 1, 2, 2, 1, 3};
        return;
    }
    // Radial: angles measured from straight up, clockwise (counter-clockwise when reversed).
    const float mx = midpoint_.x, my = midpoint_.y;
    const float sign = reverse_ ? -1.0f : 1.0f;
    // Follows a ray from the midpoint to the nearest side of the unit square. A side almost
    // parallel to the ray is skipped, which avoids dividing by nearly zero. From the centre, angle
    // 0 gives t = 0.5 and the point (0.5, 1).
    auto edgePoint = [&](float angle) {
        float dx = sign * std::sin(angle), dy = std::cos(angle);
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (1 - mx) / dx);
        if (dx < -1e-6f) t = std::min(t, -mx / dx);
        if (dy > 1e-6f) t = std::min(t, (1 - my) / dy);
        if (dy < -1e-6f) t = std::min(t, -my / dy);
        if (t > 1e8f) t = 0;
        return Point{std::clamp(mx + dx * t, 0.0f, 1.0f), std::clamp(my + dy * t, 0.0f, 1.0f)};
    };
    auto angleOf = [&](float x, float y) {
        // x comes before y, unlike the usual atan2() order, to put zero at the top: from the
        // centre, corner (1, 1) is at pi/4, and (0, 1) comes out as -pi/4 and is moved to 7pi/4.
        float a = std::atan2(sign * (x - mx), y - my);
        return a < 0 ? a + kTwoPi : a;
    };
    const float end = alpha * kTwoPi;
    std::vector<std::pair<float, Point>> rim;
    rim.push_back({0.0f, edgePoint(0)});
    const Point corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Point& c : corners) {
        if (c.fx == mx && c.fy == my) continue;
        float a = angleOf(c.fx, c.fy);
        // Corners passed by the sweep must be rim points, or the slice would be cut straight
        // across them. At 50 percent from the centre the rim is (0.5, 1), (1, 1), (1, 0), (0.5,
        // 0), which makes three triangles.
        if (a > 0 && a < end) rim.push_back({a, c});
    }
    // The corners are not listed by angle, and the fan needs neighbours in sweep order.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A full turn reuses the first point, since rounding in sin() near two pi could leave the fan
    // not quite closed.
    rim.push_back({end, alpha >= 1 ? edgePoint(0) : edgePoint(end)});
    addVertex({mx, my});
    for (const auto& entry : rim) addVertex(entry.second);
    for (size_t i = 1; i + 1 < local_.size(); ++i) {
        indices_.push_back(0);
        indices_.push_back(static_cast<uint16_t>(i));
        indices_.push_back(static_cast<uint16_t>(i + 1));
    }
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& t, uint32_t) {
    if (!sprite_) return;
    if (dirty_) rebuild();
    if (indices_.empty()) return;
    const Color3B& own = getDisplayedColor();
    const Color3B& tint = sprite_->getColor();
    const uint8_t alpha = static_cast<uint8_t>(getDisplayedOpacity() * sprite_->getOpacity() / 255);
    // placeVertices() gets just a pointer and a count, so the room must exist first.
    world_.resize(local_.size());
    const Color4B color(static_cast<uint8_t>(own.r * tint.r / 255), static_cast<uint8_t>(own.g * tint.g / 255),
                        static_cast<uint8_t>(own.b * tint.b / 255), alpha);
    placeVertices(local_.data(), world_.data(), local_.size(), t, color);
    Texture2D* texture = sprite_->getTexture();
    GLProgram* program = sprite_->getGLProgram()
                             ? sprite_->getGLProgram()
                             : GLRenderer::stockProgram(renderer, GLProgramCache::kPositionTextureColorNoMVP);
    command_.init(getGlobalZOrder(), texture ? texture->glName() : 0, program, sprite_->getGLProgramState(),
                  sprite_->getBlendFunc(), world_.data(), static_cast<uint32_t>(world_.size()), indices_.data(),
                  static_cast<uint32_t>(indices_.size()));
    renderer.submit(command_);
}

}  // namespace engine

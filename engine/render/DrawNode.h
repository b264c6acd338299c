#pragma once
// Shapes gathered into one node and drawn together: solid rectangles, filled polygons with a
// border, segments with round ends, lines of the node's line width, and dots. clear() forgets them.

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/RenderCommands.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create(float lineWidth = 1.0f);
    bool init() override;

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A fan from the first point (convex polygons, or pies whose first point is the centre), and
    // an outline of the border width (0: none) along every edge.
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* points, int count, const Color4F& color);
    // A thick line of the given radius with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A line of the node's line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, int segments, const Color4F& color);
    void clear();

    void setLineWidth(float width) { lineWidth_ = width > 0 ? width : 1; }
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    bool isEmpty() const { return indices_.empty(); }
    size_t vertexCount() const { return vertices_.size(); }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    uint16_t addVertex(const Vec2& p, const Color4F& color);
    bool hasRoom(size_t more) const;
    void addTriangle(uint16_t a, uint16_t b, uint16_t c);
    void addQuadAlong(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color);

    float lineWidth_ = 1;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
    std::vector<Vertex> vertices_;  // node space
    std::vector<uint16_t> indices_;
    std::vector<Vertex> world_;
    TrianglesCommand command_;
};

}  // namespace engine

/*
 * Shape calls append node-space vertices and triangle indices to two lists that grow until clear()
 * is called. Drawing leaves those lists alone: it writes a transformed and tinted copy and submits
 * everything as one triangles command. Indices are 16-bit, so each shape has to ask for room
 * before it adds vertices.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"

namespace engine {

namespace {
constexpr size_t kMaxVertices = 65535;
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
    DrawNode* node = createAutoreleased<DrawNode>();
    if (node) node->setLineWidth(lineWidth);
    return node;
}

bool DrawNode::init() { return Node::init(); }

// Asked before the first vertex of a shape goes in, so a shape that does not fit leaves no
// half-written geometry. At the limit of 65535 vertices the highest index is 65534, which still
// fits 16 bits.
bool DrawNode::hasRoom(size_t more) const {
    if (vertices_.size() + more <= kMaxVertices) return true;
    QV_LOGW("DrawNode: more than %zu vertices; shape dropped", kMaxVertices);
    return false;
}

uint16_t DrawNode::addVertex(const Vec2& p, const Color4F& color) {
    Vertex v;
    v.x = p.x;
    v.y = p.y;
    v.r = colorByteFromFloat(color.r);
    v.g = colorByteFromFloat(color.g);
    v.b = colorByteFromFloat(color.b);
    v.a = colorByteFromFloat(color.a);
    // All vertices sample the same texture point, so the texture adds no variation and the vertex
    // colours alone shape the picture.
    v.u = v.v = 0.5f;
    vertices_.push_back(v);
    return static_cast<uint16_t>(vertices_.size() - 1);
}

void DrawNode::addTriangle(uint16_t a, uint16_t b, uint16_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void DrawNode::addQuadAlong(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color) {
    Vec2 dir = (to - from).normalized();
    // A segment whose direction comes out as zero has no perpendicular and adds nothing.
    if (dir == Vec2()) return;
    // The perpendicular scaled to half the width. From (0,0) to (10,0) with half width 2 it is
    // (0,2), so the corners are (0,-2), (10,-2), (0,2) and (10,2), and the two triangles share the
    // edge from b to c.
    Vec2 n(-dir.y * halfWidth, dir.x * halfWidth);
    uint16_t a = addVertex(from - n, color), b = addVertex(to - n, color);
    uint16_t c = addVertex(from + n, color), d = addVertex(to + n, color);
    addTriangle(a, b, c);
    addTriangle(c, b, d);
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    Vec2 points[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    drawSolidPoly(points, 4, color);
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    Vec2 points[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    for (int i = 0; i < 4; ++i) drawLine(points[i], points[(i + 1) % 4], color);
}

void DrawNode::drawSolidPoly(const Vec2* points, int count, const Color4F& color) {
    drawPolygon(points, count, color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!points || count < 3) return;
    size_t n = static_cast<size_t>(count);
    // Counts one vertex per point for the fill and four per edge for the border: a bordered
    // rectangle asks for 4 + 16 = 20. This is an upper bound, as a transparent fill or a
    // zero-length edge adds none.
    if (!hasRoom(n + (borderWidth > 0 ? n * 4 : 0))) return;
    if (fill.a > 0) {
        uint16_t first = static_cast<uint16_t>(vertices_.size());
        for (size_t i = 0; i < n; ++i) addVertex(points[i], fill);
        // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4), each starting at the first
        // point.
        for (size_t i = 1; i + 1 < n; ++i) {
            addTriangle(first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1));
        }
    }
    if (borderWidth > 0 && border.a > 0) {
        // The modulo joins the last point back to the first, closing the outline.
        for (size_t i = 0; i < n; ++i) addQuadAlong(points[i], points[(i + 1) % n], borderWidth, border);
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // The quad needs 4 vertices and each 16-segment circle 17, 38 in all. Asking for 40 up front
    // means the circles' own checks cannot fail after the quad is in. The negated comparison also
    // rejects a NaN radius.
    if (!(radius > 0) || !hasRoom(4 + 2 * 18)) return;
    addQuadAlong(from, to, radius, color);
    drawSolidCircle(from, radius, 16, color);
    drawSolidCircle(to, radius, 16, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    if (!hasRoom(4)) return;
    addQuadAlong(from, to, lineWidth_ / 2, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 24, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, int segments, const Color4F& color) {
    if (!(radius > 0) || segments < 3) return;
    segments = std::min(segments, 1024);
    // One vertex per segment plus the centre.
    if (!hasRoom(static_cast<size_t>(segments) + 1)) return;
    uint16_t c = addVertex(center, color);
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        addVertex(Vec2(center.x + radius * std::cos(a), center.y + radius * std::sin(a)), color);
    }
    for (int i = 0; i < segments; ++i) {
        // The rim starts right after the centre, and the modulo closes it: with 16 segments the
        // last triangle uses c, c + 16 and c + 1.
        addTriangle(c, static_cast<uint16_t>(c + 1 + i), static_cast<uint16_t>(c + 1 + (i + 1) % segments));
    }
}

// Both lists must be emptied together, since the indices are positions in the vertex list.
void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& t, uint32_t) {
    if (indices_.empty()) return;
    auto* gl = dynamic_cast<GLRenderer*>(&renderer);
    // The copy is a member, not a local, so the pointers given to the command still point at live
    // data after draw returns. The node-space vertices stay as they are for the next frame.
    world_.resize(vertices_.size());
    const uint8_t opacity = getDisplayedOpacity();
    const Color3B& tint = getDisplayedColor();
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& l = vertices_[i];
        Vertex& w = world_[i];
        w = l;
        w.x = t.a * l.x + t.c * l.y + t.tx;
        w.y = t.b * l.x + t.d * l.y + t.ty;
        // Integer scaling that rounds down: 200 tinted by 128 gives 100, and a tint of 255 changes
        // nothing.
        w.r = static_cast<uint8_t>(l.r * tint.r / 255);
        w.g = static_cast<uint8_t>(l.g * tint.g / 255);
        w.b = static_cast<uint8_t>(l.b * tint.b / 255);
        // Opacity scales only the alpha, which suits the default straight-alpha blend, where the
        // source colour is multiplied by alpha during blending.
        w.a = static_cast<uint8_t>(l.a * opacity / 255);
    }
    command_.init(getGlobalZOrder(), gl ? gl->whiteTexture()->glName() : 0,
                  GLRenderer::stockProgram(renderer, GLProgramCache::kPositionTextureColorNoMVP), nullptr, blend_,
                  world_.data(), static_cast<uint32_t>(world_.size()), indices_.data(),
                  static_cast<uint32_t>(indices_.size()));
    renderer.submit(command_);
}

}  // namespace engine

#pragma once
// Filling quads: a rectangle in node space, transformed to world space, with texture
// coordinates per corner and one colour. Corners in the order bottom-left, bottom-right,
// top-left, top-right; kQuadIndices draws them as two triangles.

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/render/RenderCommands.h"

namespace engine {

inline constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

struct QuadUV {
    float u[4] = {0, 1, 0, 1};
    float v[4] = {1, 1, 0, 0};
};

inline void fillQuad(Vertex* out, const AffineTransform& t, float x0, float y0, float x1, float y1, const QuadUV& uv,
                     const Color4B& color) {
    const float xs[4] = {x0, x1, x0, x1};
    const float ys[4] = {y0, y0, y1, y1};
    for (int k = 0; k < 4; ++k) {
        Vertex& v = out[k];
        v.x = t.a * xs[k] + t.c * ys[k] + t.tx;
        v.y = t.b * xs[k] + t.d * ys[k] + t.ty;
        v.z = 0;
        v.r = color.r;
        v.g = color.g;
        v.b = color.b;
        v.a = color.a;
        v.u = uv.u[k];
        v.v = uv.v[k];
    }
}

// Six indices for quad number n (four vertices each) of a vertex array.
inline void appendQuadIndices(uint16_t* out, uint16_t n) {
    for (int k = 0; k < 6; ++k) out[k] = static_cast<uint16_t>(n * 4 + kQuadIndices[k]);
}

}  // namespace engine

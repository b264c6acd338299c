#include "engine/render/FrameUV.h"

namespace engine {

QuadUV frameUV(const Rect& frameRect, bool rotated, const Rect& part, float tw, float th) {
    QuadUV uv;
    if (tw <= 0 || th <= 0) return uv;
    const float px[4] = {part.getMinX(), part.getMaxX(), part.getMinX(), part.getMaxX()};
    const float py[4] = {part.getMaxY(), part.getMaxY(), part.getMinY(), part.getMinY()};  // from the top
    for (int k = 0; k < 4; ++k) {
        float ax = px[k], ay = py[k];
        if (rotated) {
            // The displayed left edge runs along the stored region's top row.
            ax = frameRect.size.height - py[k];
            ay = px[k];
        }
        uv.u[k] = (frameRect.origin.x + ax) / tw;
        uv.v[k] = (frameRect.origin.y + ay) / th;
    }
    return uv;
}

}  // namespace engine

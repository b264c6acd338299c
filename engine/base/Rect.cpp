/*
 * Takes the outermost edge on each side of the two rectangles and turns those edges back into an
 * origin and size.
 */
#include "engine/base/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::unionWithRect(const Rect& o) const {
    const float minX = std::min(getMinX(), o.getMinX());
    const float minY = std::min(getMinY(), o.getMinY());
    const float maxX = std::max(getMaxX(), o.getMaxX());
    const float maxY = std::max(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine

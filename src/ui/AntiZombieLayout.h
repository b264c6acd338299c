#pragma once
// What the two anti-zombie value nodes share: the look of each layout type (0 stacked, 1 in one
// line), the title plate and the row of four value boxes, one per zombie kind.

#include <array>
#include <string>

#include "engine/base/Size.h"

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace AntiZombieLayout {

constexpr int KINDS = 4;

struct TypeLook {
    std::string headImage;  // empty: no head plate image
    engine::Size contentSize;
    engine::Size boxSize;
};

// Any type other than 0 and 1 has no image and zero sizes.
TypeLook lookOf(int layoutType);

// The title plate with its "Anti-zombie" label, added to the node; null when it cannot be made.
engine::Sprite* createHead(engine::Node* node, int layoutType);
// A value box of the type's size holding the kind's icon at its left; null when it cannot be made.
engine::Scale9Sprite* createBox(engine::Node* owner, int layoutType, int kind);
// Title at the top-left, boxes in a row (a gap of 2 between the second and third); the first box
// below the title (type 0) or right of it, lowered by firstRightDy (type 1).
void layout(engine::Sprite* head, const std::array<engine::Scale9Sprite*, KINDS>& boxes, int layoutType,
            float firstRightDy);

}  // namespace AntiZombieLayout

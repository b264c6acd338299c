#pragma once
// The four level values that the idle and working mine pages show in a grid of two rows: level
// and efficiency, maximum workers and maximum time.

#include <vector>

#include "engine/base/Ref.h"
#include "ui/AttributeNode.h"

namespace MineAttributes {

// The four lines added to the parent; false when one cannot be made.
bool create(engine::Node* parent, std::vector<engine::RefPtr<AttributeNode>>& out);
// Attribute 0 at the parent's top-left corner, 1 right of it, 2 below 0, 3 right of 2.
void layout(const std::vector<engine::RefPtr<AttributeNode>>& lines);
// The level's values.
void load(const std::vector<engine::RefPtr<AttributeNode>>& lines, int level);

}  // namespace MineAttributes

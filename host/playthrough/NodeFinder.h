#pragma once
// Finds controls as a tester does on a phone: by the name the screen gave them, through the
// running scene with its popup layer, the one drawn on top first.

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

namespace host::playthrough {

// The running node of that name drawn last (on top) under the Director's running scene, or null.
engine::Node* findNamed(const std::string& name);
// The same under a root.
engine::Node* findNamedUnder(engine::Node* root, const std::string& name);

// "" when a finger could press it; else "hidden" or "disabled".
std::string whyNotTappable(engine::Node* node);

// The centre of the node's box in world (touch) coordinates.
engine::Vec2 worldCentre(engine::Node* node);

}  // namespace host::playthrough

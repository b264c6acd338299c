#pragma once
// The layout check: walks what a player sees of a node tree (visible nodes, inside their clipping
// regions, not under an opaque picture or layer drawn later) and reports
//  - a text whose letters leave its plate, the nearest ancestor that draws a frame (a sprite), a
//    nine-slice, a button or a table cell;
//  - a text over another text or over a picture (smaller than half the screen, not one of its
//    ancestors, not holding the whole text);
//  - a button, edit box or text cut by the screen's edge.
// Intended overlaps are listed once, in allowedOverlaps(), each with its reason.

#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {
class Node;
}

struct LayoutProblem {
    enum class Kind { OffPlate, OverText, OverIcon, CutByScreen };
    Kind kind = Kind::OffPlate;
    // Node paths from the root: names, or class names for unnamed nodes, joined by '/'.
    std::string path;
    std::string otherPath;  // the plate, the other text or the picture; "" for a cut control
    std::string text;       // the text concerned; "" for a control that is not a text
    float by = 0;           // how far it leaves the plate or screen, or the overlap's smaller side

    // One line, for logs and test failures.
    std::string describe() const;
};

// An overlap the screens mean: a text whose path has the component `text` over a text or picture
// whose path has the component `other` ("*" matches any path).
struct AllowedOverlap {
    const char* text;
    const char* other;
    const char* reason;
};

class LayoutCheck {
public:
    // How far a text may leave its plate or a control the screen, and how deep two boxes may
    // overlap, before it counts (design units).
    static constexpr float SLACK = 2.0f;

    static const std::vector<AllowedOverlap>& allowedOverlaps();

    // The problems of the tree under root, against the screen's rectangle in world space.
    static std::vector<LayoutProblem> check(engine::Node* root, const engine::Rect& screen);
    // The running scene (its popup and system layers included) against the visible area.
    static std::vector<LayoutProblem> checkRunningScene();

    // "name/child/label": the node's path from its root.
    static std::string pathOf(const engine::Node* node);
};

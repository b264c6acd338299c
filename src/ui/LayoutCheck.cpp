/*
 * Finds layout faults by comparing boxes in world space. check() first walks the tree in drawing
 * order and collects texts, icons, controls and opaque covers, dropping entries that a later cover
 * hides. It then compares texts with their plates, with one another and with the icons, and
 * controls with the screen. The drawing order recorded in the walk lets hiddenBetween() excuse an
 * overlap that a cover in between conceals. checkRunningScene() applies the same check to the live
 * scene.
 */
#include "ui/LayoutCheck.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableViewCell.h"

namespace {

using engine::Node;
using engine::Rect;

// A picture or layer at least this opaque hides what was drawn before it inside its box; a
// popup's dimming mask is lighter and leaves the scene readable.
constexpr int COVER_OPACITY = 200;
// Two copies of one text this close are a shadow under its text.
constexpr float SHADOW_DISTANCE = 4.0f;

std::string className(const Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle() returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used, so an unnamed node still gets a path component.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    const std::string prefix = "engine::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

// The node's component of a path: its name, or its class name when unnamed.
std::string componentOf(const Node* node) { return node->getName().empty() ? className(node) : node->getName(); }

// True when the node or an ancestor has the path component ("*" matches any node).
bool hasComponent(const Node* node, const char* component) {
    if (std::string_view(component) == "*") return true;
    // Starts at the node itself and compares whole components: an entry that names a container
    // covers everything below it, while "head" does not match "player_head".
    for (const Node* n = node; n != nullptr; n = n->getParent())
        if (componentOf(n) == component) return true;
    return false;
}

bool isEmpty(const Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

// Spans 0..10 and 8..20 meet in 8..10. Boxes that are apart or merely touch give a zero rectangle
// at the origin, so callers test the size of the result and not its position.
Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// How far `inner` reaches out of `outer` on its worst side (0 when inside).
float overshoot(const Rect& inner, const Rect& outer) {
    // The sides are not added up: a box reaching out 5 on the right and 3 at the bottom gives 5.
    return std::max({outer.getMinX() - inner.getMinX(), inner.getMaxX() - outer.getMaxX(),
                     outer.getMinY() - inner.getMinY(), inner.getMaxY() - outer.getMaxY(), 0.0f});
}

Rect worldBox(const Node* node, const Rect& local) { return node->getNodeToWorldTransform().apply(local); }

Rect contentBox(const Node* node) {
    return worldBox(node, Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
}

// Strict: the climb starts at the parent, so a node is not its own ancestor.
bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

bool isShown(const Node* node) {
    // One invisible ancestor hides the node, even when its own flag is set.
    for (const Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->getDisplayedOpacity() > 0;
}

// A sprite without a texture or without a size shows nothing, so it counts neither as an icon nor,
// by itself, as a plate.
bool drawsPicture(const Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite != nullptr && sprite->getTexture() != nullptr && node->getDisplayedOpacity() > 0 &&
           node->getContentSize().width > 0 && node->getContentSize().height > 0;
}

bool isPlate(const Node* node) {
    return drawsPicture(node) || dynamic_cast<const engine::Scale9Sprite*>(node) != nullptr ||
           dynamic_cast<const engine::MenuItem*>(node) != nullptr ||
           dynamic_cast<const engine::TableViewCell*>(node) != nullptr;
}

// The nearest plate wins, so a caption on a button inside a panel is measured against the button.
// Null means that no ancestor is a plate, and check() then skips the off-plate test.
const Node* plateOf(const Node* node) {
    for (const Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (isPlate(n)) return n;
    return nullptr;
}

// A picture of its own, not a letter of a label.
bool isIcon(const Node* node) {
    if (!drawsPicture(node)) return false;
    for (const Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (dynamic_cast<const engine::Label*>(n) != nullptr) return false;
    return true;
}

// A picture half as wide or as tall as the screen is scenery behind the texts, not an icon.
bool isScenery(const Node* node, const Rect& screen) {
    const Rect box = contentBox(node);
    return box.size.width >= screen.size.width / 2 || box.size.height >= screen.size.height / 2;
}

bool isControl(const Node* node) {
    return dynamic_cast<const engine::MenuItem*>(node) != nullptr ||
           dynamic_cast<const engine::EditBox*>(node) != nullptr;
}

bool hasControlAncestor(const Node* node) {
    for (const Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (isControl(n)) return true;
    return false;
}

// The part of the world that the node's clipping ancestors let through; nullopt when unclipped.
std::optional<Rect> clipOf(const Node* node) {
    std::optional<Rect> clip;
    // The first clip is taken as it is and later ones shrink it: 0..100 inside 50..200 leaves
    // 50..100. Clips that do not meet leave an empty rectangle, not nullopt, so the node counts as
    // fully cut away instead of unclipped.
    auto narrow = [&clip](const Rect& r) { clip = clip ? intersection(*clip, r) : r; };
    for (const Node* n = node->getParent(); n != nullptr; n = n->getParent()) {
        if (const auto* rect = dynamic_cast<const engine::ClippingRectangleNode*>(n)) {
            if (rect->isClippingEnabled()) narrow(worldBox(rect, rect->getClippingRegion()));
        } else if (const auto* stencilled = dynamic_cast<const engine::ClippingNode*>(n)) {
            // An inverted stencil shows what lies outside it, which one rectangle cannot describe,
            // so it does not narrow the clip. Other stencils count by their bounding box, whatever
            // their shape.
            if (!stencilled->isInverted() && stencilled->getStencil() != nullptr)
                narrow(worldBox(stencilled, stencilled->getStencil()->getBoundingBox()));
        }
    }
    return clip;
}

bool isCover(const Node* node) {
    const bool layer = dynamic_cast<const engine::LayerColor*>(node) != nullptr ||
                       dynamic_cast<const engine::Scale9Sprite*>(node) != nullptr || drawsPicture(node);
    return layer && node->getDisplayedOpacity() >= COVER_OPACITY;
}

// The arguments have roles: the first is matched with the entry's text, the second with its other.
// A caller with two texts has to ask both ways round.
bool allowed(const Node* text, const Node* other) {
    for (const AllowedOverlap& entry : LayoutCheck::allowedOverlaps())
        if (hasComponent(text, entry.text) && hasComponent(other, entry.other)) return true;
    return false;
}

struct Seen {
    const Node* node;
    Rect box;          // in world space, clipped
    size_t order = 0;  // place in the drawing order
};

// An opaque picture or layer: what was drawn before it inside its box is hidden.
struct Cover {
    size_t order;
    Rect box;
};

// True when an opaque cover drawn between the two hides the region where they meet.
bool hiddenBetween(const std::vector<Cover>& covers, const Seen& a, const Seen& b, const Rect& region) {
    // The two may come in either drawing order. The strict bounds below matter because an opaque
    // icon is also recorded as a cover with its own order, and must not count as lying between
    // itself and the text.
    const size_t first = std::min(a.order, b.order), last = std::max(a.order, b.order);
    return std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
        return cover.order > first && cover.order < last && overshoot(region, cover.box) <= LayoutCheck::SLACK;
    });
}

struct Text : Seen {
    std::string string;
    Rect full;  // before clipping: a text cut by a list's edge has left its plate
};

const char* kindName(LayoutProblem::Kind kind) {
    switch (kind) {
        case LayoutProblem::Kind::OffPlate:
            return "text off its plate";
        case LayoutProblem::Kind::OverText:
            return "text over a text";
        case LayoutProblem::Kind::OverIcon:
            return "text over a picture";
        case LayoutProblem::Kind::CutByScreen:
            return "cut by the screen's edge";
    }
    return "";
}

}  // namespace

// An overlap of 7.4 between two texts reads: text over a text: Scene/a "Hi" and Scene/b by 7. The
// distance is rounded to a whole number, so 2.3 prints as 2 although it is above SLACK.
std::string LayoutProblem::describe() const {
    char by_[32];
    std::snprintf(by_, sizeof(by_), "%.0f", by);
    std::string line = std::string(kindName(kind)) + ": " + path;
    if (!text.empty()) {
        // One line a problem: the text's own line breaks are written as \n.
        line += " \"";
        for (const char c : text) {
            if (c == '\n')
                line += "\\n";
            else
                line += c;
        }
        line += '"';
    }
    if (!otherPath.empty()) line += (kind == Kind::OffPlate ? " leaves " : " and ") + otherPath;
    return line + " by " + by_;
}

const std::vector<AllowedOverlap>& LayoutCheck::allowedOverlaps() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. A "*"
    // in one column makes the entry depend on the other column alone.
    static const std::vector<AllowedOverlap> list = {
        {"*", "red_dot", "a red dot sits on the corner of the control it marks, over its caption"},
        {"player_vip", "player_head", "the VIP badge tucks under the round head, into its box's empty corner"},
        {"vip_level", "HeadSprite", "the VIP details' level number sits on the head's lower rim"},
        {"charges", "*", "a skill's charges count sits on the corner of its picture"},
        {"sign_day_number", "*", "a sign-in day's large number is its cell's watermark, under the reward"},
        {"*", "ProgressCursorEffect", "a progress bar's light runs along the bar, under its count"},
        {"*", "boss_bar_edge", "the boss bar's edge runs along the bar as the boss loses blood, under its count"},
        {"*", "SweepLight", "a light sweeps across a button now and then, over its caption"},
        {"*", "factory_mark", "the owned goods' factory mark is the description box's faint watermark"},
        {"result_page", "battlefield",
         "a battle's result page stands over the shaded field; the monsters behind it are not its controls"},
    };
    return list;
}

std::string LayoutCheck::pathOf(const Node* node) {
    std::vector<std::string> parts;
    // The climb collects components from the leaf to the root, so they are joined in reverse. A
    // null node gives an empty path.
    for (const Node* n = node; n != nullptr; n = n->getParent()) parts.push_back(componentOf(n));
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

std::vector<LayoutProblem> LayoutCheck::check(Node* root, const Rect& screen) {
    std::vector<Text> texts;
    std::vector<Seen> icons;
    std::vector<Seen> controls;
    std::vector<Cover> covers;
    size_t order = 0;
    // Drawing order is essential here: a cover can only erase what was recorded before it, and
    // hiddenBetween() compares the order numbers.
    Node::walkInDrawOrder(root, [&](Node* node) {
        if (!isShown(node)) return;
        ++order;
        // This step comes before the node itself is recorded below. Otherwise an opaque icon or
        // control would lie inside its own cover and be erased at once.
        if (isCover(node)) {
            Rect cover = contentBox(node);
            // A picture scrolled partly out of a list hides only what its visible part covers.
            if (const std::optional<Rect> clip = clipOf(node)) cover = intersection(cover, *clip);
            // Its ancestors are not under it: a button's own picture does not hide the button.
            const auto hidden = [&cover, node](const Seen& seen) {
                // The whole box has to lie under the cover, give or take SLACK: a text spanning
                // 10..50 under a cover from 11 to 60 sticks out by 1 and is dropped. A text half
                // covered stays in the list.
                return overshoot(seen.box, cover) <= SLACK && !isAncestor(seen.node, node);
            };
            std::erase_if(texts, hidden);
            std::erase_if(icons, hidden);
            std::erase_if(controls, hidden);
            covers.push_back({order, cover});
        }
        auto* label = dynamic_cast<engine::Label*>(node);
        // A battle's hit numbers fly with the monsters they hit: an effect, not a laid-out text.
        if (label != nullptr && hasComponent(node, "FatalEffect")) return;
        const bool icon = label == nullptr && isIcon(node) && !isScenery(node, screen);
        // A label inside a button is left to the button's own box in the screen test. A
        // free-standing label is tested itself, so it goes into both texts and controls.
        const bool control = isControl(node) || (label != nullptr && !hasControlAncestor(node));
        if (label == nullptr && !icon && !control) return;
        // Labels are measured by their ink, not their content size, so empty space around the
        // letters does not count as an overlap.
        Rect box = label != nullptr ? worldBox(node, label->getInkBox()) : contentBox(node);
        if (isEmpty(box)) return;
        const Rect full = box;
        if (const std::optional<Rect> clip = clipOf(node)) box = intersection(box, *clip);
        // Tested again after clipping: a row scrolled wholly out of its list is not seen and must
        // not take part.
        if (isEmpty(box)) return;
        if (label != nullptr) texts.push_back({{node, box, order}, label->getString(), full});
        if (icon) icons.push_back({node, box, order});
        if (control) controls.push_back({node, box, order});
    });

    std::vector<LayoutProblem> problems;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        if (const Node* plate = plateOf(text.node)) {
            // Uses the unclipped box. With the clipped one, a text running off its plate could
            // pass merely because a clipping region cut it.
            const float out = overshoot(text.full, contentBox(plate));
            if (out > SLACK)
                problems.push_back({LayoutProblem::Kind::OffPlate, pathOf(text.node), pathOf(plate), text.string, out});
        }
        // Starting after i reports a pair once, under the path of the text drawn first.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Text& other = texts[j];
            if (isAncestor(text.node, other.node) || isAncestor(other.node, text.node)) continue;
            const Rect overlap = intersection(text.box, other.box);
            // The smaller side is the depth: an overlap of 40 by 3 counts as 3 and is reported,
            // while 40 by 2 is within SLACK.
            const float depth = std::min(overlap.size.width, overlap.size.height);
            if (depth <= SLACK) continue;
            // Equal strings at (100, 50) and (102, 48) differ by 2 on both axes and pass as a
            // shadow; the same strings 5 apart are reported.
            const bool shadow = text.string == other.string &&
                                std::abs(text.box.getMinX() - other.box.getMinX()) <= SHADOW_DISTANCE &&
                                std::abs(text.box.getMinY() - other.box.getMinY()) <= SHADOW_DISTANCE;
            if (shadow || allowed(text.node, other.node) || allowed(other.node, text.node)) continue;
            if (hiddenBetween(covers, text, other, overlap)) continue;
            problems.push_back(
                {LayoutProblem::Kind::OverText, pathOf(text.node), pathOf(other.node), text.string, depth});
        }
        for (const Seen& icon : icons) {
            // A picture that the text is a child of is its plate or lies behind it, which the
            // plate test above deals with.
            if (isAncestor(icon.node, text.node)) continue;
            // A picture that holds the whole text is its backdrop.
            if (overshoot(text.box, icon.box) <= SLACK) continue;
            const Rect overlap = intersection(text.box, icon.box);
            const float depth = std::min(overlap.size.width, overlap.size.height);
            if (depth <= SLACK || allowed(text.node, icon.node) || hiddenBetween(covers, text, icon, overlap)) continue;
            problems.push_back(
                {LayoutProblem::Kind::OverIcon, pathOf(text.node), pathOf(icon.node), text.string, depth});
        }
    }
    for (const Seen& control : controls) {
        // Wholly off the screen is not seen at all (a panel waiting to slide in).
        if (isEmpty(intersection(control.box, screen))) continue;
        // On a screen spanning 0..640, a button at 600..650 is cut by 10. The box was clipped
        // during the walk, so only its visible part is measured.
        const float out = overshoot(control.box, screen);
        if (out <= SLACK) continue;
        const auto* label = dynamic_cast<const engine::Label*>(control.node);
        problems.push_back({LayoutProblem::Kind::CutByScreen, pathOf(control.node), "",
                            label ? label->getString() : std::string(), out});
    }
    return problems;
}

std::vector<LayoutProblem> LayoutCheck::checkRunningScene() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director != nullptr ? director->getRunningScene() : nullptr;
    // Without a director or a running scene the result is empty, the same as for a scene with no
    // problems.
    if (scene == nullptr) return {};
    return check(scene, Rect(director->getVisibleOrigin(), director->getVisibleSize()));
}

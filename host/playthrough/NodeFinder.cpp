/*
 * Finds a node by name in the running scene and tells whether and where it can be tapped. The
 * search walks the tree in draw order and keeps the last match, so of several nodes with one name
 * the topmost wins. The result is a plain pointer into the live tree, or null, and has to be
 * tested before it goes to whyNotTappable or worldCentre, which both dereference it.
 */
#include "NodeFinder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/EditBox.h"

namespace host::playthrough {

namespace {

// Visits in draw order: children below zero, the node, the others; ties in order of addition.
void visitInDrawOrder(engine::Node* node, const std::string& name, engine::Node*& last) {
    // Leaves out the whole subtree, not just this node.
    if (!node->isRunning()) return;
    // A copy, so sorting leaves the node's own child order as it is.
    std::vector<engine::Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](engine::Node* a, engine::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    // Relies on the sort: with z orders -1, 0, 2 it points at the 0, and the parent is visited
    // between -1 and 0.
    auto above = std::find_if(children.begin(), children.end(),
                              [](engine::Node* child) { return child->getLocalZOrder() >= 0; });
    for (auto it = children.begin(); it != above; ++it) visitInDrawOrder(*it, name, last);
    // Later matches overwrite earlier ones, which is what makes the topmost win.
    if (node->getName() == name) last = node;
    for (auto it = above; it != children.end(); ++it) visitInDrawOrder(*it, name, last);
}

}  // namespace

engine::Node* findNamedUnder(engine::Node* root, const std::string& name) {
    engine::Node* last = nullptr;
    if (root != nullptr && !name.empty()) visitInDrawOrder(root, name, last);
    return last;
}

engine::Node* findNamed(const std::string& name) {
    engine::Director* director = engine::Director::getInstance();
    return findNamedUnder(director != nullptr ? director->getRunningScene() : nullptr, name);
}

std::string whyNotTappable(engine::Node* node) {
    // Starts at the node itself, since one hidden ancestor is enough to hide it.
    for (engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (!up->isVisible()) return "hidden";
    }
    if (auto* item = dynamic_cast<engine::MenuItem*>(node); item != nullptr && !item->isEnabled()) return "disabled";
    if (auto* box = dynamic_cast<engine::EditBox*>(node); box != nullptr && !box->isEnabled()) return "disabled";
    // An enabled item still can't be pressed inside a disabled menu, at whatever depth that menu
    // lies.
    for (engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(up); menu != nullptr && !menu->isEnabled()) return "disabled";
    }
    return {};
}

engine::Vec2 worldCentre(engine::Node* node) {
    // The size is in the node's own space, so a box of 80 by 40 gives the local point (40, 20);
    // the conversion then applies position and scale, its parents' included.
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace host::playthrough

/*
 * Builds nine-slice sprites from edge insets, walks the node tree for opacity and visibility, and
 * shrinks nodes to a limit. The two fit functions pass one axis each to a shared helper, which
 * sets a uniform scale from it.
 */
#include "base/UIHelper.h"

#include "engine/core/Node.h"
#include "engine/render/Scale9Sprite.h"

engine::Scale9Sprite* UIHelper::createScale9Sprite(const std::string& path, int width, int height, int left, int top,
                                                   int right, int bottom) {
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    // The centre is given as origin and size, not as two corners: width 100 with left 30 and right
    // 20 gives x 30 and width 50.
    const engine::Rect caps(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width - left - right),
                            static_cast<float>(height - top - bottom));
    return engine::Scale9Sprite::create(path, rect, caps);
}

void UIHelper::setCascadeOpacityEnabled(engine::Node* node) {
    if (!node) return;
    node->setCascadeOpacityEnabled(true);
    for (engine::Node* child : node->getChildren()) setCascadeOpacityEnabled(child);
}

bool UIHelper::isVisibleParent(engine::Node* node) {
    // The test for a parent comes before the visibility test, which ends the walk at the root
    // without looking at its flag.
    for (engine::Node* current = node; current && current->getParent(); current = current->getParent()) {
        if (!current->isVisible()) return false;
    }
    return true;
}

namespace {

// Scales the node uniformly down to a drawn length of most, when longer.
void fitDrawnLength(engine::Node* node, float length, float scale, float most) {
    // Labels of some fonts come at a scale of their own, so the drawn length counts.
    const float drawn = length * scale;
    // Length 200 at scale 0.5 draws 100; a limit of 80 gives scale 0.4, which draws 80. A limit of
    // zero or less leaves the node alone, and the division is reached only with a positive drawn
    // length.
    if (most > 0 && drawn > most) node->setScale(scale * most / drawn);
}

}  // namespace

void UIHelper::fitWidth(engine::Node* node, float maxWidth) {
    if (node) fitDrawnLength(node, node->getContentSize().width, node->getScaleX(), maxWidth);
}

void UIHelper::fitHeight(engine::Node* node, float maxHeight) {
    if (node) fitDrawnLength(node, node->getContentSize().height, node->getScaleY(), maxHeight);
}

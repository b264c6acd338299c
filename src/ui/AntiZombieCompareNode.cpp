/*
 * Shows one number per zombie kind with the signed difference to a second set of values beside it.
 * The shared AntiZombieLayout helpers make the head and boxes, and this node adds a pair of labels
 * to each box. loadData stores the current values and loadNextLevel compares against that copy, so
 * they are called in that order. Both end with a new layout because the texts change width.
 */
#include "ui/AntiZombieCompareNode.h"

#include <cstdlib>
#include <string>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "ui/AttributeCompareNode.h"

using namespace engine;

AntiZombieCompareNode* AntiZombieCompareNode::create(int layoutType) {
    return createAutoreleased<AntiZombieCompareNode>(layoutType);
}

AntiZombieCompareNode::~AntiZombieCompareNode() { ResourceManager::getInstance()->releaseResources(this); }

bool AntiZombieCompareNode::init() {
    if (!Node::init()) return false;
    head_ = AntiZombieLayout::createHead(this, layoutType_);
    if (head_ == nullptr) return false;
    for (int i = 0; i < AntiZombieLayout::KINDS; ++i) {
        boxes_[i] = AntiZombieLayout::createBox(this, layoutType_, i);
        currents_[i] = LabelManager::createLabel("-", 0, 24, 0xFDB239, false);
        changes_[i] = LabelManager::createLabel("", 0, 24, AttributeCompareNode::BETTER_COLOR, false);
        if (boxes_[i] == nullptr || currents_[i] == nullptr || changes_[i] == nullptr) return false;
        boxes_[i]->addChild(currents_[i]);
        boxes_[i]->addChild(changes_[i]);
        // The helper leaves the box unattached, unlike the head, which it adds itself.
        addChild(boxes_[i]);
    }
    setContentSize(AntiZombieLayout::lookOf(layoutType_).contentSize);
    layout();
    return true;
}

// Reads KINDS values from the array. The change labels keep their text until loadNextLevel runs.
void AntiZombieCompareNode::loadData(const int* current) {
    for (int i = 0; i < AntiZombieLayout::KINDS; ++i) {
        current_[i] = current[i];
        currents_[i]->setString(std::to_string(current[i]));
    }
    layout();
}

void AntiZombieCompareNode::loadNextLevel(const int* next) {
    for (int i = 0; i < AntiZombieLayout::KINDS; ++i) {
        next_[i] = next[i];
        // Widened before subtracting, because two ints can differ by more than an int holds:
        // 2000000000 against -2000000000 is 4000000000.
        const long long d = static_cast<long long>(next[i]) - current_[i];
        if (d == 0) {
            // Clears the text of an earlier comparison, which would otherwise stay beside an
            // unchanged value.
            changes_[i]->setString("");
            continue;
        }
        changes_[i]->setColor(
            LabelManager::getColor(d > 0 ? AttributeCompareNode::BETTER_COLOR : AttributeCompareNode::WORSE_COLOR));
        // The sign is written separately from the absolute value to allow spaces round it: 120 to
        // 135 gives " + 15".
        changes_[i]->setString((d > 0 ? " + " : " - ") + std::to_string(std::llabs(d)));
    }
    layout();
}

// Also replaces the colours for better and worse, until loadNextLevel meets a difference and sets
// them again.
void AntiZombieCompareNode::setTextColor(int rgb) {
    for (int i = 0; i < AntiZombieLayout::KINDS; ++i) {
        currents_[i]->setColor(LabelManager::getColor(rgb));
        changes_[i]->setColor(LabelManager::getColor(rgb));
    }
}

void AntiZombieCompareNode::layout() {
    AntiZombieLayout::layout(head_, boxes_, layoutType_, 0);
    for (int i = 0; i < AntiZombieLayout::KINDS; ++i) {
        // The change is pinned to the box's right side and the current value sits to its left, so
        // an empty change lets the value move up to the edge.
        LayoutUtil::layoutParentRight(changes_[i], -8, 0);
        LayoutUtil::layoutLeft(currents_[i], changes_[i], 0, 0);
    }
}

/*
 * Shows one number per zombie kind in the shared boxes, without a comparison. The init method
 * builds the head, boxes and number labels and lays them out once; loadData then only hands new
 * values to the labels.
 */
#include "ui/AntiZombieNode.h"

#include <memory>
#include <new>

#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/NumberLabel.h"
#include "base/ResourceManager.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

using namespace engine;

AntiZombieNode* AntiZombieNode::create(int layoutType) { return createAutoreleased<AntiZombieNode>(layoutType); }

AntiZombieNode::~AntiZombieNode() { ResourceManager::getInstance()->releaseResources(this); }

bool AntiZombieNode::init() {
    if (!Node::init()) return false;
    head_ = AntiZombieLayout::createHead(this, layoutType_);
    if (head_ == nullptr) return false;
    for (int i = 0; i < AntiZombieLayout::KINDS; ++i) {
        boxes_[i] = AntiZombieLayout::createBox(this, layoutType_, i);
        numbers_[i] = LabelManager::createNumberLabel(0, 24, 0xFDB239, "%d", 0);
        if (boxes_[i] == nullptr || numbers_[i] == nullptr) return false;
        // Anchored at the middle of its right edge, so a number that gains digits grows to the
        // left and stays inside its margin. This is why loadData needs no new layout.
        numbers_[i]->setAnchorPoint(Vec2(1, 0.5f));
        boxes_[i]->addChild(numbers_[i]);
        addChild(boxes_[i]);
    }
    setContentSize(AntiZombieLayout::lookOf(layoutType_).contentSize);
    layout();
    return true;
}

void AntiZombieNode::loadData(const int* values) {
    for (int i = 0; i < AntiZombieLayout::KINDS; ++i) {
        // The target is stored at once, so getValue returns the final value even while the label
        // is still counting.
        values_[i] = values[i];
        numbers_[i]->setNumber(values[i]);
    }
}

void AntiZombieNode::setTextColor(int rgb) {
    for (NumberLabel* number : numbers_) number->setColor(LabelManager::getColor(rgb));
}

void AntiZombieNode::layout() {
    // The -2 shifts the first box in the one-line type, and the other boxes follow it.
    AntiZombieLayout::layout(head_, boxes_, layoutType_, -2);
    for (NumberLabel* number : numbers_) LayoutUtil::layoutParentRight(number, -8, 0);
}

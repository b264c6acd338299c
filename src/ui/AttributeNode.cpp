/*
 * Builds an attribute line from a head plate and a number box, both styled through
 * AttributeStyleData. The constructor only stores the arguments and init makes the parts; the
 * setContentSize that ends init also runs layout, so a node that initialised is already placed.
 * Later resizes take the same path, and setNumber passes new values straight to the number label.
 */
#include "ui/AttributeNode.h"

#include <new>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/NumberLabel.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "ui/AttributeStyleData.h"

using namespace engine;

AttributeNode* AttributeNode::create(const std::string& head, Style style, const char* format, float divisor) {
    return createAutoreleased<AttributeNode>(head, style, format, divisor);
}

AttributeNode* AttributeNode::create(int textId, Style style, const char* format, float divisor) {
    return create(StringManager::getInstance()->getString(textId), style, format, divisor);
}

// Pairs with the createSprite call in init, which names this node as the owner.
AttributeNode::~AttributeNode() { ResourceManager::getInstance()->releaseResources(this); }

bool AttributeNode::init() {
    if (!Node::init()) return false;
    const int s = style_;
    numberBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    headPlate_ = ResourceManager::getInstance()->createSprite(this, AttributeStyleData::getHeadBgImg(s));
    headLabel_ = LabelManager::createLabel(head_, 0, AttributeStyleData::getFontSize(s),
                                           AttributeStyleData::getColorHead(s), false);
    numberLabel_ = LabelManager::createNumberLabel(0, AttributeStyleData::getFontSize(s),
                                                   AttributeStyleData::getColorNum(s), format_, divisor_);
    // Checked before anything is used, since setNumber and layout rely on these parts without a
    // test of their own.
    if (numberBox_ == nullptr || headPlate_ == nullptr || headLabel_ == nullptr || numberLabel_ == nullptr)
        return false;
    numberBox_->setPreferredSize(AttributeStyleData::getSize(s));
    headLabel_->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2), 0);
    headPlate_->addChild(headLabel_);
    // Of the 12 units kept free, layout puts 8 to the left of the text, which leaves 4 on the
    // right.
    UIHelper::fitWidth(headLabel_, headPlate_->getContentSize().width - 12);
    numberLabel_->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2), 0);
    // With the anchor on the right edge the number grows to the left, so the gap set in layout
    // holds while the digits change.
    numberLabel_->setAnchorPoint(Vec2(1, 0.5f));
    numberBox_->addChild(numberLabel_);
    addChild(headPlate_);
    addChild(numberBox_);
    const Size box = numberBox_->getPreferredSize();
    setContentSize(Size(box.width + headPlate_->getContentSize().width, box.height));
    return true;
}

void AttributeNode::setNumber(int value) { numberLabel_->setNumber(value); }

void AttributeNode::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // Before init has built the parts only the node's own size is set. Afterwards, with a plate
    // 100 wide, a width of 300 leaves 200 for the box.
    if (numberBox_ == nullptr || headPlate_ == nullptr) return;
    numberBox_->setPreferredSize(Size(size.width - headPlate_->getContentSize().width, size.height));
    layout();
}

// The plate goes first, because the box is placed against its right side.
void AttributeNode::layout() {
    LayoutUtil::layoutParentLeft(headPlate_, 0, 0);
    LayoutUtil::layoutRight(numberBox_, headPlate_, 0, 0);
    LayoutUtil::layoutParentLeft(headLabel_, 8, 0);
    LayoutUtil::layoutParentRight(numberLabel_, -12, 0);
}

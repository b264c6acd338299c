/*
 * Builds a two-column table from the rows of TPoolConfig: a rank icon or the materials label on
 * the left, the rate text on the right. init() stacks the cells from the top down, sizes the popup
 * from the row count, adds the header bar and finishes with layout(), which rests the header on
 * the list's upper edge. The cells and rate strings are also kept in vectors, in row order.
 */
#include "screens/home/SlotRulePopup.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TPoolConfig.h"
#include "config/TextDefine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "screens/home/SlotRateText.h"

using namespace engine;

namespace {

const Color4B SHADOW(0, 0, 0, 255);

LabelEx* shadowed(int textId) {
    LabelEx* label = LabelManager::createLabel(textId, 0, 30, 0xFFFFEC, false);
    if (label != nullptr) label->enableShadow(SHADOW, Size(1, -1));
    return label;
}

Scale9Sprite* cell(float width) {
    Scale9Sprite* sprite = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (sprite != nullptr) sprite->setPreferredSize(Size(width, SlotRulePopup::ROW_HEIGHT));
    return sprite;
}

}  // namespace

// The rank icons are requested with this popup as owner, so they are released under the same key.
SlotRulePopup::~SlotRulePopup() { ResourceManager::getInstance()->releaseResources(this); }

bool SlotRulePopup::init() {
    if (!CommonPopupNoTitle::init()) return false;
    const auto& rows = TPoolConfig::getConfig()->rows;
    // The popup's size follows from this: 6 rows give a list of 192 and, with the 114 added below,
    // a popup 306 high.
    const float height = ROW_HEIGHT * static_cast<float>(rows.size());
    list_ = Node::create();
    if (list_ == nullptr) return false;
    list_->setContentSize(Size(LIST_WIDTH, height));
    float top = height;
    for (const TPoolConfigItem* row : rows) {
        Scale9Sprite* left = cell(130);
        Scale9Sprite* right = cell(346);
        if (left == nullptr || right == nullptr) return false;
        Node* what = nullptr;
        // Id 0 is the materials row and has no icon. Other ids are one above their rank, so id 3
        // shows the icon of rank 2.
        if (row->getConfigId() != 0) {
            what =
                ResourceManager::getInstance()->createSprite(this, ResourceClass::getRankIcon(row->getConfigId() - 1));
        } else {
            what = shadowed(TextDefine::Material);
        }
        rates_.push_back(SlotRateText::rateText(row->getConfigId(), row->getRate()));
        LabelEx* rate = LabelManager::createLabel(rates_.back(), 0, 24, 0xFFFFEC, false);
        if (rate == nullptr) return false;
        rate->enableOutline(SHADOW, 1);
        // A missing icon or label leaves the left cell empty, but the row still shows its rate.
        if (what != nullptr) {
            left->addChild(what);
            // A rank icon taller than its row would reach into the rows around it.
            UIHelper::fitHeight(what, ROW_HEIGHT - 4);
            LayoutUtil::layoutParentCenter(what);
        }
        right->addChild(rate);
        LayoutUtil::layoutParentCenter(rate);
        list_->addChild(left);
        list_->addChild(right);
        // With the anchor at the upper left corner, top is the upper edge of both cells. Their
        // widths, 130 and 346, add up to LIST_WIDTH.
        left->setAnchorPoint(Vec2(0, 1));
        right->setAnchorPoint(Vec2(0, 1));
        left->setPosition(0, top);
        right->setPosition(130, top);
        top -= ROW_HEIGHT;
        leftCells_.emplace_back(left);
        rightCells_.emplace_back(right);
    }
    addChild(list_, 1);
    setContentSize(Size(512, height + 114));

    header_ = LayerColor::create(Color4B(253, 178, 57, 127), LIST_WIDTH, 35);
    rankLabel_ = shadowed(TextDefine::Rank);
    rateLabel_ = shadowed(TextDefine::Rate);
    if (header_ == nullptr || rankLabel_ == nullptr || rateLabel_ == nullptr) return false;
    addChild(header_, 1);
    header_->addChild(rankLabel_);
    header_->addChild(rateLabel_);
    rankLabel_->setAnchorPoint(Vec2(0.5f, 0.5f));
    rateLabel_->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The captions sit over the column centres: 65 is half of 130, and 303 is 130 plus half of
    // 346.
    rankLabel_->setPosition(65, 17.5f);
    rateLabel_->setPosition(303, 17.5f);
    layout();
    return true;
}

void SlotRulePopup::layout() {
    layoutCommon();
    LayoutUtil::layoutParentBottom(list_, 0, 20);
    // Needs the list's final position, so it runs after the list is placed. Subtracting the
    // anchor's share of the width gives the list's left edge.
    header_->setPosition(list_->getPosition().x - list_->getContentSize().width * list_->getAnchorPoint().x,
                         list_->getBoundingBox().getMaxY());
}

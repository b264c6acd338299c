/*
 * Adds a background and a title picture to the base ranking row and moves the rank label below the
 * title. Loading the data is left entirely to RankItem.
 */
#include "screens/campaign/RankMyItem.h"

#include "base/LabelEx.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

RankMyItem* RankMyItem::create(const engine::Size& size) { return engine::createAutoreleased<RankMyItem>(size); }

bool RankMyItem::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::RANK_ITEM_BG_ME, 256, 90, 232, 2, 2, 2);
    // The background is required, as layout uses it without a test; the title may be missing.
    if (background_ == nullptr) return false;
    background_->setPreferredSize(size_);
    addChild(background_, 0);
    titleSprite_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::MYRANK);
    if (titleSprite_ != nullptr) addChild(titleSprite_, 1);
    return RankItem::initBackground();
}

void RankMyItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    if (titleSprite_ != nullptr) LayoutUtil::layoutParentLeftTop(titleSprite_, 12, -8);
    RankItem::layout();
    // Has to follow RankItem::layout, which centres the rank label vertically and would undo this
    // position.
    if (titleSprite_ != nullptr && rankLabel_ != nullptr) LayoutUtil::layoutBottom(rankLabel_, titleSprite_, 0, -8);
}

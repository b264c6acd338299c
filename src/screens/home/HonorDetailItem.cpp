/*
 * Builds a cell once, showing medal 1 unlit, and lets loadData swap its pictures and name whenever
 * the table reuses it. medal_ and lit_ remember what is shown, so only what changed is loaded
 * again.
 */
#include "screens/home/HonorDetailItem.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/StringManager.h"

namespace {
// The tint of a medal not reached yet.
const engine::Color3B UNLIT_MEDAL(96, 96, 104);
}  // namespace

HonorDetailItem::~HonorDetailItem() { ResourceManager::getInstance()->releaseResources(this); }

bool HonorDetailItem::init() {
    if (!TableViewCell::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::HONOR_ITEM_BG);
    // Medal 1 and the plain background must match the initial values of medal_ and lit_, because
    // loadData skips a swap when the value is unchanged.
    name_ = LabelManager::createLabel(StringManager::getInstance()->getHonorName(1), 0, 28, 0x000000, false);
    medalSprite_ = resources->createSprite(this, TexturesConst::METAL_01);
    if (background_ == nullptr || name_ == nullptr || medalSprite_ == nullptr) return false;
    addChild(background_);
    setContentSize(background_->getContentSize());
    background_->addChild(name_);
    background_->addChild(medalSprite_);
    layout();
    return true;
}

void HonorDetailItem::layout() {
    if (background_ == nullptr) return;
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentBottom(name_, 0, 5);
    LayoutUtil::layoutParentTop(medalSprite_, 0, -5);
}

void HonorDetailItem::loadData(int medal, bool lit) {
    if (background_ == nullptr) return;
    ResourceManager* resources = ResourceManager::getInstance();
    // Every rank shows its medal; those not reached yet are dimmed.
    medalSprite_->setVisible(true);
    // Set on each call, outside the comparisons below: a fresh cell has lit_ false but an untinted
    // medal, so a first loadData(1, false) makes neither swap and still has to dim it.
    medalSprite_->setColor(lit ? engine::Color3B(255, 255, 255) : UNLIT_MEDAL);
    if (medal != medal_) {
        medal_ = medal;
        if (engine::SpriteFrame* frame = resources->createFrame(this, ResourceClass::getHonorMetal(medal)))
            medalSprite_->setSpriteFrame(frame);
        name_->setString(StringManager::getInstance()->getHonorName(medal));
    }
    // The background depends on the lit state alone, so a cell reused for another medal in the
    // same state keeps its frame.
    if (lit != lit_) {
        lit_ = lit;
        if (engine::SpriteFrame* frame =
                resources->createFrame(this, lit ? TexturesConst::HONOR_ITEM_BG_BRIGHT : TexturesConst::HONOR_ITEM_BG))
            background_->setSpriteFrame(frame);
    }
    // A new name or picture can differ in size, so the parts are placed again.
    layout();
}

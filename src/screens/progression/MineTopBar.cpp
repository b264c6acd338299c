/*
 * Adds two counters to the common bar and keeps them lined up as their amounts change.
 */
#include "screens/progression/MineTopBar.h"

#include "base/LayoutUtil.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/CurrencyNode.h"

MineTopBar::MineTopBar() : CommonTopBar(TextDefine::PRODUCTION_AREA) {}

MineTopBar::~MineTopBar() = default;

bool MineTopBar::initItems() {
    if (!CommonTopBar::initItems()) return false;
    workers_ = CurrencyNode::create(GameConstants::MATERIAL_WORKER, true);
    material_ = CurrencyNode::create(MINE_MATERIAL, true);
    if (workers_ == nullptr || material_ == nullptr) return false;
    // Beside the coin and crystal counters, so that they are laid out against them.
    background_->addChild(workers_);
    background_->addChild(material_);
    return true;
}

void MineTopBar::layout() {
    layoutBase();
    // The material counter is placed against the workers counter, so that one must be placed
    // first.
    LayoutUtil::layoutLeft(workers_, coin_, -30, 0);
    LayoutUtil::layoutLeft(material_, workers_, -30, 0);
}

void MineTopBar::updateData() {
    CommonTopBar::updateData();
    // Until initItems has made both counters, only the common part is updated.
    if (workers_ == nullptr || material_ == nullptr) return;
    workers_->updateData();
    material_->updateData();
    // New amounts can change a counter's width, so the row is laid out again.
    layout();
}

/*
 * Builds the page from the top down: the bar comes first because its height decides how tall the
 * two panels under it can be. A missing part makes init() fail, so layout() can use all three
 * pointers unchecked.
 */
#include "screens/campaign/ChampionshipPage.h"

#include "base/LayoutUtil.h"
#include "screens/campaign/ChampionshipInfoPanel.h"
#include "screens/campaign/ChampionshipRankPanel.h"
#include "screens/campaign/ChampionshipTopBar.h"

ChampionshipPage* ChampionshipPage::create(const engine::Size& size) {
    return engine::createAutoreleased<ChampionshipPage>(size);
}

bool ChampionshipPage::init() {
    if (!engine::Node::init()) return false;
    setContentSize(size_);
    topBar_ = engine::createAutoreleased<ChampionshipTopBar>();
    if (topBar_ == nullptr) return false;
    addChild(topBar_, 2);
    const float height = size_.height - topBar_->getBoundingBox().size.height;
    rankPanel_ = ChampionshipRankPanel::create(engine::Size(RANK_WIDTH, height));
    infoPanel_ = ChampionshipInfoPanel::create(engine::Size(INFO_WIDTH, height));
    if (rankPanel_ == nullptr || infoPanel_ == nullptr) return false;
    addChild(rankPanel_, 1);
    addChild(infoPanel_, 1);
    layout();
    return true;
}

void ChampionshipPage::layout() {
    LayoutUtil::layoutParentTop(topBar_);
    LayoutUtil::layoutParentRightBottom(infoPanel_);
    // The bar must already be in place, as the ranking hangs from it. An info panel 434 wide gives
    // a shift of -217, which leaves room for that panel on the right.
    LayoutUtil::layoutBottom(rankPanel_, topBar_, -0.5f * infoPanel_->getContentSize().width, 0);
}

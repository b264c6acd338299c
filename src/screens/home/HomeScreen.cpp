/*
 * Creates the town and the two bars, places them, and passes questions about buildings on to the
 * town.
 */
#include "screens/home/HomeScreen.h"

#include "base/LayoutUtil.h"
#include "screens/home/HomeBackground.h"
#include "screens/home/HomeBottomBar.h"
#include "screens/home/PlayerInfoBar.h"

bool HomeScreen::init() {
    if (!Node::init()) return false;
    // Set before the children are placed, since the corner and centre positions are measured
    // against this size.
    setContentSize(engine::Size(width_, height_));
    town_ = engine::createAutoreleased<HomeBackground>();
    bottomBar_ = engine::createAutoreleased<HomeBottomBar>();
    playerBar_ = engine::createAutoreleased<PlayerInfoBar>();
    // Checked before the first addChild, so a failed init leaves no half-filled screen.
    if (town_ == nullptr || bottomBar_ == nullptr || playerBar_ == nullptr) return false;
    addChild(town_);
    LayoutUtil::layoutParentCenter(town_);
    // Order 1 keeps both bars above the town, which covers the same area.
    addChild(bottomBar_, 1);
    LayoutUtil::layoutParentRightBottom(bottomBar_);
    addChild(playerBar_, 1);
    LayoutUtil::layoutParentLeftTop(playerBar_);
    return true;
}

engine::Node* HomeScreen::getBottomBar() const { return bottomBar_; }

engine::Node* HomeScreen::getPlayerBar() const { return playerBar_; }

// Null until init has created the town.
engine::Node* HomeScreen::getStageNode() const { return town_ != nullptr ? town_->getStageNode() : nullptr; }

engine::Node* HomeScreen::getChampionshipNode() const {
    return town_ != nullptr ? town_->getChampionshipNode() : nullptr;
}

engine::Node* HomeScreen::getMineNode() const { return town_ != nullptr ? town_->getMineNode() : nullptr; }

void HomeScreen::focusBuilding(int index) {
    if (town_ != nullptr) town_->focusBuilding(index);
}

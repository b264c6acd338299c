#include "screens/campaign/RankPage.h"

#include "base/LayoutUtil.h"
#include "managers/RankMgr.h"
#include "net/RankService.h"
#include "screens/campaign/RankPanel.h"
#include "screens/campaign/RankRewardButton.h"

namespace {
constexpr float BADGE_SCALE = 0.65f;  // the season badge beside the 968-wide ranking
constexpr float BADGE_GAP = 8;
}  // namespace

RankPage* RankPage::create(const engine::Size& size) { return engine::createAutoreleased<RankPage>(size); }

bool RankPage::init() {
    if (!engine::Node::init()) return false;
    rankPanel_ = RankPanel::create(size_);
    rewardButton_ = engine::createAutoreleased<RankRewardButton>();
    if (rankPanel_ == nullptr || rewardButton_ == nullptr) return false;
    rewardButton_->setName("reward_preview");
    rankPanel_->setTabCallback([this](engine::Ref*) { onSubTabChanged(); });
    addChild(rankPanel_, 1);
    addChild(rewardButton_, 1);
    return true;
}

void RankPage::onEnter() {
    engine::Node::onEnter();
    layout();
}

void RankPage::layout() {
    // The page fills its parent; the ranking page leaves room for the badge on the right.
    if (getParent() != nullptr) setContentSize(getParent()->getContentSize());
    setPosition(0, 0);
    // The badge, smaller, keeps to the screen and clear of the rows' scores.
    rewardButton_->setScale(BADGE_SCALE);
    const float badge = rewardButton_->getBoundingBox().size.width;
    LayoutUtil::layoutParentCenter(rankPanel_, -0.5f * badge - BADGE_GAP, 0);
    LayoutUtil::layoutParentRightTop(rewardButton_, -BADGE_GAP, -10);
}

void RankPage::loadCategory(int category) { rankPanel_->loadData(category); }

void RankPage::onSubTabChanged() {
    currentRankType_ = rankPanel_->getCurrentType();
    const bool active = RankMgr::getInst()->isRankActive(RankService::getInstance()->getSeasonId(), currentRankType_);
    rewardButton_->setVisible(active);
    if (active) rewardButton_->loadData(currentRankType_);
}

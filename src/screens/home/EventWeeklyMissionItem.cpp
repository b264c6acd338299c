/*
 * Shows one mission on one day and lets the player claim its reward. init builds the nodes once,
 * then loadData fills them from the config row and the saved progress; it can run many times on
 * one cell, since the table reuses cells. The saved state decides which of three things stands at
 * the right: the progress bar, the claim button or the clear stamp. A press on the button runs
 * onClaim, which asks the hook from setClaimCheck, claims through GameEventMgr and then calls
 * loadData again. row_, day_ and rewardId_ carry the choice from loadData to onClaim.
 */
#include "screens/home/EventWeeklyMissionItem.h"

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/EventWeeklyMissionConfig.h"
#include "config/TextDefine.h"
#include "document/GameEventSaver.h"
#include "document/WeeklyMissionItemSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"
#include "ui/ProgressCursorEffect.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

const Color4B SHADOW(0, 0, 0, 255);

}  // namespace

EventWeeklyMissionItem::~EventWeeklyMissionItem() { ResourceManager::getInstance()->releaseResources(this); }

bool EventWeeklyMissionItem::init() {
    if (!TableViewCell::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = UIHelper::createScale9Sprite(TexturesConst::WEEKLYMISSION_ITEM_BG, 700, 140, 600, 2, 50, 2);
    clear_ = resources->createSprite(this, TexturesConst::CLEAR);
    title_ = LabelManager::createLabel("", 0, 30, 0xFFF5A6, false);
    description_ = LabelManager::createLabel("", 0, 28, 0xFFFFEC, false);
    barBg_ = UIHelper::createScale9Sprite(TexturesConst::HONOR_PROGRESS_BG, 340, 34, 16, 16, 16, 16);
    Sprite* fill = resources->createSprite(this, TexturesConst::HONOR_PROGRESS);
    progressText_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    cursor_ = createAutoreleased<ProgressCursorEffect>();
    claimButton_ = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                     Size(154, 66), [this](Ref*) { onClaim(); });
    menu_ = Menu::create();
    if (background_ == nullptr || clear_ == nullptr || title_ == nullptr || description_ == nullptr ||
        barBg_ == nullptr || fill == nullptr || progressText_ == nullptr || cursor_ == nullptr ||
        claimButton_ == nullptr || menu_ == nullptr)
        return false;
    // The timer is built around the fill sprite, so it has to wait until fill is known not to be
    // null.
    bar_ = ProgressTimer::create(fill);
    if (bar_ == nullptr) return false;

    setContentSize(Size(WIDTH, HEIGHT));
    background_->setPreferredSize(Size(WIDTH, HEIGHT));
    addChild(background_);
    addChild(clear_, 3);
    for (LabelEx* label : {title_, description_}) {
        label->enableShadow(SHADOW, Size(1, -1));
        addChild(label, 1);
    }
    description_->setMaxLineWidth(350);

    barBg_->setPreferredSize(Size(BAR_WIDTH, BAR_HEIGHT));
    addChild(barBg_, 1);
    bar_->setType(ProgressTimer::Type::Bar);
    // The midpoint at the left edge and a change along x alone make the fill grow from left to
    // right at full height.
    bar_->setMidpoint(Vec2(0, 0.5f));
    bar_->setBarChangeRate(Vec2(1, 0));
    // Stretches the fill to 166 - 4 = 162 units whatever the picture's own width, which leaves 2
    // units on each side once it is centred.
    bar_->setScaleX((BAR_WIDTH - 4) / fill->getContentSize().width);
    barBg_->addChild(bar_);
    progressText_->enableOutline(SHADOW, 1);
    barBg_->addChild(progressText_, 1);
    // Scales the cursor to the bar's height; the floor of 1 avoids a division by zero for a cursor
    // without height.
    cursor_->setScale(BAR_HEIGHT / std::max(cursor_->getHeight(), 1.0f));
    cursor_->setLength(BAR_WIDTH);
    barBg_->addChild(cursor_, 2);

    claimButton_->setText(StringManager::getInstance()->getString(TextDefine::CLAIM), 0, 30, 0xFDB239, Vec2());
    claimButton_->setName("claim");
    menu_->setContentSize(getContentSize());
    menu_->setPosition(0, 0);
    menu_->addChild(claimButton_);
    addChild(menu_, 2);
    layout();
    return true;
}

void EventWeeklyMissionItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentLeftTop(title_, 10, -5);
    LayoutUtil::layoutParentLeftTop(description_, 10, -60);
    // The offset is -(104 - 83) = -21, which keeps the bar's centre 104 units from the cell's
    // right edge even if BAR_WIDTH changes. The button and the stamp are placed from the bar, so
    // it must come before them.
    LayoutUtil::layoutParentRight(barBg_, -(104 - BAR_WIDTH / 2), -10);
    LayoutUtil::layoutParentCenter(bar_);
    LayoutUtil::layoutParentCenter(progressText_);
    LayoutUtil::layoutCenter(claimButton_, barBg_);
    LayoutUtil::layoutCenter(clear_, barBg_, 0, -10);
    Node* next = nullptr;
    // Runs from the last reward to the first: the last is fixed near the right edge and each
    // earlier one goes to the left of its neighbour, so the row reads in the config's order.
    for (auto it = cells_.rbegin(); it != cells_.rend(); ++it) {
        CommonItem* cell = it->get();
        if (next == nullptr) {
            LayoutUtil::layoutParentRightBottom(cell, -208, 4);
        } else {
            LayoutUtil::layoutLeft(cell, next, -2, 0);
        }
        next = cell;
    }
}

void EventWeeklyMissionItem::loadData(const EventWeeklyMissionConfigItem* row, int day) {
    if (row == nullptr) return;
    row_ = row;
    day_ = day;
    // A row may list fewer days than the week has: such a day has no step.
    const auto steps = EventWeeklyMissionConfig::getSteps(*row);
    // Checking for a negative day first keeps the cast to an unsigned type from turning it into a
    // huge index.
    const bool hasStep = day >= 0 && static_cast<std::size_t>(day) < steps.size();
    target_ = hasStep ? steps[static_cast<std::size_t>(day)].first : 0;
    rewardId_ = hasStep ? steps[static_cast<std::size_t>(day)].second : -1;

    const ItemAmounts items = hasStep ? MaterialMgr::getRewardItems(rewardId_) : ItemAmounts{};
    // Cells from an earlier load are refilled and new ones are made just for the shortfall. Going
    // from 1 reward to 3 adds two cells; going from 3 to 1 drops two in the loop below.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= cells_.size()) {
            auto* cell = createAutoreleased<CommonItem>();
            if (cell == nullptr) break;
            cell->setScale(0.6f);
            addChild(cell, 1);
            cells_.emplace_back(cell);
        }
        cells_[i]->loadData(items[i].first, items[i].second, -1);
    }
    while (cells_.size() > items.size()) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }

    const WeeklyMissionItemSaver* saver = saverOf<GameEventSaver>()->getWeeklyMissionItemSaver(row->getMissionType());
    const bool claimed = saver != nullptr && saver->getClaimed(day);
    const bool unlocked = GameEventMgr::getInstance()->isActiveWeeklyDay(day);
    const int exp = saver != nullptr ? saver->getExp() : 0;
    // Experience beyond the target is cut off: 130 towards a target of 100 shows as 100/100.
    const int progress = std::min(exp, target_);
    clear_->setVisible(claimed);
    // hasStep is needed here because a day without a step has target 0, and 0 >= 0 would otherwise
    // offer a claim with reward id -1.
    claimButton_->setVisible(hasStep && unlocked && !claimed && progress >= target_);
    // The bar takes the place that the stamp and the button leave free, so one of the three is
    // visible at a time.
    barBg_->setVisible(!clear_->isVisible() && !claimButton_->isVisible());

    // A target of 0 is met from the start.
    const float percent = target_ > 0 ? static_cast<float>(progress) * 100.0f / static_cast<float>(target_) : 100.0f;
    progressText_->setString(std::to_string(progress) + "/" + std::to_string(target_));
    bar_->setPercentage(percent);
    // The cursor sits at the end of the fill: progress 25 of 100 gives 25 percent and x = 166 * 25
    // / 100 = 41.5.
    cursor_->setPosition(BAR_WIDTH * percent / 100.0f, BAR_HEIGHT / 2);
    cursor_->setPercent(percent);

    StringManager* strings = StringManager::getInstance();
    title_->setString(strings->getWeeklyMissionName(row->getMissionType()));
    description_->setString(
        StringManager::replace(strings->getWeeklyMissionDesc(row->getMissionType()), std::to_string(target_), "#", 1));
    // The texts and the number of reward cells may have changed, so the positions are worked out
    // again.
    layout();
}

void EventWeeklyMissionItem::onClaim() {
    if (row_ == nullptr) return;
    // A copy: the check may reload the table, which hands this cell a new check.
    const std::function<bool()> check = claimCheck_;
    // A false answer ends the claim, as row_ and day_ may no longer be what the player saw when
    // pressing.
    if (check && !check()) return;
    const int code = GameEventMgr::getInstance()->claimWeeklyMissionReward(row_->getMissionType(), day_);
    // Only what the claim granted is shown.
    if (code == ResultCode::OK)
        SceneManager::getInstance()->showRewards(MaterialMgr::getRewardItems(rewardId_), nullptr);
    // Runs after a refused claim too, so that the cell shows the saved state and not an assumed
    // one.
    loadData(row_, day_);
    RedDotMgr::getInstance()->checkGameEvents();
}

/*
 * Builds one achievement row and refills it whenever the table reuses it or a reward is claimed.
 * The background is made first because labels, rewards, bar and button all become its children.
 * loadData reads the kind's level and progress, picks bar, claim button or clear mark, and redoes
 * rewards, icon and badge only where the kind or level differs from what is shown. A successful
 * claim goes through loadData again, so the row moves on to its next state by the same path.
 */
#include "screens/campaign/AchievementItem.h"

#include <algorithm>
#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/AchievementItemSaver.h"
#include "document/AchievementSaver.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/AchievementMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"
#include "ui/ProgressCursorEffect.h"

namespace {

constexpr float kBarWidth = 166;

// Levels 0 to 4, 5 to 9 and 10 upward get one tint each. The badge shapes repeat every five
// levels, so the tint is what tells level 2 from level 7.
engine::Color3B tintOf(int level) {
    if (level < 5) return engine::Color3B(188, 137, 99);
    if (level < 10) return engine::Color3B(255, 255, 255);
    return engine::Color3B(214, 171, 82);
}

}  // namespace

AchievementItem::~AchievementItem() { ResourceManager::getInstance()->releaseResources(this); }

// The result is not capped: 150 of 100 gives 150. The value becomes a float before the
// multiplication, so a large int cannot overflow.
float AchievementItem::progressPercent(int value, int target) {
    if (target <= 0) return 0.0f;
    return static_cast<float>(value) * 100.0f / static_cast<float>(target);
}

// Only the background and the claim button can make this fail. Missing labels or bar parts stay
// null, and loadData and layout test for them.
bool AchievementItem::init() {
    if (!engine::TableViewCell::init() || !initBackground()) return false;
    initLabels();
    initItems();
    if (!initButtons()) return false;
    layout();
    return true;
}

bool AchievementItem::initBackground() {
    rowBackground_ = UIHelper::createScale9Sprite(TexturesConst::ACHIEVEMENT_ITEM_BG, 700, 146, 600, 2, 50, 2);
    if (rowBackground_ == nullptr) return false;
    rowBackground_->setPreferredSize(engine::Size(WIDTH, HEIGHT));
    addChild(rowBackground_);
    setContentSize(rowBackground_->getContentSize());
    ResourceManager* resources = ResourceManager::getInstance();
    flag_ = resources->createSprite(this, TexturesConst::ACHIEVEMENT_ICON_FLAG_BG);
    levelBadge_ = resources->createSprite(this, TexturesConst::ACHIEVEMENT_LEVEL_0);
    icon_ = resources->createSprite(this, TexturesConst::ACHIEVEMENT_ICON_1);
    glass_ = resources->createSprite(this, TexturesConst::ACHIEVEMENT_ICON_MASK_GLASS);
    clearMark_ = resources->createSprite(this, TexturesConst::CLEAR);
    // The glass is left out of this test because the row works without it; the other four are used
    // later with no null check.
    if (flag_ == nullptr || levelBadge_ == nullptr || icon_ == nullptr || clearMark_ == nullptr) return false;
    rowBackground_->addChild(flag_);
    flag_->addChild(levelBadge_);
    levelBadge_->addChild(icon_);
    if (glass_ != nullptr) levelBadge_->addChild(glass_, 1);
    rowBackground_->addChild(clearMark_);
    return true;
}

void AchievementItem::initLabels() {
    const engine::Color4B black(0, 0, 0, 255);
    nameLabel_ = LabelManager::createLabel("No.1 old hunter", 0, 30, 0xFFF5A6, false);
    if (nameLabel_ != nullptr) {
        nameLabel_->enableShadow(black, engine::Size(1, -1));
        rowBackground_->addChild(nameLabel_);
    }
    descriptionLabel_ = LabelManager::createLabel("All shooting mission cleard.", 0, 28, 0xFFFFEC, false);
    if (descriptionLabel_ != nullptr) {
        descriptionLabel_->enableShadow(black, engine::Size(1, -1));
        descriptionLabel_->setDimensions(564, 0);
        rowBackground_->addChild(descriptionLabel_);
    }
}

void AchievementItem::initItems() {
    progressBackground_ = UIHelper::createScale9Sprite(TexturesConst::HONOR_PROGRESS_BG, 340, 34, 16, 16, 16, 16);
    // Without the bar's background there is no progress label or cursor either, since both would
    // be its children.
    if (progressBackground_ == nullptr) return;
    progressBackground_->setPreferredSize(engine::Size(kBarWidth, 34));
    rowBackground_->addChild(progressBackground_);
    if (engine::Sprite* fill = ResourceManager::getInstance()->createSprite(this, TexturesConst::HONOR_PROGRESS)) {
        progressBar_ = engine::ProgressTimer::create(fill);
        progressBar_->setType(engine::ProgressTimer::Type::Bar);
        progressBar_->setMidpoint(engine::Vec2(0, 0));
        progressBar_->setBarChangeRate(engine::Vec2(1, 0));
        // Only the width is scaled, to leave 2 units free on each side: 166 - 4 = 162, so a fill
        // 324 wide gets a scale of 0.5.
        progressBar_->setScaleX((kBarWidth - 4) / fill->getContentSize().width);
        progressBackground_->addChild(progressBar_);
    }
    progressLabel_ = LabelManager::createLabel("100/100", 0, 24, 0xFFFFEC, false);
    if (progressLabel_ != nullptr) {
        progressLabel_->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        progressBackground_->addChild(progressLabel_, 1);
    }
    progressCursor_ = engine::createAutoreleased<ProgressCursorEffect>();
    if (progressCursor_ != nullptr && progressBar_ != nullptr) {
        const float barHeight = progressBar_->getContentSize().height;
        // Scales the cursor to the bar's height; the test keeps a cursor without height from
        // dividing by zero.
        if (progressCursor_->getHeight() > 0) progressCursor_->setScale(barHeight / progressCursor_->getHeight());
        progressCursor_->setLength(progressBar_->getContentSize().width);
        progressBackground_->addChild(progressCursor_);
    }
}

bool AchievementItem::initButtons() {
    // The handler claims whatever kind the row shows when pressed, so a reused row needs no new
    // handler.
    claimButton_ = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                     engine::Size(154, 66), [this](engine::Ref*) { onClaim(); });
    if (claimButton_ == nullptr) return false;
    claimButton_->setText(StringManager::getInstance()->getString(TextDefine::CLAIM), 0, 30, 0xFDB239,
                          engine::Vec2(0, 0));
    engine::Menu* menu = engine::Menu::create({claimButton_});
    menu->setPosition(0, 0);
    menu->setContentSize(rowBackground_->getContentSize());
    rowBackground_->addChild(menu, 2);
    return true;
}

void AchievementItem::loadData(int kind) {
    const AchievementItemSaver* saver = saverOf<AchievementSaver>()->getItem(kind);
    const int level = saver->getLevel();
    const int value = saver->getExp();
    AchievementMgr* achievements = AchievementMgr::getInstance();
    const int target = achievements->getExp(kind);
    const bool cleared = level >= CLEAR_LEVEL;
    clearMark_->setVisible(cleared);
    // A kind without a target (0 or less) has nothing to reach: its bar stays empty.
    const bool reached = achievements->isComplete(kind);
    // One of three states shows. Level 15 and above has the clear mark alone; below that, a
    // reached target shows the button and an unreached one the bar.
    claimButton_->setVisible(reached && !cleared);
    // Hiding the background takes the bar, the number and the cursor with it, as they are its
    // children.
    if (progressBackground_ != nullptr) progressBackground_->setVisible(!reached && !cleared);
    if (progressLabel_ != nullptr) progressLabel_->setString(std::to_string(value) + " / " + std::to_string(target));
    if (progressBar_ != nullptr) progressBar_->setPercentage(progressPercent(value, target));
    StringManager* strings = StringManager::getInstance();
    if (descriptionLabel_ != nullptr) descriptionLabel_->setString(strings->getAchievementDes(kind, target));
    // Has to run before shownKind_ and shownLevel_ are updated below, or the change would no
    // longer be seen and the old rewards would stay.
    if (kind != shownKind_ || level != shownLevel_) rebuildRewards(kind);
    ResourceManager* resources = ResourceManager::getInstance();
    if (kind != shownKind_) {
        shownKind_ = kind;
        claimButton_->setName("claim_" + std::to_string(kind));
        if (engine::SpriteFrame* frame = resources->createFrame(this, ResourceClass::getAchievementIcon(kind)))
            icon_->setSpriteFrame(frame);
        if (nameLabel_ != nullptr) nameLabel_->setString(strings->getAchievementName(kind));
    }
    if (level != shownLevel_) {
        shownLevel_ = level;
        // Five shapes repeat: level 7 gives 7 % 5 = 2. A cleared level 15 is held at 14 and gives
        // 4; without the cap it would fall back to shape 0.
        const int shape = std::min(level, CLEAR_LEVEL - 1) % 5;
        if (engine::SpriteFrame* frame = resources->createFrame(this, ResourceClass::getAchievementLevel(shape)))
            levelBadge_->setSpriteFrame(frame);
        // A reused row may still be running the last pop, so that is stopped before the badge
        // starts again at 1.05 and shrinks to 1.
        levelBadge_->stopAllActions();
        levelBadge_->setScale(1.05f);
        levelBadge_->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    }
    icon_->setColor(tintOf(level));
    levelBadge_->setColor(tintOf(level));
    // The new rewards have no place yet and the cursor depends on the new percentage, so
    // everything is placed again on each load.
    layout();
}

void AchievementItem::rebuildRewards(int kind) {
    // The cells leave the row before the list is cleared; clearing first would lose the pointers
    // and leave the old cells on screen.
    for (const auto& cell : rewardItems_) cell->removeFromParent();
    rewardItems_.clear();
    for (const auto& [itemId, count] : AchievementMgr::getInstance()->getRewardItems(kind)) {
        auto* cell = engine::createAutoreleased<CommonItem>();
        // A cell that can't be made is skipped. The others close up, because layout places each
        // one against its neighbour in the list.
        if (cell == nullptr) continue;
        cell->loadData(itemId, count, -1);
        cell->setScale(0.6f);
        rowBackground_->addChild(cell);
        rewardItems_.emplace_back(cell);
    }
}

// Items are placed against ones already placed, so the order matters: the flag comes before the
// name and description, and the bar's background before the button and clear mark.
void AchievementItem::layout() {
    LayoutUtil::layoutParentCenter(rowBackground_);
    LayoutUtil::layoutParentLeftTop(flag_, 16, 0);
    LayoutUtil::layoutParentCenter(levelBadge_);
    LayoutUtil::layoutParentCenter(icon_);
    if (glass_ != nullptr) LayoutUtil::layoutParentCenter(glass_);
    if (nameLabel_ != nullptr) LayoutUtil::layout(nameLabel_, 0, 1, flag_, 1, 1, false, 27, -5);
    if (descriptionLabel_ != nullptr) LayoutUtil::layout(descriptionLabel_, 0, 1, flag_, 1, 0.5f, false, 27, -7);
    // Runs from the last reward to the first. With three, cell 2 is fixed near the right edge, 1
    // goes left of 2 and 0 left of 1, so they read in list order. The test comes before the
    // decrement, so the unsigned index ends cleanly after 0 and an empty list is skipped.
    for (size_t i = rewardItems_.size(); i-- > 0;) {
        CommonItem* cell = rewardItems_[i].get();
        if (i + 1 == rewardItems_.size()) {
            LayoutUtil::layoutParentRightBottom(cell, -208, 4);
        } else {
            LayoutUtil::layoutLeft(cell, rewardItems_[i + 1].get(), -2, 0);
        }
    }
    if (progressBackground_ != nullptr) {
        LayoutUtil::layout(progressBackground_, 0.5f, 0.5f, rowBackground_, 1, 0.5f, true, -104, -10);
        if (progressBar_ != nullptr) LayoutUtil::layoutParentCenter(progressBar_);
        if (progressLabel_ != nullptr) LayoutUtil::layoutParentCenter(progressLabel_);
        LayoutUtil::layoutCenter(claimButton_, progressBackground_);
        LayoutUtil::layoutCenter(clearMark_, progressBackground_, 0, -10);
        if (progressCursor_ != nullptr && progressBar_ != nullptr) {
            // Needs the bar centred already. The bounding box includes the bar's scale, so with a
            // left edge at 2 and a width of 162, 50 percent puts the cursor at 2 + 81 = 83.
            const engine::Rect bar = progressBar_->getBoundingBox();
            const float percent = progressBar_->getPercentage();
            progressCursor_->setPosition(bar.origin.x + bar.size.width * percent / 100.0f,
                                         bar.origin.y + bar.size.height / 2);
            progressCursor_->setPercent(percent);
        }
    }
}

void AchievementItem::onClaim() {
    ItemAmounts granted;
    // On a refused claim the row stays as it is and no reward window opens.
    if (AchievementMgr::getInstance()->claimReward(shownKind_, &granted) != ResultCode::OK) return;
    SceneManager::getInstance()->showRewards(granted, nullptr);
    // The kind is the same as before, so it is a changed level that makes loadData rebuild the
    // rewards and replay the badge's pop.
    loadData(shownKind_);
}

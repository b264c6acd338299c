/*
 * Builds a two-column popup, with the season's reward tiers in a table on the left and a dark
 * panel of rule texts and a cup on the right. init() creates the nodes, then updateData() fills
 * tiers_ and reloads the table, and layout() places everything last. The popup is its own table's
 * data source and delegate, so the row count comes from tiers_ and the cells are made from it by
 * RewardTierCells.
 */
#include "screens/campaign/ChampionshipRulePopup.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "managers/ChampionshipMgr.h"
#include "net/ChampionshipService.h"
#include "screens/campaign/RankRewardItem.h"
#include "screens/campaign/RewardTierCells.h"

namespace {
constexpr float kWidth = 1080;
constexpr float kHeight = 674;
constexpr float kRulesWidth = 462;
constexpr float kColumnHeight = 606;
// Indexed together with bullets_ and ruleLabels_. Raising RULE_COUNT without adding an id here
// still compiles and leaves a zero id at the end.
const int kRuleTexts[ChampionshipRulePopup::RULE_COUNT] = {
    TextDefine::CHAMPIONSHIP_RULE_1, TextDefine::CHAMPIONSHIP_RULE_2, TextDefine::CHAMPIONSHIP_RULE_3};
}  // namespace

ChampionshipRulePopup::~ChampionshipRulePopup() {
    // The table was given this popup as data source and delegate. Both links are cut first so that
    // the table cannot call back into a popup that is being destroyed. The pointer is still null
    // if init() stopped before creating the table.
    if (rewardTable_ != nullptr) {
        rewardTable_->setDataSource(nullptr);
        rewardTable_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
}

bool ChampionshipRulePopup::init() {
    if (!CommonPopupNoTitle::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    if (closeButton_ != nullptr) closeButton_->setName("close");

    rewardTable_ = engine::TableView::create(this, engine::Size(580, kColumnHeight));
    if (rewardTable_ == nullptr) return false;
    rewardTable_->setDelegate(this);
    rewardTable_->setIgnoreAnchorPointForPosition(false);
    addChild(rewardTable_);

    rulesPanel_ = engine::LayerColor::create(engine::Color4B(41, 41, 41, 255), kRulesWidth, kColumnHeight);
    rulesPanel_->setIgnoreAnchorPointForPosition(false);
    addChild(rulesPanel_);
    header_ = engine::LayerColor::create(engine::Color4B(81, 78, 75, 255), kRulesWidth, 40);
    header_->setIgnoreAnchorPointForPosition(false);
    rulesPanel_->addChild(header_);
    headerLabel_ = LabelManager::createLabel(TextDefine::RULES, 0, 30, 0xFDB239, false);
    if (headerLabel_ != nullptr) {
        headerLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
        header_->addChild(headerLabel_);
    }
    // Each rule is a bullet and a label at the same index. A piece that could not be created stays
    // null in its slot, and layout() skips that pair.
    for (int i = 0; i < RULE_COUNT; ++i) {
        bullets_[i] = ResourceManager::getInstance()->createSprite(this, TexturesConst::VIP_POINT);
        if (bullets_[i] != nullptr) rulesPanel_->addChild(bullets_[i]);
        ruleLabels_[i] = LabelManager::createLabel(kRuleTexts[i], 0, 24, 0xFFFFEC, false);
        if (ruleLabels_[i] != nullptr) {
            ruleLabels_[i]->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
            // The width is fixed at 400 and the height left at 0, so the text decides how tall the
            // label gets. layout() reads that height to place the next bullet.
            ruleLabels_[i]->setDimensions(400, 0);
            rulesPanel_->addChild(ruleLabels_[i]);
        }
    }
    cupBackground_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::CHAMPIONSHIP_CUP_BG);
    if (cupBackground_ != nullptr) {
        rulesPanel_->addChild(cupBackground_);
        // The cup is a child of its background, so it is only created when the background exists.
        cup_ = SkeletonAnimationExt::create(
            SpineDataCache::getInstance()->addSpineData(SpinesConst::CHAMPIONSHIP_CUP[1], 1.0f));
        if (cup_ != nullptr) {
            cup_->setAnimationExt(0, "animation", true);
            cupBackground_->addChild(cup_);
        }
    }
    updateData();
    layout();
    return true;
}

void ChampionshipRulePopup::updateData() {
    // tiers_ has to be replaced before reloadData(), because the table asks this popup for its row
    // count and cells out of that vector.
    tiers_ = ChampionshipMgr::getInst()->getSeasonRewards(ChampionshipService::getInst()->getSeasonId());
    if (rewardTable_ != nullptr) rewardTable_->reloadData();
}

void ChampionshipRulePopup::layout() {
    layoutCommon();
    // Both columns start 50 below the top and keep 10 from their side. In the 1080 wide popup the
    // table covers 10 to 590 and the panel 608 to 1070, which leaves 18 between them.
    if (rewardTable_ != nullptr) LayoutUtil::layoutParentLeftTop(rewardTable_, 10, -50);
    LayoutUtil::layoutParentRightTop(rulesPanel_, -10, -50);
    LayoutUtil::layoutParentTop(header_);
    if (headerLabel_ != nullptr) LayoutUtil::layoutParentLeft(headerLabel_, 10, 0);
    for (int i = 0; i < RULE_COUNT; ++i) {
        if (bullets_[i] == nullptr || ruleLabels_[i] == nullptr) continue;
        if (i == 0) {
            LayoutUtil::layoutBottomLeft(bullets_[i], header_, 10, -20);
        } else if (bullets_[i - 1] != nullptr && ruleLabels_[i - 1] != nullptr) {
            // A long rule pushes the next bullet down by its height.
            const float above = ruleLabels_[i - 1]->getBoundingBox().size.height;
            // With a label 60 high above, the offset is 20 - 60 = -40, so this bullet moves 40
            // down from the previous one. The loop must run in ascending order because each bullet
            // hangs on the one before.
            LayoutUtil::layoutBottom(bullets_[i], bullets_[i - 1], 0, 20 - above);
        }
        LayoutUtil::layoutRightTop(ruleLabels_[i], bullets_[i], 10, 0);
    }
    if (cupBackground_ != nullptr) LayoutUtil::layoutParentBottom(cupBackground_);
    if (cup_ != nullptr) LayoutUtil::layoutParentCenter(cup_);
}

// Every row has the same size, so the index is not looked at.
engine::Size ChampionshipRulePopup::tableCellSizeForIndex(engine::TableView*, int) {
    return engine::Size(RankRewardItem::WIDTH, RankRewardItem::HEIGHT);
}

int ChampionshipRulePopup::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(tiers_.size()); }

engine::TableViewCell* ChampionshipRulePopup::tableCellAtIndex(engine::TableView* table, int idx) {
    return RewardTierCells::cellAt(table, tiers_, idx);
}

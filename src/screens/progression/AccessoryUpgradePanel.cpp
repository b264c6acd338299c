/*
 * Builds and refreshes the page on which an accessory or cube gains a level, gains a star or is
 * reset. initInfo and initTab make the nodes, and loadData fills them: for the selected tab it
 * works out the level and star steps, the cost and whether the action is possible, then passes
 * current and preview values to loadLevel, loadStar and loadParam. onUpgrade needs the loaded item
 * and cost_, and runs the AccessoryMgr call of the same tab. Between onEnter and onExit,
 * UI_updateAccessory loads the page again from the saved item.
 */
#include "screens/progression/AccessoryUpgradePanel.h"

#include "base/BrightenSprite.h"
#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/StatRecords.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "scenes/SceneManager.h"
#include "ui/AntiZombieCompareNode.h"
#include "ui/AttributeCompareNode.h"
#include "ui/ItemSprite.h"
#include "ui/PriceNode.h"
#include "ui/StarLvNode.h"

using namespace engine;

namespace {

// Indexes into attributes_. The order must match the table in initInfo, and loadData loops from
// POWER to CRITICAL_DAMAGE, so a new line belongs between those two or needs that loop changed.
enum Line { POWER, ATTACK, FIRE_RATE, CRITICAL, CRITICAL_DAMAGE };

// Bonuses are held in tenths of a percent: 125 is shown as 12.5. The cast comes before the
// division so that the fraction survives.
float tenth(int value) { return static_cast<float>(value) / 10.0f; }
// Critical values are held in thousandths: 250 becomes 0.25 and is shown as 25 percent.
float percentOfMille(int value) { return static_cast<float>(value) / 1000.0f * 100.0f; }

// Puts the four values in the order normal, speed, strong, boss, in which antiZombie_ gets both
// the current and the preview set. The array is taken by reference, so one of another size does
// not compile.
void antiValues(const BaseData& data, int (&out)[4]) {
    out[0] = data.antiNormal;
    out[1] = data.antiSpeed;
    out[2] = data.antiStrong;
    out[3] = data.antiBoss;
}

}  // namespace

AccessoryUpgradePanel::~AccessoryUpgradePanel() = default;

// Has to run before initTab, which sizes the reset tip by paramBox_ and adds it there. It also
// relies on itemBg_, icon_ and stars_ existing already. False means that a node could not be made.
bool AccessoryUpgradePanel::initInfo() {
    paramBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (paramBox_ == nullptr) return false;
    paramBox_->setPreferredSize(Size(688, 202));
    addChild(paramBox_);
    // The rows are in the order of the Line enum, since the position here becomes the index in
    // attributes_. The wide first row is as broad as two small ones with their gap: 340 + 2 + 340
    // = 682.
    const struct {
        int textId;
        AttributeNode::Style style;
        Size size;
    } lines[] = {
        {TextDefine::CP, AttributeNode::STYLE_LARGE, Size(682, 60)},
        {TextDefine::Atk, AttributeNode::STYLE_NORMAL, Size(340, 32)},
        {TextDefine::F_Rate, AttributeNode::STYLE_NORMAL, Size(340, 32)},
        {TextDefine::Critical, AttributeNode::STYLE_NORMAL, Size(340, 32)},
        {TextDefine::Cri_Damage, AttributeNode::STYLE_NORMAL, Size(340, 32)},
    };
    for (const auto& line : lines) {
        RefPtr<AttributeCompareNode> node(AttributeCompareNode::create(line.textId, line.style));
        if (!node) return false;
        node->setContentSize(line.size);
        paramBox_->addChild(node.get());
        // The vector keeps its own reference beside that of paramBox_, so the pointers given out
        // by getAttribute do not depend on the parent alone.
        attributes_.push_back(node);
    }
    antiZombie_ = AntiZombieCompareNode::create(1);
    accessoryIcon_ = createAutoreleased<ItemSprite>();
    if (antiZombie_ == nullptr || accessoryIcon_ == nullptr) return false;
    paramBox_->addChild(antiZombie_);
    accessoryIcon_->enableTouch(false);
    itemBg_->addChild(accessoryIcon_);
    // The inherited icon is hidden but not removed, because layout still centres accessoryIcon_ on
    // it.
    icon_->setVisible(false);
    stars_->loadSetting(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FOUR);
    return true;
}

// Adds the three tabs and the nodes that only some of them show; loadData switches their
// visibility. The tip wraps at the box width less 48, so 688 - 48 = 640.
bool AccessoryUpgradePanel::initTab() {
    if (!initTabBar({TextDefine::UPGRADE, TextDefine::UPSTAR, TextDefine::RESET}, "tab_reset", 516)) return false;
    resetTip_ = LabelManager::createLabel(TextDefine::ACCESSORY_RESET_TIP, 0, 24, 0xFFFFEC, false);
    maxLabel_ = LabelManager::createLabel(TextDefine::MAX, 0, 30, 0xFF3333, false);
    resetBox_ = Node::create();
    if (resetTip_ == nullptr || maxLabel_ == nullptr || resetBox_ == nullptr) return false;
    // The reset tab hides the attribute lines: the tip, wrapped, takes their place.
    resetTip_->setDimensions(paramBox_->getContentSize().width - 48, 0);
    resetTip_->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    paramBox_->addChild(resetTip_);
    maxLabel_->enableOutline(Color4B(0, 0, 0, 255), 1);
    addChild(maxLabel_, 1);
    itemBg_->addChild(resetBox_);
    // For levels and stars, side 0 is the value before the reset and side 1 the value after. The
    // arrows are counted by row instead: arrow 0 belongs to the level row and arrow 1 to the star
    // row. Everything is made before anything is added, so a failure leaves resetBox_ empty.
    for (int side = 0; side < 2; ++side) {
        arrows_[side] = ResourceManager::getInstance()->createSprite(this, TexturesConst::UPGRADE_ARROW);
        resetLevels_[side] = LabelManager::createLabel("", 0, 30, 0xFFFFEC, false);
        resetStars_[side] = StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE);
        if (arrows_[side] == nullptr || resetLevels_[side] == nullptr || resetStars_[side] == nullptr) return false;
        resetStars_[side]->loadSetting(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FOUR);
    }
    // Added as arrow 0, level 0, stars 0, arrow 1, level 1, stars 1.
    for (int side = 0; side < 2; ++side) {
        resetBox_->addChild(arrows_[side]);
        resetBox_->addChild(resetLevels_[side]);
        resetBox_->addChild(resetStars_[side]);
    }
    return true;
}

// Each node is placed against one placed earlier, so the order of the calls matters: attack hangs
// below power, fire rate sits right of attack, and the critical pair and antiZombie_ follow
// downwards.
void AccessoryUpgradePanel::layout() {
    UpgradePanel::layout();
    LayoutUtil::layoutBottomLeft(paramBox_, tab_, 0, 0);
    LayoutUtil::layoutParentTop(attributes_[POWER].get(), 0, -2);
    LayoutUtil::layoutBottomLeft(attributes_[ATTACK].get(), attributes_[POWER].get(), 0, -2);
    LayoutUtil::layoutRight(attributes_[FIRE_RATE].get(), attributes_[ATTACK].get(), 2, 0);
    LayoutUtil::layoutBottom(attributes_[CRITICAL].get(), attributes_[ATTACK].get(), 0, -2);
    LayoutUtil::layoutRight(attributes_[CRITICAL_DAMAGE].get(), attributes_[CRITICAL].get(), 2, 0);
    LayoutUtil::layoutBottomLeft(antiZombie_, attributes_[CRITICAL].get(), 0, -2);
    LayoutUtil::layoutCenter(accessoryIcon_, icon_, 0, 0);
    // resetTip_ is the first reset node that initTab makes. While it is null the nodes below do
    // not exist yet, and only the info part can be placed.
    if (resetTip_ == nullptr) return;
    LayoutUtil::layoutParentTop(resetTip_, 0, -24);
    LayoutUtil::layoutCenter(maxLabel_, button_, 0, 0);
    LayoutUtil::layoutParentBottom(resetBox_, 0, 120);
    // Arrow 0 is the anchor of the reset view: the two levels stand on either side of it, and
    // arrow 1 hangs 20 below with the two star rows beside it.
    LayoutUtil::layoutParentCenter(arrows_[0], 0, 0);
    LayoutUtil::layoutLeft(resetLevels_[0], arrows_[0], -10, 0);
    LayoutUtil::layoutRight(resetLevels_[1], arrows_[0], 10, 0);
    LayoutUtil::layoutBottom(arrows_[1], arrows_[0], 0, -20);
    LayoutUtil::layoutLeft(resetStars_[0], arrows_[1], -10, 0);
    LayoutUtil::layoutRight(resetStars_[1], arrows_[1], 10, 0);
}

// Works from the saved item on each call, so it serves both the first display and a refresh after
// a change. With no saved item for the id it returns before touching anything, and the page keeps
// its former content and accessoryId_.
void AccessoryUpgradePanel::loadData(int accessoryId) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    const AccessoryItemSaver* accessory = data->getAccessory(accessoryId);
    if (accessory == nullptr) return;
    const bool cube = MaterialMgr::isCube(accessoryId);
    if (cube) {
        tab_->getTab(TAB_UPSTAR)->setVisible(false);
        tab_->getTab(TAB_THIRD)->setVisible(false);
    }
    accessoryId_ = accessoryId;
    accessoryIcon_->loadData(accessoryId, false);
    const int itemId = accessory->getItemId();
    const int level = accessory->getLevel();
    const int star = accessory->getStar();
    // An empty cost_ makes onUpgrade return at once, so the cost of the item or tab shown before
    // cannot be charged for this one.
    cost_.reset();
    const bool cubeActive = cube && data->isCubeActive();

    UIDataMgr* stats = UIDataMgr::getInst(0);
    // Copied, so the later getAccessoryOffsetData call cannot change the current values, whichever
    // record it fills.
    const BaseData current = *stats->getAccessoryData(accessory, cubeActive);
    const int maxLevel = AccessoryMgr::getMaxLevel(accessoryId);
    const int maxStar = AccessoryMgr::getMaxStar(accessoryId);

    const int tab = getSelectedTab();
    bool action = false;
    const BaseCost* cost = nullptr;
    int levelStep = 0;
    int starStep = 0;
    // The steps are offsets from the saved level and star. At the maximum the step is 0, so the
    // preview equals the current state. For a reset they lead back to level 1 and star 0: level 7
    // with star 2 gives -6 and -2. A reset counts as possible once either value differs from that
    // start.
    if (tab == TAB_UPGRADE) {
        action = level < maxLevel;
        cost = AccessoryMgr::getUpgradeCost(itemId, level);
        levelStep = action ? 1 : 0;
    } else if (tab == TAB_UPSTAR) {
        action = star < maxStar;
        cost = AccessoryMgr::getUpStarCost(itemId, star);
        starStep = action ? 1 : 0;
    } else {
        action = level != 1 || star != 0;
        cost = AccessoryMgr::getResetCost(itemId);
        levelStep = 1 - level;
        starStep = -star;
    }
    const BaseCost shown = *cost;
    const BaseData preview = *stats->getAccessoryOffsetData(accessory, itemId, starStep, levelStep, cubeActive);

    loadLevel(level, level + levelStep);
    loadStar(itemId, star, star + starStep);
    loadParam(current, preview, cube);
    const bool reset = tab == TAB_THIRD;
    const int currency = reset ? GameConstants::MATERIAL_CRYSTAL : GameConstants::MATERIAL_COIN;
    loadCost(shown, reset ? PRICE_CRYSTAL : PRICE_COIN, currency);

    level_->setVisible(tab == TAB_UPGRADE);
    stars_->setVisible(tab == TAB_UPSTAR);
    resetBox_->setVisible(reset);
    // The maximum label is centred on the button and takes its place when an upgrade or star tab
    // has nothing left to raise. On the reset tab the button stays visible and is only disabled
    // when there is nothing to reset.
    maxLabel_->setVisible(!action && !reset);
    for (int i = POWER; i <= CRITICAL_DAMAGE; ++i) attributes_[i]->setVisible(!reset);
    resetTip_->setVisible(reset);
    button_->setVisible(action || reset);
    button_->setEnabled(action);
    price_->setEnabled(action);
    evolveHint_->setVisible(false);
    // Placed last, as the texts and stars loaded above can change the sizes of nodes that stand
    // beside the arrows.
    layout();
}

// Fills the plain level and the reset pair whatever tab is open; loadData decides which of them is
// seen.
void AccessoryUpgradePanel::loadLevel(int level, int nextLevel) {
    level_->setString(levelText(level));
    resetLevels_[0]->setString(levelText(level));
    resetLevels_[1]->setString(levelText(nextLevel));
}

// Like loadLevel it fills both views. It also sets the title, as cubes and accessories take their
// names from different calls.
void AccessoryUpgradePanel::loadStar(int itemId, int star, int nextStar) {
    stars_->loadData(star);
    resetStars_[0]->loadData(star);
    resetStars_[1]->loadData(nextStar);
    StringManager* strings = StringManager::getInstance();
    title_->setString(MaterialMgr::isCube(itemId) ? strings->getCubeName(itemId) : strings->getAccessoryName(itemId));
}

// A cube's attack is a percentage bonus, an accessory's a plain amount, so the same line changes
// unit: atkBonus 125 reads 12.5%, atk 125 reads 125. The other lines use the same units for both
// kinds.
void AccessoryUpgradePanel::loadParam(const BaseData& current, const BaseData& preview, bool cube) {
    if (cube) {
        attributes_[ATTACK]->load(tenth(current.atkBonus), tenth(preview.atkBonus), "%", false);
    } else {
        attributes_[ATTACK]->load(current.atk, preview.atk, "");
    }
    attributes_[FIRE_RATE]->load(tenth(current.spdBonus), tenth(preview.spdBonus), "%", false);
    attributes_[CRITICAL]->load(percentOfMille(current.critical), percentOfMille(preview.critical), "%", false);
    attributes_[CRITICAL_DAMAGE]->load(percentOfMille(current.criDmg), percentOfMille(preview.criDmg), "%", false);
    int now[4];
    int next[4];
    antiValues(current, now);
    antiValues(preview, next);
    antiZombie_->loadData(now);
    antiZombie_->loadNextLevel(next);
}

// Level and star are read from the saved item again rather than from the labels. Nothing happens
// without a saved item or a loaded cost.
void AccessoryUpgradePanel::onUpgrade() {
    const AccessoryItemSaver* accessory = GameDataMgr::getInst(0)->getAccessory(accessoryId_);
    if (accessory == nullptr || !cost_) return;
    const int itemId = accessory->getItemId();
    const int level = accessory->getLevel();
    const int star = accessory->getStar();
    const auto flash = [this] {
        accessoryIcon_->getBrightenSprite()->startShine(3, 1, 0.3f);
        SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPGRADE, false);
    };
    // The shortage and the refund are taken before the action: it refills the manager's cost
    // record, and the reset takes the levels and stars the refund is counted from.
    const int tab = getSelectedTab();
    const ItemAmounts shortage =
        shortageOf(*cost_, tab == TAB_THIRD ? GameConstants::MATERIAL_CRYSTAL : GameConstants::MATERIAL_COIN);
    if (tab == TAB_UPGRADE) {
        finishAction(AccessoryMgr::upgrade(itemId, level, false), shortage, flash);
    } else if (tab == TAB_UPSTAR) {
        finishAction(AccessoryMgr::upStar(itemId, level, star, false), shortage, [this] {
            playUpstar();
            SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPGRADE, false);
        });
    } else {
        const ItemAmounts refund = AccessoryMgr::getEnhanceCost(itemId, level, star);
        // flash and refund are captured by value, so the callback stays valid even if it runs
        // after onUpgrade has returned.
        finishAction(AccessoryMgr::reset(itemId, level, star), shortage, [flash, refund] {
            flash();
            SceneManager::getInstance()->showRewards(refund, nullptr);
        });
    }
}

// The handler is registered under this panel as its owner, which lets onExit remove it without
// keeping a handle. An update that arrives while the panel is off the stage is therefore not
// handled.
void AccessoryUpgradePanel::onEnter() {
    UpgradePanel::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateAccessory, [this](EventCustom*) { loadData(accessoryId_); }, this);
}

void AccessoryUpgradePanel::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    UpgradePanel::onExit();
}

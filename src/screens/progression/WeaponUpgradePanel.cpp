/*
 * Drives a three-tab page where a weapon gains a level, gains a star or evolves, with its values
 * shown before and after the step. loadData is the centre: from the selected tab it derives the
 * cost, the preview target and whether the action is possible, then hands the results to the small
 * load methods and lays the page out. onUpgrade runs the action of the same tab on the weapon last
 * loaded. While the page is entered, weapon and material events call loadData again, so the values
 * follow the stored game data.
 */
#include "screens/progression/WeaponUpgradePanel.h"

#include <cstdio>

#include "base/BrightenSprite.h"
#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/StatRecords.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"
#include "scenes/UIDataCache.h"
#include "ui/AntiZombieCompareNode.h"
#include "ui/AttributeCompareNode.h"
#include "ui/PriceNode.h"
#include "ui/StarLvNode.h"

using namespace engine;

namespace {

// These are indexes into attributes_ and must keep the order of the rows in the table in initInfo.
enum Line { POWER, ATTACK, FIRE_RATE, CRITICAL, CRITICAL_DAMAGE };

// The bonus is in thousandths and the result is cut towards zero, not rounded: 15 with a bonus of
// 100 is 16.5 and gives 16.
int boosted(int value, int bonus) {
    return static_cast<int>(static_cast<float>(value) * (1.0f + static_cast<float>(bonus) / 1000.0f));
}

// Turns thousandths into percent: 155 becomes about 15.5.
float percentOfMille(int value) { return static_cast<float>(value) / 1000.0f * 100.0f; }

// The slots follow the kind order of the anti-zombie boxes: normal, speed, strong, boss. A changed
// order would put values beside the wrong icons.
void antiValues(const BaseData& data, int (&out)[4]) {
    out[0] = data.antiNormal;
    out[1] = data.antiSpeed;
    out[2] = data.antiStrong;
    out[3] = data.antiBoss;
}

}  // namespace

WeaponUpgradePanel::~WeaponUpgradePanel() = default;

// Builds the box with the value rows and the evolution label. The label is added to namePlate_, so
// the plate must exist before this runs.
bool WeaponUpgradePanel::initInfo() {
    paramBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (paramBox_ == nullptr) return false;
    paramBox_->setPreferredSize(Size(688, 202));
    addChild(paramBox_);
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
        // The vector holds its own reference beside the box's, and the push order is what makes
        // the Line values valid indexes.
        attributes_.push_back(node);
    }
    antiZombie_ = AntiZombieCompareNode::create(1);
    evolution_ = LabelManager::createLabel("", 0, 28, 0x66CC00, false);
    if (antiZombie_ == nullptr || evolution_ == nullptr) return false;
    paramBox_->addChild(antiZombie_);
    namePlate_->addChild(evolution_);
    return true;
}

bool WeaponUpgradePanel::initTab() {
    return initTabBar({TextDefine::UPGRADE, TextDefine::UPSTAR, TextDefine::EVOLVE}, "tab_evolve", 516);
}

// The base layout runs first because tab_ and title_ are the anchors here. Each later line hangs a
// row on one already placed, so the order matters: power under the top edge, attack and fire rate
// side by side, then the critical pair, then the anti-zombie row.
void WeaponUpgradePanel::layout() {
    UpgradePanel::layout();
    LayoutUtil::layoutBottomLeft(paramBox_, tab_, 0, 0);
    LayoutUtil::layoutParentTop(attributes_[POWER].get(), 0, -2);
    LayoutUtil::layoutBottomLeft(attributes_[ATTACK].get(), attributes_[POWER].get(), 0, -2);
    LayoutUtil::layoutRight(attributes_[FIRE_RATE].get(), attributes_[ATTACK].get(), 2, 0);
    LayoutUtil::layoutBottom(attributes_[CRITICAL].get(), attributes_[ATTACK].get(), 0, -2);
    LayoutUtil::layoutRight(attributes_[CRITICAL_DAMAGE].get(), attributes_[CRITICAL].get(), 2, 0);
    LayoutUtil::layoutBottomLeft(antiZombie_, attributes_[CRITICAL].get(), 0, -2);
    // English text needs the evolution label 2 units off the title's line; other languages use no
    // offset.
    const float dy = StringManager::getInstance()->getCurrentLanguage() == GameLanguage::English ? 2.0f : 0.0f;
    LayoutUtil::layoutRight(evolution_, title_, 12, dy);
}

// Reloads everything for one weapon and the selected tab. An unknown weapon leaves the shown
// values as they were, though its id is already stored.
void WeaponUpgradePanel::loadData(int weaponId) {
    weaponId_ = weaponId;
    GameDataMgr* data = GameDataMgr::getInst(0);
    const WeaponItemSaver* weapon = data->getWeapon(weaponId);
    if (weapon == nullptr) return;
    const int itemId = weapon->getItemId();
    const int star = weapon->getStar();
    const int level = weapon->getLevel();
    const int evoLv = weapon->getEvoLv();
    // onUpgrade does nothing while cost_ is empty, so the old price cannot be used for the newly
    // loaded weapon.
    cost_.reset();
    const int maxLevel = WeaponMgr::getMaxLevel(itemId);
    const int maxStar = WeaponMgr::getMaxStar(itemId);
    const int evoTarget = WeaponMgr::getEvoTarget(itemId);

    const int tab = getSelectedTab();
    const BaseCost* cost = nullptr;
    // With these defaults the preview is the weapon itself; a tab only changes the parts that its
    // action would raise.
    int target = itemId;
    int levelStep = 0;
    int starStep = 0;
    int evoStep = 0;
    bool action = false;
    bool hint = false;
    if (tab == TAB_UPGRADE) {
        cost = WeaponMgr::getUpgradeCost(weaponId, level);
        // The step is offered only below a known maximum. At level 10 of 10 the action is off and
        // the step is 0, so current and preview agree, and the evolve hint appears if the item has
        // an evolution target.
        action = maxLevel > 0 && level < maxLevel;
        levelStep = action ? 1 : 0;
        hint = !action && evoTarget != 0;
    } else if (tab == TAB_UPSTAR) {
        cost = WeaponMgr::getUpStarCost(weaponId, star);
        action = maxStar > 0 && star < maxStar;
        starStep = action ? 1 : 0;
        hint = !action && evoTarget != 0;
    } else if (evoTarget != 0 && evoTarget != itemId) {
        // Evolving into a different item: the preview changes the item id and keeps the level,
        // star and evolution steps at 0.
        cost = WeaponMgr::getEvolveCost(itemId, false);
        target = evoTarget;
        action = true;
    } else if (WeaponMgr::isEvolve(itemId, evoLv)) {
        // Evolving within the same item: the id stays and the evolution level rises by one.
        cost = WeaponMgr::getEvolveCost(itemId, true);
        evoStep = 1;
        action = true;
    } else {
        // Nothing can be evolved, so the button stays hidden, but a cost is still fetched because
        // the copy below reads it on every path.
        cost = WeaponMgr::getEvolveCost(itemId, false);
    }
    // Taken by value, so the calls that follow cannot alter the price being shown.
    const BaseCost shown = *cost;

    UIDataMgr* stats = UIDataMgr::getInst(0);
    const SkillItemSaver* skill = data->getSkill(weaponId);
    // The weapon's combat power counts its skill, as the research page and the loadout show it.
    const int power = stats->getCapacity(weapon, skill, true);
    const int nextPower = stats->getOffsetCapacity(weapon, skill, target, starStep, levelStep, true);
    // Both records are copied out of the pointers at once, so computing the preview cannot
    // overwrite the current values.
    const WeaponData current = *stats->getWeaponData(weapon, false);
    const WeaponData preview = *stats->getWeaponOffsetData(weapon, target, starStep, levelStep, evoStep, false);

    level_->setVisible(tab == TAB_UPGRADE);
    stars_->setVisible(tab == TAB_UPSTAR);
    button_->setVisible(action);
    evolveHint_->setVisible(hint);
    loadCapacity(power, nextPower);
    // When levelStep is 0 both arguments are equal, which loadLevel reads as the maximum. Only the
    // upgrade tab shows this label, so the text does no harm on the others.
    loadLevel(level, level + levelStep);
    loadStar(star, star + starStep);
    loadParam(current, preview);
    const int currency = shown.currency;
    // Every currency other than the coin is drawn in the crystal style.
    loadCost(shown, currency != GameConstants::MATERIAL_COIN ? PRICE_CRYSTAL : PRICE_COIN, currency);

    const std::string thumb = ResourceClass::getWeaponThumb(WeaponMgr::getModelId(itemId, weapon->getSkin()));
    // If no frame can be made, the icon keeps the one it has.
    if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, thumb)) icon_->setSpriteFrame(frame);
    title_->setString(StringManager::getInstance()->getWeaponName(itemId));
    // Evolution level 3 reads "+3" and level 0 leaves the label empty. The longest int with the
    // plus sign and the terminator takes 13 of the 16 bytes.
    char evolution[16] = "";
    if (evoLv != 0) std::snprintf(evolution, sizeof evolution, "+%d", evoLv);
    evolution_->setString(evolution);
    // Comes last because the evolution label is placed against the title, whose width has just
    // changed.
    layout();
}

void WeaponUpgradePanel::loadCapacity(int current, int next) { attributes_[POWER]->load(current, next, ""); }

// There is no flag for the maximum: equal levels mean that no step is left.
void WeaponUpgradePanel::loadLevel(int level, int nextLevel) {
    if (nextLevel == level) {
        StringManager* strings = StringManager::getInstance();
        level_->setString(strings->getString(TextDefine::LV) + strings->getString(TextDefine::MAX));
    } else {
        level_->setString(levelText(level));
    }
}

// The second argument is ignored; the stars show the current star, not the one to be gained.
void WeaponUpgradePanel::loadStar(int star, int) { stars_->loadData(star); }

void WeaponUpgradePanel::loadParam(const WeaponData& current, const WeaponData& preview) {
    // Attack and fire rate are compared after their bonuses, as whole numbers, so a rise smaller
    // than one unit may show no change.
    attributes_[ATTACK]->load(boosted(current.atk, current.atkBonus), boosted(preview.atk, preview.atkBonus), "");
    attributes_[FIRE_RATE]->load(boosted(current.spd, current.spdBonus), boosted(preview.spd, preview.spdBonus), "");
    attributes_[CRITICAL]->load(percentOfMille(current.critical), percentOfMille(preview.critical), "%", false);
    attributes_[CRITICAL_DAMAGE]->load(percentOfMille(current.criDmg), percentOfMille(preview.criDmg), "%", false);
    int now[4];
    int next[4];
    antiValues(current, now);
    antiValues(preview, next);
    // The current values must go in first, since loadNextLevel subtracts them from the next ones.
    antiZombie_->loadData(now);
    antiZombie_->loadNextLevel(next);
}

// Reads the weapon afresh instead of keeping values from loadData, and stops if it is gone or no
// cost is loaded.
void WeaponUpgradePanel::onUpgrade() {
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId_);
    if (weapon == nullptr || !cost_) return;
    const int itemId = weapon->getItemId();
    // The shortage is the cost shown before the action: the action refills the manager's record.
    const BaseCost cost = *cost_;
    const ItemAmounts shortage = shortageOf(cost, cost.currency);
    switch (getSelectedTab()) {
        case TAB_UPGRADE:
            // The manager call is an argument, so the action has already run when finishAction is
            // entered with its result code, the shortage and the callback.
            finishAction(WeaponMgr::upgrade(weaponId_, itemId, weapon->getLevel(), false), shortage,
                         [this] { playUpgrade(); });
            break;
        case TAB_UPSTAR:
            finishAction(WeaponMgr::upStar(weaponId_, weapon->getStar(), false), shortage, [this] {
                playUpstar();
                // The flag is set inside the callback, not here directly, so it depends on
                // finishAction running it.
                UIDataCache::getInstance()->setWeaponStaruped(true);
            });
            break;
        // Any tab other than the first two counts as evolving, matching the last branches of
        // loadData.
        default:
            finishAction(WeaponMgr::evolve(weaponId_, itemId, weapon->getEvoLv(), false), shortage, [this] {
                playEvolve();
                UIDataCache::getInstance()->setWeaponEvolved(true);
            });
            break;
    }
}

void WeaponUpgradePanel::onEnter() {
    UpgradePanel::onEnter();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    // Both listeners capture this and are registered under it, which lets onExit remove them
    // together.
    events->addEvent(
        EventDef::UI_updateWeapon, [this](EventCustom*) { loadData(weaponId_); }, this);
    events->addEvent(
        EventDef::UI_updateMaterial, [this](EventCustom*) { loadData(weaponId_); }, this);
    // Restores the tab index kept in the cache, which may have been set before the page opened.
    tab_->selected(UIDataCache::getInstance()->getWeaponUpgradeTabIdx(), false);
}

void WeaponUpgradePanel::onExit() {
    // The listeners go before the base leaves, so no event can reload a page that is being closed.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    UpgradePanel::onExit();
    // Back to the first tab, so the next visit starts there unless another index is stored in the
    // meantime.
    UIDataCache::getInstance()->setWeaponUpgradeTabIdx(0);
}

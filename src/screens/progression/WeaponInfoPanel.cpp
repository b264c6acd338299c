/*
 * Shows one weapon's figures, stars, level and accessory slots, with a button that leads to its
 * upgrade page. init() builds the widgets once, and loadData() refills them from the saved weapon
 * and the computed stat record, then places them again. The weapon id is kept here and in the
 * shared UI cache, through which onUpgrade() tells the upgrade scene what to open. Bonuses and
 * percentages are worked out from per-mille values in integers.
 */
#include "screens/progression/WeaponInfoPanel.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/ConfigMath.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StatRecords.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/AccessoryEquipPanel.h"
#include "ui/AntiZombieNode.h"
#include "ui/AttributeNode.h"
#include "ui/StarLvNode.h"
#include "ui/UiServices.h"

WeaponInfoPanel::~WeaponInfoPanel() { ResourceManager::getInstance()->releaseResources(this); }

// Whole numbers of the document in integer maths: a float of 1.05 would show 100 as 104.
int WeaponInfoPanel::withBonus(int value, int bonusPerMille) {
    // A value of 100 with a bonus of 50 gives 100 * 1050 / 1000 = 105, and 99 gives 103 because
    // the division drops the fraction. Widening to 64 bits before multiplying keeps the product
    // from overflowing.
    return saturateToInt(std::int64_t{value} * (1000 + std::int64_t{bonusPerMille}) / 1000);
}

// Adding 5 before dividing by 10 rounds a per-mille value to the nearest percent: 124 gives 12 and
// 125 gives 13.
int WeaponInfoPanel::percentOf(int perMille) { return saturateToInt((std::int64_t{perMille} + 5) / 10); }

bool WeaponInfoPanel::init() {
    if (!Node::init()) return false;
    // The backgrounds must come first, because the later steps add their widgets to background_
    // and levelPlate_.
    if (!initBackgrounds() || !initButtons() || !initLabels() || !initItems()) return false;
    layout();
    return true;
}

bool WeaponInfoPanel::initBackgrounds() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    levelPlate_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::RESEARCH_LEVEL_BG);
    stars_ = StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE);
    if (background_ == nullptr || levelPlate_ == nullptr || stars_ == nullptr) return false;
    background_->setPreferredSize(engine::Size(500, 246));
    addChild(background_);
    // The extra 265 is the room under the background for the accessory slots: 500 x 246 becomes
    // 500 x 511, with the background at the top and the slots at the bottom.
    setContentSize(background_->getContentSize() + engine::Size(0, 265));
    background_->addChild(levelPlate_);
    levelPlate_->addChild(stars_);
    return true;
}

bool WeaponInfoPanel::initButtons() {
    researchButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_UPGRADE, [this](engine::Ref*) { onUpgrade(); });
    if (researchButton_ == nullptr) return false;
    researchButton_->setName("weapon_research");
    researchButton_->setText(StringManager::getInstance()->getString(TextDefine::Research), 2, 30, 0xFFFFFF,
                             engine::Vec2(0, 0));
    engine::Menu* menu = engine::Menu::create({researchButton_});
    if (menu == nullptr) return false;
    // The menu covers the background exactly, so layout() can place the button by the background's
    // top-right corner.
    menu->setContentSize(background_->getContentSize());
    menu->setPosition(engine::Vec2(0, 0));
    background_->addChild(menu, 1);
    return true;
}

bool WeaponInfoPanel::initLabels() {
    levelLabel_ = LabelManager::createLabel("", 0, 30, 0xFFFFEC, false);
    if (levelLabel_ == nullptr) return false;
    levelLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, 1), 0);
    levelPlate_->addChild(levelLabel_);
    return true;
}

bool WeaponInfoPanel::initItems() {
    struct Line {
        int textId;
        AttributeNode::Style style;
        const char* format;
    };
    // The order is shared with loadData() and layout(), which address the lines by index: total,
    // attack, rate, critical, critical damage. The last two formats add a percent sign, so 13 is
    // shown as 13%.
    const Line lines[] = {{TextDefine::WEAPON_TOTAL_CP, AttributeNode::STYLE_LARGE, "%d"},
                          {TextDefine::Atk, AttributeNode::STYLE_NORMAL, "%d"},
                          {TextDefine::F_Rate, AttributeNode::STYLE_NORMAL, "%d"},
                          {TextDefine::Critical, AttributeNode::STYLE_NORMAL, "%d%%"},
                          {TextDefine::Cri_Damage, AttributeNode::STYLE_NORMAL, "%d%%"}};
    // Runs over lines_, so the table above needs an entry for each of its elements.
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = AttributeNode::create(lines[i].textId, lines[i].style, lines[i].format, 0);
        if (!lines_[i]) return false;
        background_->addChild(lines_[i].get());
    }
    antiZombie_ = AntiZombieNode::create(0);
    accessorySlots_ = engine::createAutoreleased<AccessoryEquipPanel>();
    if (antiZombie_ == nullptr || accessorySlots_ == nullptr) return false;
    background_->addChild(antiZombie_);
    addChild(accessorySlots_);
    return true;
}

// A chain from the level plate down: the total, then two rows of two figures, then the anti-zombie
// node, each placed from one already set. It is safe to repeat, and loadData() does so.
void WeaponInfoPanel::layout() {
    LayoutUtil::layoutParentTop(background_);
    LayoutUtil::layoutParentLeftTop(levelPlate_, 5, -5);
    LayoutUtil::layoutParentLeft(levelLabel_, 8, 0);
    LayoutUtil::layoutParentRight(stars_);
    LayoutUtil::layoutBottomLeft(lines_[0].get(), levelPlate_, 0, -2);
    LayoutUtil::layoutBottomLeft(lines_[1].get(), lines_[0].get(), 0, -2);
    LayoutUtil::layoutRight(lines_[2].get(), lines_[1].get(), 2, 0);
    LayoutUtil::layoutBottom(lines_[3].get(), lines_[1].get(), 0, -2);
    LayoutUtil::layoutRight(lines_[4].get(), lines_[3].get(), 2, 0);
    LayoutUtil::layoutBottomLeft(antiZombie_, lines_[3].get(), 0, -2);
    LayoutUtil::layoutParentRightTop(researchButton_, -5, -5);
    LayoutUtil::layoutParentBottom(accessorySlots_);
}

AccessoryItem* WeaponInfoPanel::getFirstAccessoryNode() const { return accessorySlots_->getFirstAccessoryNode(); }

void WeaponInfoPanel::loadData(int weaponId) {
    weaponId_ = weaponId;
    // The cache and weaponId_ take the id before the weapon is looked up. If the player's data has
    // no such weapon, they keep the new id while the widgets still show the earlier content.
    UIDataCache::getInstance()->setWeaponId(weaponId);
    GameDataMgr* game = GameDataMgr::getInst(0);
    const WeaponItemSaver* weapon = game->getWeapon(weaponId);
    if (weapon == nullptr) return;
    const bool locked = WeaponMgr::isLock(weapon->getLevel());
    researchButton_->setEnabled(!locked);
    stars_->loadData(weapon->getStar());
    // Level 0 is shown as 1, while the lock test above uses the stored level.
    levelLabel_->setString(StringManager::getInstance()->getString(TextDefine::LV) +
                           std::to_string(weapon->getLevel() == 0 ? 1 : weapon->getLevel()));
    UIDataMgr* stats = UIDataMgr::getInst(0);
    lines_[0]->setNumber(stats->getCapacity(weapon, game->getSkill(weaponId), true));
    // Filled only when the manager returns data. Otherwise the default record is shown, and the
    // code below needs no null checks.
    WeaponData record;
    if (const WeaponData* data = stats->getWeaponData(weapon, true)) record = *data;
    lines_[1]->setNumber(withBonus(record.atk, record.atkBonus));
    lines_[2]->setNumber(withBonus(record.spd, record.spdBonus));
    lines_[3]->setNumber(percentOf(record.critical));
    lines_[4]->setNumber(percentOf(record.criDmg));
    const int anti[] = {record.antiNormal, record.antiSpeed, record.antiStrong, record.antiBoss};
    antiZombie_->loadData(anti);
    int types[] = {record.accessory1, record.accessory2, record.accessory3, record.accessory4};
    int cube = record.cube;
    int skin = weapon->getSkin();
    // A locked weapon shows no fitted accessories, cube or skin. Positive slot values become 0 and
    // negative ones stay, so {5, 0, -1, 7} turns into {0, 0, -1, 0}. Only local copies change, not
    // the record or the saved weapon.
    if (locked) {
        for (int& type : types)
            if (type > 0) type = 0;
        cube = 0;
        skin = -1;
    }
    accessorySlots_->loadData(weaponId, types, cube, skin);
    // New numbers and level text can change the sizes that the chain of positions builds on.
    layout();
}

void WeaponInfoPanel::onUpgrade() {
    // Index 0 selects the weapon page in UpgradePages, which reads its id from the cache, so both
    // are stored before the scene changes. The id is written again because the cache is shared and
    // may hold another weapon by now.
    UIDataCache::getInstance()->setUpgradeIndex(0);
    UIDataCache::getInstance()->setWeaponId(weaponId_);
    // Without a scene host there is no scene change, but the click sound still plays.
    if (SceneHost* host = UiServices::sceneHost()) host->goScene(SceneManager::UPGRADE, true);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
}

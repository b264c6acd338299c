/*
 * Builds a loadout slot's nodes once, then switches them between locked, empty and equipped.
 * init() creates the background, weapon, resistance and skill blocks and lays them out from top to
 * bottom. setUnlockStage() decides the locked flag and the lock text, but loadData() is what
 * applies that flag to the pictures, so the stage has to be set first. loadData() remembers the
 * weapon and model shown, which lets it skip work that would change nothing. Texts change width
 * with their content, so each load that gets past this check ends in layout().
 */
#include "screens/campaign/EquipItem.h"

#include <string>

#include "base/BrightenSprite.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/NumberLabel.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/StatRecords.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"
#include "scenes/UIDataCache.h"
#include "ui/StarLvNode.h"

using namespace engine;

namespace {
const Color3B CREAM(255, 255, 236);
// The order normal, speed, strong, boss is shared with the resistance boxes, their labels and the
// values read in loadData(); change them together.
const char* const MONSTER_ICONS[4] = {TexturesConst::MONSTER_UI_NORMAL, TexturesConst::MONSTER_UI_SPEED,
                                      TexturesConst::MONSTER_UI_STRONG, TexturesConst::MONSTER_UI_BOSS};
}  // namespace

// Gives back what was requested with this slot as the owner: the sprites, the thumbnail texture
// and the frames loaded for each weapon.
EquipItem::~EquipItem() { ResourceManager::getInstance()->releaseResources(this); }

// The steps stop at the first failure, and layout() runs only after all have succeeded, because it
// uses the nodes without testing them.
bool EquipItem::init() {
    if (!Node::init() || !initBackground() || !initWeapon() || !initResist() || !initSkill()) return false;
    layout();
    return true;
}

bool EquipItem::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::EQUIP_ITEM_BG, 64, 64, 16, 16, 16, 16);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(Size(256, 610));
    addChild(background_);
    setContentSize(background_->getPreferredSize());
    return true;
}

bool EquipItem::initWeapon() {
    ResourceManager* resources = ResourceManager::getInstance();
    titleBar_ = resources->createSprite(this, TexturesConst::EQUIP_ITEM_TITLE);
    weaponFrame_ = resources->createSprite(this, TexturesConst::EQUIP_EQUIP_FRAME);
    lock_ = resources->createSprite(this, TexturesConst::EQUIP_EQUIP_LOCK);
    plus_ = resources->createSprite(this, TexturesConst::EQUIP_EQUIP_PLUS);
    weaponPicture_ = BrightenSprite::create(TexturesConst::WEAPON_THUMB_110);
    if (!titleBar_ || !weaponFrame_ || !lock_ || !plus_ || !weaponPicture_) return false;
    // BrightenSprite::create() takes no owner, so the thumbnail texture is registered for this
    // slot separately.
    resources->addTexture(this, TexturesConst::WEAPON_THUMB_110);
    addChild(titleBar_);
    nameLabel_ = LabelManager::createLabel(std::string(), 1, 30, CREAM, false);
    evolutionLabel_ = LabelManager::createLabel(std::string(), 0, 28, 0x66CC00, false);
    titleBar_->addChild(nameLabel_);
    titleBar_->addChild(evolutionLabel_);
    addChild(weaponFrame_);
    // Groups the picture, stars and level so that one call shows or hides them together. The lock
    // and the plus sign are its siblings in the frame and are switched on their own.
    weaponContent_ = Node::create();
    weaponContent_->setContentSize(weaponFrame_->getContentSize());
    weaponFrame_->addChild(weaponContent_);
    weaponFrame_->addChild(lock_);
    lockLabel_ = LabelManager::createLabel(TextDefine::LOCKED, 0, 24, CREAM, false);
    lock_->addChild(lockLabel_);
    weaponFrame_->addChild(plus_);
    plus_->setVisible(false);
    weaponContent_->addChild(weaponPicture_);
    weaponStars_ = StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE);
    if (weaponStars_ == nullptr) return false;
    weaponContent_->addChild(weaponStars_);
    levelLabel_ = LabelManager::createLabel(std::string(), 0, 24, CREAM, false);
    weaponContent_->addChild(levelLabel_);
    weaponContent_->setVisible(false);
    return nameLabel_ && evolutionLabel_ && lockLabel_ && levelLabel_;
}

bool EquipItem::initResist() {
    ResourceManager* resources = ResourceManager::getInstance();
    capacityCaption_ = resources->createSprite(this, TexturesConst::ATTR_BG_122_60);
    capacityBox_ = UIHelper::createScale9Sprite(TexturesConst::EQUIP_ITEM_BG, 64, 64, 16, 16, 16, 16);
    resistCaption_ = resources->createSprite(this, TexturesConst::EQUIP_SKILL_NAME_BG);
    if (!capacityCaption_ || !capacityBox_ || !resistCaption_) return false;
    addChild(capacityCaption_);
    // Captions never change their text, so they are placed once here and layout() leaves them out.
    if (LabelEx* caption = LabelManager::createLabel(TextDefine::CP, 0, 36, 0xFFFFEC, false)) {
        capacityCaption_->addChild(caption);
        LayoutUtil::layoutParentLeft(caption, 10, 0);
    }
    capacityBox_->setPreferredSize(Size(122, 60));
    addChild(capacityBox_);
    capacityLabel_ = LabelManager::createNumberLabel(0, 36, 0xFED78B, "%d", 1);
    if (capacityLabel_ == nullptr) return false;
    capacityBox_->addChild(capacityLabel_);
    addChild(resistCaption_);
    if (LabelEx* caption = LabelManager::createLabel(TextDefine::Anti_Zombie, 0, 24, 0xFFFFEC, false)) {
        resistCaption_->addChild(caption);
        LayoutUtil::layoutParentLeft(caption, 10, 0);
    }
    for (std::size_t i = 0; i < resistBoxes_.size(); ++i) {
        Sprite* box = resources->createSprite(this, TexturesConst::EQUIP_NUM_BG);
        if (box == nullptr) return false;
        addChild(box);
        resistBoxes_[i] = box;
        // A missing icon is tolerated, while a missing box or number label fails init(), because
        // layout() needs all four of each.
        if (Sprite* icon = resources->createSprite(this, MONSTER_ICONS[i])) {
            box->addChild(icon);
            LayoutUtil::layoutParentLeft(icon, 8, 0);
        }
        resistLabels_[i] = LabelManager::createLabel(std::string("0"), 0, 24, 0xFDB239, false);
        if (resistLabels_[i] == nullptr) return false;
        // Anchored at the right edge, so a longer number grows to the left, away from the box's
        // border.
        resistLabels_[i]->setAnchorPoint(Vec2(1, 0.5f));
        box->addChild(resistLabels_[i]);
    }
    return true;
}

bool EquipItem::initSkill() {
    ResourceManager* resources = ResourceManager::getInstance();
    skillCaption_ = resources->createSprite(this, TexturesConst::EQUIP_SKILL_NAME_BG);
    skillFrame_ = resources->createSprite(this, TexturesConst::EQUIP_EQUIP_FRAME);
    skillLock_ = resources->createSprite(this, TexturesConst::EQUIP_EQUIP_LOCK);
    // Starts with the weapon thumbnail texture; loadData() swaps in the frame of the weapon's
    // skill.
    skillPicture_ = BrightenSprite::create(TexturesConst::WEAPON_THUMB_110);
    if (!skillCaption_ || !skillFrame_ || !skillLock_ || !skillPicture_) return false;
    addChild(skillCaption_);
    skillNameLabel_ = LabelManager::createLabel(std::string(), 1, 24, 0xFFFFFF, false);
    skillCaption_->addChild(skillNameLabel_);
    addChild(skillFrame_);
    skillContent_ = Node::create();
    skillContent_->setContentSize(skillFrame_->getContentSize());
    skillFrame_->addChild(skillContent_);
    skillFrame_->addChild(skillLock_);
    if (LabelEx* na = LabelManager::createLabel(TextDefine::NA, 0, 24, CREAM, false)) {
        skillLock_->addChild(na);
        // The text is fixed, so placing it once is enough, unlike the weapon's lock label, which
        // setUnlockStage() rewrites. The label must already have its parent, whose width limits
        // it.
        placeUnderLockGlyph(na);
    }
    // Only the picture shrinks, 100 units to 64; the level and stars beside it keep their size.
    skillPicture_->setScale(0.64f);
    skillContent_->addChild(skillPicture_);
    skillLevelLabel_ = LabelManager::createLabel(std::string(), 0, 24, CREAM, false);
    skillContent_->addChild(skillLevelLabel_);
    skillStars_ = StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE);
    if (skillStars_ == nullptr || skillNameLabel_ == nullptr || skillLevelLabel_ == nullptr) return false;
    skillContent_->addChild(skillStars_);
    skillContent_->setVisible(false);
    return true;
}

// Each block hangs on the one above it, so the calls must run from the title bar down to the skill
// frame; moving one block carries along those below it. Safe to repeat, as positions are set from
// the references and do not add up.
void EquipItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(titleBar_, 0, -3);
    LayoutUtil::layoutBottom(weaponFrame_, titleBar_, 0, -3);
    LayoutUtil::layoutBottomLeft(capacityCaption_, weaponFrame_, 0, -3);
    LayoutUtil::layoutRight(capacityBox_, capacityCaption_);
    LayoutUtil::layoutBottomLeft(resistCaption_, capacityCaption_, 0, -3);
    LayoutUtil::layoutBottomLeft(resistBoxes_[0], resistCaption_, 0, -3);
    LayoutUtil::layoutRight(resistBoxes_[1], resistBoxes_[0]);
    // Boxes 2 and 3 go under 0 and 1, which makes a grid of two by two: normal and speed above,
    // strong and boss below.
    LayoutUtil::layoutBottom(resistBoxes_[2], resistBoxes_[0]);
    LayoutUtil::layoutBottom(resistBoxes_[3], resistBoxes_[1]);
    LayoutUtil::layoutBottomLeft(skillCaption_, resistBoxes_[2], 0, -3);
    LayoutUtil::layoutBottom(skillFrame_, skillCaption_, 0, -3);

    LayoutUtil::layoutParentLeft(nameLabel_, 16, 0);
    const bool english = static_cast<int>(StringManager::getInstance()->getCurrentLanguage()) == 0;
    // The evolution text follows the end of the name, so the name has to be placed first; language
    // 0 gets a vertical offset of 2.
    LayoutUtil::layoutRight(evolutionLabel_, nameLabel_, 12, english ? 2 : 0);
    LayoutUtil::layoutParentCenter(weaponContent_);
    LayoutUtil::layoutParentCenter(lock_);
    LayoutUtil::layoutParentCenter(plus_);
    placeUnderLockGlyph(lockLabel_);
    LayoutUtil::layoutParentCenter(weaponPicture_);
    LayoutUtil::layoutParentRightBottom(levelLabel_, -7, 7);
    LayoutUtil::layoutParentLeftBottom(weaponStars_, 7, 7);
    LayoutUtil::layoutParentCenter(capacityLabel_);
    for (std::size_t i = 0; i < resistLabels_.size(); ++i) LayoutUtil::layoutParentRight(resistLabels_[i], -8, 0);
    LayoutUtil::layoutParentLeft(skillNameLabel_, 10, 0);
    LayoutUtil::layoutParentCenter(skillContent_);
    LayoutUtil::layoutParentCenter(skillLock_);
    LayoutUtil::layoutParentCenter(skillPicture_);
    LayoutUtil::layoutParentRightBottom(skillLevelLabel_, -7, 7);
    LayoutUtil::layoutParentLeftBottom(skillStars_, 7, 7);
}

void EquipItem::setUnlockStage(int stage) {
    // Reaching the stage is enough: with an unlock stage of 5, the slot is locked at 4 and open at
    // 5.
    locked_ = GameDataMgr::getInst(0)->getMissionSaver()->getStageId() < stage;
    // The "#" in the text becomes the stage number. The label's width changes with it, so it is
    // fitted and placed again right after.
    lockLabel_->setString(StringManager::replace(StringManager::getInstance()->getString(TextDefine::UNLOCK_AT_ZONE),
                                                 std::to_string(stage), "#", 1));
    placeUnderLockGlyph(lockLabel_);
}

// The lock picture draws its padlock in the middle: the text goes under it, within the picture.
void EquipItem::placeUnderLockGlyph(engine::Node* label) {
    // Leaves 8 on each side: under a picture 140 wide, the text may take 124.
    UIHelper::fitWidth(label, label->getParent()->getContentSize().width - 16);
    LayoutUtil::layoutParentBottom(label, 0, 14);
}

void EquipItem::loadData(int id) {
    // The shown id starts at -1, so a first call with 0 still gets through and sets up the empty
    // slot.
    if (id == shownWeaponId_) return;
    bool visible = false;
    if (id != 0) {
        plus_->setVisible(false);
        shownWeaponId_ = id;
        GameDataMgr* data = GameDataMgr::getInst(0);
        // Ids below 1 are not looked up, so a negative one ends with the content hidden and,
        // unlike 0, without a plus sign.
        const WeaponItemSaver* weapon = id >= 1 ? data->getWeapon(id) : nullptr;
        const SkillItemSaver* skill = id >= 1 ? data->getSkill(id) : nullptr;
        // Weapon and skill are shown as a pair; if either is missing, the content stays hidden.
        if (weapon != nullptr && skill != nullptr) {
            ResourceManager* resources = ResourceManager::getInstance();
            const int model = WeaponMgr::getModelId(id, weapon->getSkin());
            // The model depends on the weapon and its skin. The pictures change and shine only for
            // a new model: when a weapon is taken out and the same one put back, they still hold
            // the right frames and nothing is reloaded.
            if (model != shownModelId_) {
                shownModelId_ = model;
                if (SpriteFrame* frame = resources->createFrame(this, ResourceClass::getWeaponThumb(model))) {
                    weaponPicture_->setSpriteFrame(frame);
                    weaponPicture_->startShine(3, 1, 0.3f);
                }
                if (SpriteFrame* frame = resources->createFrame(this, ResourceClass::getSkillShow(id))) {
                    skillPicture_->setSpriteFrame(frame);
                    skillPicture_->startShine(3, 1, 0.3f);
                }
            }
            StringManager* strings = StringManager::getInstance();
            nameLabel_->setString(strings->getWeaponName(id));
            // Evolution 3 reads "+3"; evolution 0 shows no text at all.
            evolutionLabel_->setString(weapon->getEvoLv() != 0 ? "+" + std::to_string(weapon->getEvoLv())
                                                               : std::string());
            UIDataMgr* stats = UIDataMgr::getInst(0);
            const int capacity = stats->getCapacity(weapon, skill, true);
            // The power worked out from weapon and skill together is also passed to the UI cache
            // under the weapon's id, so the cache receives the same number as the label.
            UIDataCache::getInstance()->updateCapacity(id, capacity);
            capacityLabel_->setNumber(capacity);
            weaponStars_->loadData(weapon->getStar());
            levelLabel_->setString(strings->getString(TextDefine::LV) + std::to_string(weapon->getLevel()));
            if (const WeaponData* values = stats->getWeaponData(weapon, true)) {
                // Must follow the order of MONSTER_ICONS, since the index alone ties a value to
                // its icon.
                const int resist[4] = {values->antiNormal, values->antiSpeed, values->antiStrong, values->antiBoss};
                for (std::size_t i = 0; i < resistLabels_.size(); ++i)
                    resistLabels_[i]->setString(std::to_string(resist[i]));
            }
            skillNameLabel_->setString(strings->getSkillName(id));
            skillLevelLabel_->setString(strings->getString(TextDefine::LV) + std::to_string(skill->getLevel()));
            skillStars_->loadData(skill->getStar());
            visible = true;
        }
    } else {
        shownWeaponId_ = 0;
        // A locked empty slot shows only its lock; the plus sign is for a slot that can be filled.
        plus_->setVisible(!locked_);
    }
    weaponContent_->setVisible(visible);
    lock_->setVisible(locked_);
    // The skill has no plus sign of its own, so its lock also stands for an empty slot: with id 0
    // and the slot unlocked, the weapon frame shows the plus and the skill frame its lock.
    skillLock_->setVisible(locked_ || shownWeaponId_ < 1);
    skillContent_->setVisible(weaponContent_->isVisible());
    layout();
}

bool EquipItem::click(Touch* touch) const {
    // A locked slot refuses every touch, while an unlocked one accepts it even when empty, so that
    // a weapon can be chosen for it.
    if (locked_) return false;
    // The frame's bounding box is in this node's coordinates, so the touch is converted to them
    // before the test.
    return weaponFrame_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

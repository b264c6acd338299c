/*
 * Builds and fills a single weapon tile: a half-scale picture with stars, level text, an equipped
 * mark and a padlock. init creates the five children once and fails if one is missing, so the
 * later methods use them without null checks. loadData can then run repeatedly with different
 * weapon ids: it reads the saved weapon, sets the lock state that isLocked reports, swaps picture,
 * texts and shader, and ends with layout. Resources are requested in the name of this node and
 * released in the destructor.
 */
#include "screens/campaign/EquipShowNode.h"

#include <string>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/StringManager.h"
#include "managers/WeaponMgr.h"
#include "ui/StarLvNode.h"

using namespace engine;

EquipShowNode::~EquipShowNode() { ResourceManager::getInstance()->releaseResources(this); }

bool EquipShowNode::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    picture_ = resources->createSprite(this, TexturesConst::WEAPON_THUMB_110);
    stars_ = StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE);
    levelLabel_ = LabelManager::createLabel(std::string("-"), 0, 24, Color3B(255, 255, 236), false);
    equippedMark_ = resources->createSprite(this, TexturesConst::ITEM_ICON_EQUIPPED);
    lockIcon_ = resources->createSprite(this, TexturesConst::COMMON_ICON_LOCK);
    if (!picture_ || !stars_ || !levelLabel_ || !equippedMark_ || !lockIcon_) return false;
    picture_->setScale(0.5f);
    stars_->setScale(0.5f);
    addChild(picture_);
    addChild(stars_);
    addChild(levelLabel_);
    addChild(equippedMark_);
    // Z order 1 keeps the padlock above the picture and the other children, which use the default
    // order.
    addChild(lockIcon_, 1);
    return true;
}

void EquipShowNode::layout() {
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layoutParentLeftBottom(stars_, 7, 2);
    LayoutUtil::layoutParentRightBottom(levelLabel_, -7, 0);
    LayoutUtil::layoutParentRightTop(equippedMark_);
    LayoutUtil::layoutParentCenter(lockIcon_);
}

void EquipShowNode::loadData(int weaponId) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    const WeaponItemSaver* weapon = data->getWeapon(weaponId);
    // An id without a saved weapon leaves the tile, including its lock state, as it was.
    if (weapon == nullptr) return;
    locked_ = WeaponMgr::isLock(weapon->getLevel());
    const std::string path = ResourceClass::getWeaponThumb(WeaponMgr::getModelId(weaponId, weapon->getSkin()));
    if (path.empty()) return;
    if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) picture_->setSpriteFrame(frame);
    stars_->loadData(weapon->getStar());
    levelLabel_->setString(StringManager::getInstance()->getString(TextDefine::LV) +
                           std::to_string(weapon->getLevel()));
    equippedMark_->setVisible(data->isWeaponEquipped(weaponId));
    stars_->setVisible(!locked_);
    levelLabel_->setVisible(!locked_);
    // Both cases name a program, because tiles are reused: one that last showed a locked weapon
    // must lose the grey shader when an unlocked one is loaded.
    GLProgram* program = locked_ ? ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP)
                                 : GLProgramCache::getInstance().getProgram(GLProgramCache::kPositionTextureColorNoMVP);
    if (program != nullptr) picture_->setGLProgramState(GLProgramState::create(program));
    lockIcon_->setVisible(locked_);
    // The level text may have a new width and is aligned by its right edge, so the positions are
    // computed again.
    layout();
}

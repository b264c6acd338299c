/*
 * Builds a full-screen popup for one skin id, fixed at construction. init gets the picture's path
 * from picturePath, which combines the skin with the player's saved weapon, sets the picture on
 * the background and adds a back button that calls onClose.
 */
#include "screens/progression/SkinPreview.h"

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "managers/WeaponMgr.h"

SkinPreview* SkinPreview::create(int skinId) { return engine::createAutoreleased<SkinPreview>(skinId); }

SkinPreview::~SkinPreview() { ResourceManager::getInstance()->releaseResources(this); }

std::string SkinPreview::picturePath(int skinId) {
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(WeaponMgr::getSkinWeaponId(skinId));
    // Without a saved weapon for this skin, 0 stands in for the item id and the model is chosen
    // from that and the skin.
    const int currentId = weapon != nullptr ? weapon->getItemId() : 0;
    return ResourceClass::getWeaponShow(WeaponMgr::getModelId(currentId, skinId));
}

bool SkinPreview::init() {
    if (!PopupBase::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::RESEARCH_BG);
    if (background_ == nullptr) return false;
    addChild(background_);
    // Set before the background is centred, because centring uses the popup's size.
    setContentSize(engine::Director::getInstance()->getWinSize());
    weaponPicture_ = resources->createSprite(this, picturePath(skinId_));
    if (weaponPicture_ == nullptr) return false;
    background_->addChild(weaponPicture_);
    LayoutUtil::fitScreen(background_);
    LayoutUtil::layoutParentCenter(background_);
    // These are coordinates within the background, so the picture keeps its spot there when
    // fitScreen scales the background.
    weaponPicture_->setPosition(engine::Vec2(393, 435));

    HighlightButton* back =
        HighlightButton::create(TexturesConst::COMMON_BTN_BACK, [this](engine::Ref*) { onClose(); });
    if (back == nullptr) return false;
    back->setName("skin_preview_back");
    engine::Menu* menu = engine::Menu::create({back});
    if (menu == nullptr) return false;
    menu->setPosition(engine::Vec2(0, 0));
    // The menu spans the popup, not the background, so the back button sits in the corner of the
    // screen.
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    LayoutUtil::layoutParentLeftTop(back);
    return true;
}

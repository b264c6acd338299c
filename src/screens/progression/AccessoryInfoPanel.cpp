/*
 * Shows the details of the card chosen in the weapon's accessory slots and lets the player equip,
 * upgrade, unlock, buy or preview an item. updateType() reads the equipped id from UIDataCache and
 * chooses between the cube description and the card grid, then hands over to updateId(), which
 * refreshes the comparison, buttons and name for the current item. Choosing a grid card runs
 * updateId() alone. equipId_ is the item in the slot and selectedId_ the one picked in the grid;
 * actions that change the slot write the cache first and then call updateType(). The panel slides
 * in on entry, and startExitAction() slides it out and removes it.
 */
#include "screens/progression/AccessoryInfoPanel.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ScreenPurchases.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/AccessorySaver.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"
#include "managers/SkinMgr.h"
#include "managers/StatRecords.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"
#include "platform/IAPHelper.h"
#include "platform/StoreProducts.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/AccessoryListPanel.h"
#include "screens/progression/AccessoryUnlockNode.h"
#include "screens/progression/EvolveMessage.h"
#include "screens/progression/SkinPreview.h"
#include "ui/AntiZombieCompareNode.h"
#include "ui/AttributeCompareNode.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"
#include "ui/UiServices.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr float WIDTH = 564;
constexpr float HEIGHT = 588;

void post(const char* event) { engine::EventDispatcher::getInstance().dispatchCustom(event); }
void playButton() { SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS); }

// Without an accessory saver a skin counts as not owned.
bool skinOwned(int skin) {
    const AccessorySaver* saver = saverOf<AccessorySaver>();
    return saver != nullptr && saver->isSkin(skin);
}

HighlightButton* gradientButton(const char* name, std::function<void()> action) {
    HighlightButton* button = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                                Size(154, 66), [action](engine::Ref*) { action(); });
    if (button != nullptr) button->setName(name);
    return button;
}

}  // namespace

AccessoryInfoPanel::~AccessoryInfoPanel() {
    // The touch listener outlives onExit(), so it is removed here; its callback captures this and
    // must not remain registered after the panel is gone.
    if (listener_) engine::EventDispatcher::getInstance().removeListener(listener_.get());
    ResourceManager::getInstance()->releaseResources(this);
}

bool AccessoryInfoPanel::init() {
    if (!Node::init()) return false;
    // The backgrounds come first because the buttons and items are added to background_. layout()
    // has to wait for all three steps, since it uses their nodes without null tests.
    if (!initBackgrounds() || !initButtons() || !initItems()) return false;
    UIHelper::setCascadeOpacityEnabled(this);
    layout();
    return true;
}

bool AccessoryInfoPanel::initBackgrounds() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::ACCESSORY_PANEL_BG, 256, 256, 60, 240, 10, 10);
    nameBar_ = UIHelper::createScale9Sprite(TexturesConst::EQUIP_CHANGE_BG, 174, 40, 16, 16, 64, 16);
    compareBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    nameLabel_ = LabelManager::createLabel("Equip Change", 2, 24, 0xFFFFFF, false);
    if (background_ == nullptr || nameBar_ == nullptr || compareBox_ == nullptr || nameLabel_ == nullptr) return false;
    background_->setPreferredSize(Size(WIDTH, HEIGHT));
    setContentSize(background_->getContentSize());
    nameBar_->setPreferredSize(Size(300, 40));
    nameLabel_->setAnchorPoint(Vec2(0, 0));
    nameBar_->addChild(nameLabel_);
    background_->addChild(nameBar_);
    compareBox_->setPreferredSize(Size(500, 142));
    background_->addChild(compareBox_);
    const int heads[] = {TextDefine::Atk, TextDefine::F_Rate, TextDefine::Critical, TextDefine::Cri_Damage};
    for (size_t i = 0; i < compareLines_.size(); ++i) {
        compareLines_[i] = AttributeCompareNode::create(heads[i], AttributeNode::STYLE_NORMAL);
        if (!compareLines_[i]) return false;
        compareBox_->addChild(compareLines_[i].get());
    }
    antiZombie_ = AntiZombieCompareNode::create(0);
    if (antiZombie_ == nullptr) return false;
    compareBox_->addChild(antiZombie_);

    // The stencil has the panel's own size, 564 by 588, so whatever part of background_ lies
    // outside the panel during a slide is not drawn.
    engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), WIDTH, HEIGHT);
    clipping_ = engine::ClippingNode::create(stencil);
    if (stencil == nullptr || clipping_ == nullptr) return false;
    // With its anchor point respected, the stencil can be positioned by the panel's centre, 282 by
    // 294.
    stencil->setIgnoreAnchorPointForPosition(false);
    stencil->setPosition(Vec2(WIDTH / 2, HEIGHT / 2));
    clipping_->setContentSize(getContentSize());
    clipping_->addChild(background_);
    addChild(clipping_);
    return true;
}

bool AccessoryInfoPanel::initButtons() {
    StringManager* strings = StringManager::getInstance();
    upgradeButton_ = gradientButton("accessory_upgrade", [this] { onUpgrade(); });
    equipButton_ = gradientButton("equip", [this] { onEquip(); });
    storeButton_ = gradientButton("skin_store", [this] { onSkinUnlock(); });
    previewButton_ = gradientButton("skin_preview", [this] { onPreview(); });
    if (upgradeButton_ == nullptr || equipButton_ == nullptr || storeButton_ == nullptr || previewButton_ == nullptr)
        return false;
    upgradeButton_->setText(strings->getString(TextDefine::Research), 2, 30, 0xFFFFFF, Vec2(0, 0));
    equipButton_->setText(strings->getString(TextDefine::Equip), 2, 30, 0xFFFFFF, Vec2(0, 0));
    // The caption is left blank here; updateId() fills in the store price when a skin on sale is
    // shown.
    storeButton_->setText("", 3, 30, 0xFFFFFF, Vec2(0, 0));
    previewButton_->setText("", 3, 30, 0xFFFFFF, Vec2(0, 0));
    if (engine::Sprite* eye = ResourceManager::getInstance()->createSprite(this, TexturesConst::RESEARCH_FULL_SHOW)) {
        previewButton_->addChild(eye);
        LayoutUtil::layoutParentCenter(eye);
    }
    engine::Menu* menu = engine::Menu::create({upgradeButton_, equipButton_, storeButton_, previewButton_});
    if (menu == nullptr) return false;
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    background_->addChild(menu, 1);
    // An undrawn hit area at the panel's left top. The listener in initEvents() tests touches
    // against it and asks for the panel to close.
    closeStrip_ = engine::Node::create();
    if (closeStrip_ == nullptr) return false;
    closeStrip_->setContentSize(Size(47, 232));
    background_->addChild(closeStrip_);
    return true;
}

bool AccessoryInfoPanel::initItems() {
    cardGrid_ = engine::createAutoreleased<AccessoryListPanel>();
    descriptionBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    descriptionLabel_ = LabelManager::createLabel("DESC", 0, 24, 0xFFFFEC, true);
    unlockBox_ = engine::createAutoreleased<AccessoryUnlockNode>();
    if (cardGrid_ == nullptr || descriptionBox_ == nullptr || descriptionLabel_ == nullptr || unlockBox_ == nullptr)
        return false;
    // A choice in the grid goes through updateId(), which copies the grid's selection into
    // selectedId_ before the action buttons use it.
    cardGrid_->setSelectCallback([this](engine::Ref*) { updateId(); });
    background_->addChild(cardGrid_);
    descriptionBox_->setPreferredSize(Size(500, 254));
    background_->addChild(descriptionBox_);
    descriptionLabel_->setHorizontalAlignment(engine::TextHAlignment::Left);
    // Wraps at 460, the box width of 500 less 40, which matches the left inset of 20 in layout()
    // with the same space on the right.
    descriptionLabel_->setMaxLineWidth(descriptionBox_->getContentSize().width - 40);
    descriptionLabel_->setAnchorPoint(Vec2(0, 1));
    descriptionBox_->addChild(descriptionLabel_);
    unlockBox_->setVisible(false);
    background_->addChild(unlockBox_);
    return true;
}

void AccessoryInfoPanel::layout() {
    // The order matters: most nodes are placed against one positioned earlier, so moving a line up
    // would align it with a stale position.
    LayoutUtil::layoutParentCenter(clipping_);
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentRightTop(nameBar_, -210, -20);
    LayoutUtil::layoutParentLeft(nameLabel_, 10, 0);
    LayoutUtil::layoutBottomLeft(compareBox_, nameBar_);
    LayoutUtil::layoutParentLeftTop(compareLines_[0].get(), 5, -4);
    LayoutUtil::layoutRight(compareLines_[1].get(), compareLines_[0].get(), 2, 0);
    LayoutUtil::layoutBottom(compareLines_[2].get(), compareLines_[0].get(), 0, -2);
    LayoutUtil::layoutRight(compareLines_[3].get(), compareLines_[2].get(), 2, 0);
    LayoutUtil::layoutBottomRight(antiZombie_, compareLines_[3].get(), 0, -2);
    LayoutUtil::layoutBottomRight(cardGrid_, compareBox_, 0, -20);
    // The description box and the grid share one place; updateType() shows one and hides the
    // other.
    LayoutUtil::layoutCenter(descriptionBox_, cardGrid_);
    LayoutUtil::layoutParentLeftTop(descriptionLabel_, 20, -10);
    LayoutUtil::layoutBottom(unlockBox_, cardGrid_, 0, -20);
    LayoutUtil::layoutParentRightBottom(equipButton_, -74, 15);
    // The store button lies on the equip button, and the preview button on the upgrade button.
    // updateId() keeps each pair exclusive: store needs a locked item and equip an unlocked one,
    // preview needs a skin and upgrade anything else.
    LayoutUtil::layoutCenter(storeButton_, equipButton_);
    LayoutUtil::layoutLeft(upgradeButton_, equipButton_, -74, 0);
    LayoutUtil::layoutCenter(previewButton_, upgradeButton_);
    LayoutUtil::layoutParentLeftTop(closeStrip_);
}

HighlightButton* AccessoryInfoPanel::getUnlockNode() const { return unlockBox_->getUnlockNode(); }

std::string AccessoryInfoPanel::skinProductId(int price) {
    if (!isSkinOnSale(price)) return "";
    // A price of 5 selects skin product 0, and any other price on sale selects product 1.
    const StoreProduct* product = StoreProducts::find(ProductKind::Skin, price == 5 ? 0 : 1);
    return product != nullptr ? product->id : "";
}

void AccessoryInfoPanel::updateType() {
    // Kept to tell a changed slot from a plain refresh. The grid selection is set to the equipped
    // item when the id differs, so a refresh with the same id does not force the player's choice
    // back.
    const int previous = equipId_;
    UIDataCache* cache = UIDataCache::getInstance();
    equipId_ = cache->getEquipAccessoryId();
    cubeMode_ = MaterialMgr::isCube(equipId_);
    if (cubeMode_) {
        const AccessoryItemSaver* saver = GameDataMgr::getInst(0)->getAccessory(equipId_);
        // A cube without a saver is described with the skills of level 1.
        const int skills = UIDataMgr::getCubeSkillNum(equipId_, saver != nullptr ? saver->getLevel() : 1);
        const bool active = GameDataMgr::getInst(0)->isCubeActive();
        const BaseData* record = UIDataMgr::getInst(0)->getAccessoryData(saver, active);
        StringManager* strings = StringManager::getInstance();
        std::string text = strings->getCubeDesc(equipId_);
        // The description carries three placeholders: #1 becomes the active state, #2 the number
        // of skills and #3 the extra attack. The last is an integer division, so an atkExtra of
        // 125 prints 12, and a missing record prints 0.
        text = StringManager::replace(text, strings->getString(active ? TextDefine::Active : TextDefine::Not_active),
                                      "#1", 1);
        text = StringManager::replace(text, std::to_string(skills), "#2", 1);
        text = StringManager::replace(text, std::to_string(record != nullptr ? record->atkExtra / 10 : 0), "#3", 1);
        descriptionLabel_->setString(text);
    } else {
        listType_ = cache->getEquipAccessoryType();
        cardGrid_->loadData(listType_);
        if (equipId_ != previous) {
            selectedId_ = equipId_;
            cardGrid_->setSelectedId(equipId_);
        }
    }
    descriptionBox_->setVisible(cubeMode_);
    cardGrid_->setVisible(!cubeMode_);
    // Comes last because updateId() depends on cubeMode_, equipId_ and the grid selection settled
    // above.
    updateId();
}

void AccessoryInfoPanel::updateId() {
    const int item = cubeMode_ ? equipId_ : cardGrid_->getSelectedId();
    const bool skin = MaterialMgr::isSkin(item);
    // Skins have no accessory saver; their ownership comes from skinOwned() instead.
    const AccessoryItemSaver* saver = skin ? nullptr : GameDataMgr::getInst(0)->getAccessory(item);
    // Any other item without a saver ends the refresh here, so the comparison, buttons and name
    // keep what they showed before.
    if (!skin && saver == nullptr) return;
    if (cubeMode_) {
        // The grid is hidden for a cube, so there is no second item to choose and the cube is
        // compared with itself.
        loadCompareAttribute(equipId_, equipId_);
    } else {
        selectedId_ = cardGrid_->getSelectedId();
        loadCompareAttribute(equipId_, selectedId_);
    }
    // Locked means not owned for a skin and level 0 for anything else.
    const bool locked = skin ? !skinOwned(item) : saver->getLevel() == 0;
    const int skinPrice = skin ? WeaponMgr::getSkinPrice(item) : 0;
    // An unlocked accessory gets equip and upgrade, and an unlocked cube upgrade alone. A locked
    // accessory or cube gets the unlock box. An owned skin gets equip and preview, and a locked
    // one preview plus the store button if it is on sale.
    equipButton_->setVisible(!locked && !cubeMode_);
    upgradeButton_->setVisible(!locked && !skin);
    unlockBox_->setVisible(locked && !skin);
    unlockBox_->loadData(item);
    // Only skins the store sells get a store button; its caption is the store's price.
    storeButton_->setVisible(locked && skin && isSkinOnSale(skinPrice));
    previewButton_->setVisible(skin);
    if (skin && isSkinOnSale(skinPrice)) {
        const std::string product = skinProductId(skinPrice);
        storeButton_->setText(PriceNode::priceText(IAPHelper::getInstance()->getItemPrice(product), PRICE_MONEY));
        // Stays disabled while a purchase of this product is pending, so reloading the panel does
        // not let the player start it again.
        storeButton_->setEnabled(!ScreenPurchases::isPending(product));
    }
    StringManager* strings = StringManager::getInstance();
    // Cube mode is tested first, then skin; what remains is named as an accessory.
    nameLabel_->setString(cubeMode_ ? strings->getCubeName(item)
                          : skin    ? strings->getSkinName(item)
                                    : strings->getAccessoryName(item));
}

void AccessoryInfoPanel::loadCompareAttribute(int equippedId, int chosenId) {
    const bool active = cubeMode_ && GameDataMgr::getInst(0)->isCubeActive();
    UIDataMgr* stats = UIDataMgr::getInst(0);
    // A side for which no data is found stays as constructed, for example the current side when
    // the slot holds no accessory. Found records are copied, so no returned pointer is kept.
    BaseData current;
    BaseData next;
    // The equipped id alone selects the branch. Skins are read by id as base data, while the other
    // items go through their savers, and the active flag can be true in cube mode alone.
    if (MaterialMgr::isSkin(equippedId)) {
        if (const BaseData* data = stats->getAccessoryBaseData(equippedId, 0, 0, false)) current = *data;
        if (const BaseData* data = stats->getAccessoryBaseData(chosenId, 0, 0, false)) next = *data;
    } else {
        GameDataMgr* game = GameDataMgr::getInst(0);
        const AccessoryItemSaver* chosen = game->getAccessory(chosenId);
        if (const BaseData* data =
                stats->getAccessoryOffsetData(chosen, chosen != nullptr ? chosenId : 0, 0, 0, active))
            next = *data;
        const AccessoryItemSaver* equipped = game->getAccessory(equippedId);
        if (equipped != nullptr) {
            if (const BaseData* data = stats->getAccessoryData(equipped, active)) current = *data;
        }
    }
    // A cube's attack is a percentage held in tenths, so an atkBonus of 125 shows as 12.5%. Other
    // items compare their flat attack value.
    if (cubeMode_)
        compareLines_[0]->load(current.atkBonus / 10.0f, next.atkBonus / 10.0f, "%", false);
    else
        compareLines_[0]->load(current.atk, next.atk, "");
    compareLines_[1]->load(current.spdBonus / 10.0f, next.spdBonus / 10.0f, "%", false);
    // Critical chance and critical damage are held in thousandths: 50 becomes 5%.
    compareLines_[2]->load(current.critical / 1000.0f * 100, next.critical / 1000.0f * 100, "%", false);
    compareLines_[3]->load(current.criDmg / 1000.0f * 100, next.criDmg / 1000.0f * 100, "%", false);
    const int currentAnti[] = {current.antiNormal, current.antiSpeed, current.antiStrong, current.antiBoss};
    const int nextAnti[] = {next.antiNormal, next.antiSpeed, next.antiStrong, next.antiBoss};
    antiZombie_->loadData(currentAnti);
    antiZombie_->loadNextLevel(nextAnti);
}

void AccessoryInfoPanel::onEquip() {
    if (selectedId_ <= 0) return;
    if (MaterialMgr::isSkin(selectedId_)) {
        // Any result other than OK is reported as NOT_ACTIVE, and the grid is left untouched.
        if (SkinMgr::getInst()->wearSkin(selectedId_) != ResultCode::OK) {
            SceneManager::getInstance()->showGameError(ResultCode::NOT_ACTIVE, nullptr);
            return;
        }
        // The grid's equipped mark moves to the skin now worn.
        cardGrid_->loadData(listType_);
        playButton();
        return;
    }
    equipAccessory();
}

void AccessoryInfoPanel::equipAccessory() {
    const int weaponId = UIDataCache::getInstance()->getWeaponId();
    const int rank = AccessoryMgr::getRank(selectedId_);
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId);
    const int maxRank = WeaponMgr::getMaxAccessoryRank(weapon != nullptr ? weapon->getItemId() : 0);
    // A rank may exceed the weapon's maximum by one: with a maximum of 2, rank 3 passes because 2
    // is not above 2, while rank 4 is refused. For weapon 12 that refusal passes 1200 + 4 - 2 =
    // 1202 to the message.
    if (rank - 1 > maxRank) {
        EvolveMessage::show(TextDefine::EVOVLE_WEAPON_TO_EQUIP_ACCESSORY, weaponId * 100 + rank - 2);
        return;
    }
    const int slot = UIDataCache::getInstance()->getWeaponAccessoryIndex();
    // The last argument is the force flag. The first attempt goes without it, so code 2 can lead
    // to a question before anything is forced; a code other than 0 or 2 changes nothing in the
    // panel.
    const int code = GameDataMgr::getInst(0)->equipAccessory(selectedId_, weaponId, slot, false);
    if (code == 0) {
        // updateType() takes the equipped id from the cache, so the cache has to be written before
        // the call.
        UIDataCache::getInstance()->setEquipAccessoryId(selectedId_);
        updateType();
    } else if (code == 2) {
        // The reference keeps the panel alive for as long as the message box holds the callback,
        // even if the panel leaves the scene meanwhile. Weapon and slot are captured by value, so
        // the confirmation applies to those of the original tap.
        engine::RefPtr<AccessoryInfoPanel> self(this);
        GameMessageBox* box = GameMessageBox::create(
            StringManager::getInstance()->getString(TextDefine::Accessory_equipped_tip), GameMessageBox::OK_CANCEL,
            [self, weaponId, slot](GameMessageBox*) { self->equipForced(weaponId, slot); }, nullptr);
        if (box != nullptr) PopupMgr::getInstance()->addPopup(box, false);
    }
    playButton();
}

void AccessoryInfoPanel::equipForced(int weaponId, int slot) {
    // Reached when the player confirms; the force flag is now true, and the cache and panel are
    // refreshed as after a direct equip.
    GameDataMgr::getInst(0)->equipAccessory(selectedId_, weaponId, slot, true);
    UIDataCache::getInstance()->setEquipAccessoryId(selectedId_);
    updateType();
}

void AccessoryInfoPanel::onUpgrade() {
    UIDataCache* cache = UIDataCache::getInstance();
    cache->setUpgradeIndex(2);
    // In cube mode the item is equipId_, because selectedId_ follows the grid and may still hold
    // an earlier accessory. The cache is filled before the scene change.
    cache->setAccessoryId(cubeMode_ ? equipId_ : selectedId_);
    if (SceneHost* host = UiServices::sceneHost()) host->goScene(SceneManager::UPGRADE, true);
    playButton();
}

void AccessoryInfoPanel::onSkinUnlock() {
    // Copied to a local so that both callbacks keep the skin that was tapped, even if another card
    // is selected before the store answers.
    const int skin = selectedId_;
    const int price = WeaponMgr::getSkinPrice(skin);
    if (!isSkinOnSale(price)) return;
    // ScreenPurchases receives the product id, a test for whether the skin is owned, and the
    // action that begins the purchase.
    const bool started = ScreenPurchases::start(
        skinProductId(price), [skin] { return skinOwned(skin); },
        [skin, price] { IAPHelper::getInstance()->purchaseSkin(skin, price); });
    // Blocks a second tap at once; the next updateId() for a skin on sale sets the button again
    // from the pending state.
    if (started) storeButton_->setEnabled(false);
}

void AccessoryInfoPanel::onPreview() {
    if (SkinPreview* preview = SkinPreview::create(selectedId_)) PopupMgr::getInstance()->addPopup(preview, true);
}

void AccessoryInfoPanel::onEnter() {
    Node::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateAccessory, [this](engine::EventCustom*) { updateType(); }, this);
    const float w = background_->getContentSize().width;
    background_->stopAllActions();
    // The panel starts a sixth of its width to the right, 94 for a width of 564, and fully
    // transparent. The MoveBy below takes back the same 94, so both offsets must stay equal for it
    // to land where it began.
    background_->setPosition(background_->getPosition() + Vec2(w / 6, 0));
    background_->setOpacity(0);
    background_->runAction(
        engine::Ease::create(engine::Spawn::create({engine::FadeIn::create(SLIDE_SECONDS),
                                                    engine::MoveBy::create(SLIDE_SECONDS, Vec2(-w / 6, 0))}),
                             engine::EaseCurve::QuadraticOut));
    initEvents();
}

void AccessoryInfoPanel::initEvents() {
    // onExit() leaves the listener registered, so a second entry must not add another one.
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // The listener remains while the panel is off the stage, hence the check that it is
        // running.
        if (!isRunning()) return false;
        // closeStrip_ is a child of background_, so the point is taken in that space and stays
        // right while the background slides.
        const Vec2 point = background_->convertToNodeSpace(touch->getLocation());
        if (closeStrip_->getBoundingBox().containsPoint(point)) post(EventDef::UI_equipAccessoryClose);
        // The touch is never claimed, so buttons and grid can still receive it. The close request
        // therefore goes out on press, not on release.
        return false;
    };
    engine::EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void AccessoryInfoPanel::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    Node::onExit();
}

void AccessoryInfoPanel::startExitAction() {
    // Tells the slot panel to drop its selection at once, without waiting for the slide to end.
    post(EventDef::UI_equipAccessoryDisable);
    const float w = background_->getContentSize().width;
    // Held by the final callback, so the panel exists until the sequence has removed it from its
    // parent.
    engine::RefPtr<AccessoryInfoPanel> self(this);
    // Closing during the entry slide would otherwise leave both moves and both fades running
    // against each other.
    background_->stopAllActions();
    background_->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::Spawn::create({engine::FadeOut::create(SLIDE_SECONDS),
                                                     engine::MoveBy::create(SLIDE_SECONDS, Vec2(w / 6, 0))}),
                              engine::EaseCurve::In, 2.0f),
         engine::CallFunc::create([self] { self->removeFromParent(); })}));
}

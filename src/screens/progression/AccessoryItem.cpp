/*
 * Builds one card from sprites and labels, then refills it from saved game data as often as its
 * owner asks. The parts are created once; loadData later switches their visibility and swaps
 * pictures, so a grid can reuse its cards. It first sets the visibility for the broad case, then
 * narrows it from the saved record. The remembered item, type, frame kind and lock state tell it
 * what is already on screen. Each path through it ends in layout, which needs the final visibility
 * to place the padlock.
 */
#include "screens/progression/AccessoryItem.h"

#include "base/BrightenSprite.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/AccessorySaver.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/MaterialMgr.h"
#include "managers/StringManager.h"
#include "managers/WeaponMgr.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/ResearchDrawing.h"
#include "ui/StarLvNode.h"

using engine::Sprite;

namespace {
constexpr int LEVEL_COLOUR = 0xFFFFEC;
}

AccessoryItem::~AccessoryItem() { ResourceManager::getInstance()->releaseResources(this); }

engine::Node* AccessoryItem::getFrameNode() const { return background_; }

// The two init steps and layout are virtual, so a derived card builds and places its own parts
// through this same init. layout comes last because it positions nodes that both steps create.
bool AccessoryItem::init() {
    if (!Node::init()) return false;
    if (!initBackgrounds() || !initItems()) return false;
    layout();
    return true;
}

bool AccessoryItem::initBackgrounds() {
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::ACCESSORY_ITEM_BG);
    if (background_ == nullptr) return false;
    addChild(background_);
    setContentSize(background_->getContentSize());
    frameKind_ = 0;
    typeBadgeImage_ = TexturesConst::ACCESSORY_TYPE_BULLET;
    typeBadge_ = resources->createSprite(this, typeBadgeImage_);
    if (typeBadge_ == nullptr) return false;
    background_->addChild(typeBadge_);

    // The animated frame is optional: init goes on when the skeleton can't be created, so each
    // later use of fragmentFrame_ tests it for null first.
    fragmentFrame_ = SkeletonAnimationExt::create(
        SpineDataCache::getInstance()->addSpineData(SpinesConst::UI_FRAGMENT_FRAME[1], 1.0f));
    if (fragmentFrame_ != nullptr) {
        fragmentFrame_->setScale(0.765f);
        fragmentFrame_->setVisible(false);
        background_->addChild(fragmentFrame_, 3);
    }
    picture_ = BrightenSprite::create(TexturesConst::ITEM_2000);
    plus_ = resources->createSprite(this, TexturesConst::EQUIP_EQUIP_PLUS);
    rankBadge_ = resources->createSprite(this, TexturesConst::ACCESSORY_RANK_SS);
    equippedMark_ = resources->createSprite(this, TexturesConst::ITEM_ICON_EQUIPPED);
    levelLabel_ = LabelManager::createLabel("", 0, 24, LEVEL_COLOUR, false);
    if (picture_ == nullptr || plus_ == nullptr || rankBadge_ == nullptr || equippedMark_ == nullptr ||
        levelLabel_ == nullptr)
        return false;
    picture_->setVisible(false);
    picture_->setScale(0.5f);
    background_->addChild(picture_);
    background_->addChild(plus_);
    background_->addChild(rankBadge_);
    equippedMark_->setVisible(false);
    background_->addChild(equippedMark_, 1);
    background_->addChild(levelLabel_);
    return true;
}

bool AccessoryItem::initItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    stars_ = StarLvNode::create(StarLvNode::ALIGN_COLUMN, StarLvNode::STYLE_FOUR);
    Sprite* lock = resources->createSprite(this, TexturesConst::ACCESSORY_ITEM_LOCK);
    lockLabel_ = LabelManager::createLabel(TextDefine::COMING_SOON, 0, 24, 0xFFFFFF, false);
    redDot_ = resources->createSprite(this, TexturesConst::COMMON_RED_DOT);
    if (stars_ == nullptr || lock == nullptr || lockLabel_ == nullptr || redDot_ == nullptr) return false;
    stars_->setScale(0.5f);
    background_->addChild(stars_);
    // The padlock and its text under it, on the card.
    lock_ = engine::Node::create();
    lock_->setContentSize(background_->getContentSize());
    lockGlyph_ = lock;
    lock_->addChild(lockGlyph_);
    lockLabel_->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    lockLabel_->setOpacity(89);
    lock_->addChild(lockLabel_, 3);
    lock_->setVisible(false);
    background_->addChild(lock_);
    const engine::Size size = background_->getContentSize();
    darkLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 50), size.width, size.height);
    if (darkLayer_ == nullptr) return false;
    darkLayer_->setIgnoreAnchorPointForPosition(false);
    darkLayer_->setVisible(false);
    // At z-order 2 the layer dims the picture and the equipped mark at 1, while the red dot and
    // the animated frame at 3 stay bright above it.
    background_->addChild(darkLayer_, 2);
    redDot_->setVisible(false);
    background_->addChild(redDot_, 3);
    return true;
}

void AccessoryItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layoutParentLeftTop(typeBadge_);
    LayoutUtil::layoutParentCenter(plus_);
    LayoutUtil::layoutParentLeftBottom(stars_, 5, 35);
    LayoutUtil::layoutParentLeftBottom(levelLabel_, 3, 3);
    LayoutUtil::layoutParentRightBottom(rankBadge_);
    LayoutUtil::layoutParentCenter(lock_);
    LayoutUtil::layoutParentRightTop(equippedMark_);
    layoutLock();
    LayoutUtil::layoutParentRightTop(redDot_, -5, -5);
    LayoutUtil::layoutParentCenter(darkLayer_);
    if (fragmentFrame_ != nullptr) LayoutUtil::layoutParentCenter(fragmentFrame_);
}

void AccessoryItem::showLockText(int textId) {
    if (lockLabel_ == nullptr) return;
    lockLabel_->setString(StringManager::getInstance()->getString(textId));
    layoutLock();
}

// Over the accessory's own picture the padlock alone says it; an empty card has room for the
// text under the padlock.
void AccessoryItem::layoutLock() {
    // Reads the picture's visibility, so callers set that before they come here. Without a visible
    // picture the padlock moves up by 14 to make room for the text; with one it sits at the
    // centre. The glyph is placed before the label, which hangs from it.
    const bool text = !picture_->isVisible();
    lockLabel_->setVisible(text);
    LayoutUtil::layoutParentCenter(lockGlyph_, 0, text ? 14 : 0);
    UIHelper::fitWidth(lockLabel_, lock_->getContentSize().width - 8);
    LayoutUtil::layoutBottom(lockLabel_, lockGlyph_, 0, -2);
}

// kind is an index into FRAMES and must be 0, 1 or 2: plain, with a type, or the gold one for high
// ranks. A kind already shown returns at once and spares the picture swap.
void AccessoryItem::setFrameKind(int kind) {
    if (kind == frameKind_) return;
    frameKind_ = kind;
    static const char* const FRAMES[] = {TexturesConst::ACCESSORY_ITEM_BG, TexturesConst::ACCESSORY_ITEM_WITHTYPE_BG,
                                         TexturesConst::ACCESSORY_ITEM_WITHTYPE_GOLD_BG};
    ResearchDrawing::showPicture(background_, this, FRAMES[kind]);
}

// Finishes loadData for a skin and relies on it having set the visibility of the other parts. A
// skin counts as owned only when the accessory saver lists it, so with no saver it is grey under
// the padlock.
void AccessoryItem::loadSkin(int itemId) {
    itemId_ = itemId;
    const AccessorySaver* saver = saverOf<AccessorySaver>();
    const bool owned = saver != nullptr && saver->isSkin(itemId);
    ResearchDrawing::showPicture(picture_, this, ResourceClass::getSkinBoxId(WeaponMgr::getSkinBoxId(itemId)));
    ResearchDrawing::setGrey(picture_, !owned);
    lock_->setVisible(!owned);
    showLockText(TextDefine::LOCKED);
    // The sprite may still hold the mark for another weapon from an earlier accessory load, so its
    // picture is set again before it is shown.
    ResearchDrawing::showPicture(equippedMark_, this, TexturesConst::ITEM_ICON_EQUIPPED);
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(WeaponMgr::getSkinWeaponId(itemId));
    equippedMark_->setVisible(weapon != nullptr && weapon->getSkin() == itemId);
    redDot_->setVisible(false);
    // A grid card reused from an accessory list must not keep that accessory's dark layer.
    darkLayer_->setVisible(false);
    setFrameKind(0);
    layout();
}

// A type of 0 or less closes the slot: 0 reads as locked, a negative one as coming soon. With an
// open type, an itemId of 0 is an empty slot and shows the plus. Grid cards, at slotIndex -1, get
// the equipped mark but no shine when their item changes.
void AccessoryItem::loadData(int type, int itemId, int slotIndex) {
    slotIndex_ = slotIndex;
    equipLocked_ = type <= 0;
    const bool hasItem = itemId != 0;
    const bool skin = MaterialMgr::isSkin(itemId);
    const bool pictureShown = hasItem && !equipLocked_;
    // Each load sets these flags from scratch, since a reused card may come from a skin, a closed
    // slot or a locked accessory. Later steps narrow them or turn on the marks hidden here.
    picture_->setVisible(pictureShown);
    rankBadge_->setVisible(pictureShown && !skin);
    levelLabel_->setVisible(pictureShown && !skin);
    stars_->setVisible(pictureShown && !skin);
    lock_->setVisible(equipLocked_);
    plus_->setVisible(!hasItem && !equipLocked_);
    typeBadge_->setVisible(!skin && !equipLocked_);
    if (fragmentFrame_ != nullptr) fragmentFrame_->setVisible(false);
    equippedMark_->setVisible(false);
    redDot_->setVisible(false);
    darkLayer_->setVisible(false);

    if (equipLocked_) {
        showLockText(type == 0 ? TextDefine::LOCKED : TextDefine::COMING_SOON);
        equipType_ = type;
        setFrameKind(0);
        layout();
        return;
    }
    if (type != equipType_) {
        equipType_ = type;
        const std::string image = ResourceClass::getAccessoryTypeIcon(type);
        if (!image.empty() && image != typeBadgeImage_ && ResearchDrawing::showPicture(typeBadge_, this, image))
            typeBadgeImage_ = image;
    }
    if (skin) {
        loadSkin(itemId);
        return;
    }
    // Only a new id loads the picture. Clearing shownLocked_ here keeps the unlock shine below
    // from firing when the previous item was locked and the new one isn't.
    if (itemId != itemId_) {
        if (hasItem) {
            ResearchDrawing::showPicture(picture_, this, ResourceClass::getItemIcon(itemId));
            if (slotIndex_ != -1) picture_->startShine(3, 1, 0.3f);
        }
        itemId_ = itemId;
        shownLocked_ = false;
    }
    const AccessoryItemSaver* accessory = GameDataMgr::getInst(0)->getAccessory(itemId);
    // With no record there is nothing to read level, rank or stars from, so the card stops at the
    // typed frame and keeps the flags set above.
    if (accessory == nullptr) {
        showLockText(TextDefine::LOCKED);
        setFrameKind(1);
        layout();
        return;
    }
    stars_->loadData(accessory->getStar());
    const int rank = AccessoryMgr::getRank(itemId);
    ResearchDrawing::showPicture(rankBadge_, this, ResourceClass::getRankIcon(rank - 1));
    levelLabel_->setString(StringManager::getInstance()->getString(TextDefine::LV) +
                           std::to_string(accessory->getLevel()));
    // Ranks below 3 keep the typed frame. From rank 3 the gold frame is used, with the animated
    // one on top when it exists: rank 3 plays 1ji, 4 plays 2ji, 5 and up 3ji.
    int frameKind = 1;
    if (rank >= 3 && fragmentFrame_ != nullptr) {
        fragmentFrame_->setAnimationExt(0, rank == 3 ? "1ji" : rank == 4 ? "2ji" : "3ji", true);
        fragmentFrame_->setVisible(true);
        frameKind = 2;
    } else if (rank >= 3) {
        frameKind = 2;
    }
    const bool locked = accessory->getLevel() <= 0;
    const bool canUnlock = AccessoryMgr::isSatisfyUnlock(itemId);
    levelLabel_->setVisible(levelLabel_->isVisible() && !locked);
    if (slotIndex_ == -1 && (locked || shownLocked_)) ResearchDrawing::setGrey(picture_, accessory->getLevel() <= 0);
    lock_->setVisible(locked);
    showLockText(TextDefine::LOCKED);
    darkLayer_->setVisible(locked);
    redDot_->setVisible(locked && canUnlock);
    // Shines only when the same item was locked at the previous load and now has a level, so an
    // unlock shines once; shownLocked_ is updated right after.
    if (shownLocked_ && !locked) picture_->startShine(3, 1, 0.3f);
    shownLocked_ = locked;
    // An equipped weapon id of 0 means no weapon wears the accessory. Otherwise the mark tells the
    // weapon held in UIDataCache from another one.
    if (slotIndex_ == -1 && accessory->getEquippedWeaponId() != 0) {
        const bool thisWeapon = accessory->getEquippedWeaponId() == UIDataCache::getInstance()->getWeaponId();
        ResearchDrawing::showPicture(
            equippedMark_, this,
            thisWeapon ? TexturesConst::ITEM_ICON_EQUIPPED : TexturesConst::ITEM_ICON_EQUIPPED_OTHER);
        equippedMark_->setVisible(true);
    }
    setFrameKind(frameKind);
    layout();
}

/*
 * Builds a popup around one buy button and keeps its count, price and enabled state in step with
 * CombatMgr. init() runs initBackground() before initItems(), because the first sets the size that
 * the second measures, and finishes with updateData(), which also lays everything out. A tap goes
 * to onBuy(), which opens the recharge screen, refreshes the popup, or runs the callback and
 * closes, depending on the result. Purchase counts are not stored here but read from CombatMgr by
 * mode_ at each refresh.
 */
#include "screens/campaign/CombatEnergyPopup.h"

#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/core/Menu.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/CombatMgr.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/PriceNode.h"

namespace {
constexpr float kWidth = 460;
constexpr float kHeight = 468;
constexpr float kStripHeight = 44;
}  // namespace

CombatEnergyPopup* CombatEnergyPopup::create(int mode, Callback callback) {
    return engine::createAutoreleased<CombatEnergyPopup>(mode, std::move(callback));
}

CombatEnergyPopup::~CombatEnergyPopup() {
    callback_ = nullptr;
    ResourceManager::getInstance()->releaseResources(this);
}

bool CombatEnergyPopup::init() {
    if (!CommonPopup::init()) return false;
    initBackground();
    if (!initItems()) return false;
    if (closeButton_ != nullptr) closeButton_->setName("close");
    updateData();
    return true;
}

void CombatEnergyPopup::setContentSize(const engine::Size& size) {
    CommonPopup::setContentSize(size);
    // The inner panel follows each size change: at 460 x 468 it becomes 434 x 366. The check
    // allows for a call made before the panel exists.
    if (infoBg_ != nullptr) infoBg_->setPreferredSize(engine::Size(size.width - 26, size.height - 102));
}

void CombatEnergyPopup::initBackground() {
    setTitle(StringManager::getInstance()->getString(TextDefine::ATTENTION));
    // The popup has its own buy button, so the common OK button is hidden.
    if (okButton_ != nullptr) okButton_->setVisible(false);
    setContentSize(engine::Size(kWidth, kHeight));
    noticeIcon_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ATTENTION);
    if (noticeIcon_ != nullptr) infoBg_->addChild(noticeIcon_);
    noticeLabel_ = LabelManager::createLabel(TextDefine::Insufficient_Energy, 0, 30, 0xFFF5A6, false);
    if (noticeLabel_ != nullptr) infoBg_->addChild(noticeLabel_);
}

// Only the offer frame and the buy button are required. A missing label or price leaves a gap but
// does not fail the popup.
bool CombatEnergyPopup::initItems() {
    offerFrame_ = UIHelper::createScale9Sprite(TexturesConst::ENERGY_IN_FRAME, 256, 290, 100, 100, 100, 100);
    if (offerFrame_ == nullptr) return false;
    // Takes its width from the inner panel, which initBackground() has already sized: 434 - 20 =
    // 414.
    offerFrame_->setPreferredSize(engine::Size(infoBg_->getContentSize().width - 20, 290));
    infoBg_->addChild(offerFrame_);
    offerLabel_ = LabelManager::createLabel(TextDefine::USE_CRYSTAL_TO_RECOVER_COMBAT_ENERGY, 0, 24, 0xFFFFEC, false);
    if (offerLabel_ != nullptr) offerFrame_->addChild(offerLabel_);
    const float frameWidth = offerFrame_->getContentSize().width;
    strip_ = engine::DrawNode::create();
    strip_->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(frameWidth, kStripHeight),
                          engine::Color4F(1.0f, 1.0f, 1.0f, 0.2f));
    strip_->setAnchorPoint(engine::Vec2(0, 0));
    // The size matches the drawn rectangle, so layout() can place the strip and centre the label
    // in it.
    strip_->setContentSize(engine::Size(frameWidth, kStripHeight));
    offerFrame_->addChild(strip_);
    purchasesLeftLabel_ = LabelManager::createLabel(std::string(), 0, 24, 0xFFFFEC, false);
    if (purchasesLeftLabel_ != nullptr) strip_->addChild(purchasesLeftLabel_);
    buyButton_ = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                   engine::Size(154, 66), [this](engine::Ref*) { onBuy(); });
    if (buyButton_ == nullptr) return false;
    buyButton_->setName("buy");
    // The price of 0 is a placeholder until updateData() sets the real one.
    price_ = PriceNode::create(0, PRICE_CRYSTAL, 30, 0);
    if (price_ != nullptr) {
        price_->setColor(engine::Color3B(255, 178, 57));
        buyButton_->addChild(price_);
    }
    engine::Menu* menu = engine::Menu::create({buyButton_});
    menu->setPosition(0, 0);
    // The menu sits at the frame's origin and has the frame's size, so placing the button relative
    // to its parent menu is the same as placing it in the frame.
    menu->setContentSize(offerFrame_->getContentSize());
    offerFrame_->addChild(menu, 1);
    buyMenu_ = menu;
    return true;
}

void CombatEnergyPopup::layout() {
    CommonPopup::layout();
    if (noticeLabel_ != nullptr) {
        const float iconWidth = noticeIcon_ != nullptr ? noticeIcon_->getContentSize().width : 0;
        // Moves the label right by half of the icon's width plus the gap of 6, which centres icon
        // and label as a pair. An icon 40 wide gives (40 + 6) / 2 = 23.
        LayoutUtil::layoutParentTop(noticeLabel_, (iconWidth + 6) / 2, -15);
        if (noticeIcon_ != nullptr) LayoutUtil::layoutLeft(noticeIcon_, noticeLabel_, -6, 0);
    }
    // strip_ is created after the frame, so this return also covers its unchecked use below.
    if (offerFrame_ == nullptr) return;
    LayoutUtil::layoutParentBottom(offerFrame_, 0, 8);
    if (offerLabel_ != nullptr) LayoutUtil::layoutParentTop(offerLabel_, 0, -50);
    LayoutUtil::layoutParentBottom(strip_, 0, 90);
    if (purchasesLeftLabel_ != nullptr) LayoutUtil::layoutParentCenter(purchasesLeftLabel_);
    if (buyButton_ != nullptr) LayoutUtil::layoutParentBottom(buyButton_, 0, 8);
    if (price_ != nullptr) LayoutUtil::layoutParentCenter(price_);
}

void CombatEnergyPopup::updateData() {
    CombatMgr* combat = CombatMgr::getInst();
    const int left = combat->getBuyTimesLeft(mode_);
    if (purchasesLeftLabel_ != nullptr) {
        // The count takes the place of the "#" in the text, so 2 purchases left puts a 2 there.
        purchasesLeftLabel_->setString(StringManager::replace(
            StringManager::getInstance()->getString(TextDefine::Var_times_left_today), std::to_string(left), "#", 1));
    }
    if (price_ != nullptr) price_->setNumber(combat->getEnergyPrice(mode_));
    // At zero purchases left the button and the price are both shown disabled.
    const bool canBuy = left > 0;
    if (buyButton_ != nullptr) buyButton_->setEnabled(canBuy);
    if (price_ != nullptr) price_->setEnabled(canBuy);
    // The new texts can have other widths, so everything is placed again.
    layout();
}

int CombatEnergyPopup::onBuy() {
    const int result = CombatMgr::getInst()->buyNum(mode_);
    // The popup stays open behind this branch and is not refreshed, and the callback does not run.
    if (result == ResultCode::NOT_ENOUGH_CRYSTAL) {
        SceneManager::getInstance()->showRecharge();
        return result;
    }
    // Runs for failures too, so the count, price and button show the current state even when
    // nothing was bought.
    updateData();
    if (result != ResultCode::OK) return result;
    // The callback may drop the last other reference to this popup. Holding one here keeps the
    // object alive for onClose() and until the method returns.
    engine::RefPtr<CombatEnergyPopup> keep(this);
    if (callback_) callback_(this);
    onClose();
    return result;
}

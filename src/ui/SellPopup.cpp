/*
 * Lets the player choose on a slider how many pieces of a material to sell for coins. Slider
 * changes go to updateNum, which derives the total and enables the button; onSell moves the
 * amounts in the document and announces the change. That event leads back to updateData, which
 * reads the new stock and sets the slider to zero for the next sale.
 */
#include "ui/SellPopup.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "engine/base/Ref.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/MaterialMgr.h"
#include "managers/StringManager.h"
#include "ui/CommonItem.h"
#include "ui/MineSlider.h"
#include "ui/PriceNode.h"
#include "ui/UiServices.h"

using namespace engine;

SellPopup* SellPopup::create(int materialId, int owned) { return createAutoreleased<SellPopup>(materialId, owned); }

SellPopup::~SellPopup() = default;

bool SellPopup::init() {
    if (!CommonPopup::init()) return false;
    background_->setPreferredSize(Size(460, 514));
    infoBg_->setPreferredSize(Size(434, 350));
    setContentSize(background_->getContentSize());
    button_ = HighlightButton::create(TexturesConst::COMMON_GRADIENT_BTN, [this](Ref*) { onSell(); });
    price_ = PriceNode::create(0, PRICE_COIN, 30, 0);
    if (button_ == nullptr || price_ == nullptr) return false;
    replaceOkButton(button_);
    menu_->setContentSize(getContentSize());
    button_->addChild(price_, 3);

    StringManager* strings = StringManager::getInstance();
    setTitle(strings->getString(TextDefine::SELL));
    hint_ = LabelManager::createLabel(strings->getString(TextDefine::SLIDE_TIP), 0, 24, 0xFFFFEC, false);
    if (hint_ == nullptr) return false;
    infoBg_->addChild(hint_);

    cell_ = createAutoreleased<CommonItem>();
    slider_ = createAutoreleased<MineSlider>();
    if (cell_ == nullptr || slider_ == nullptr) return false;
    cell_->loadData(materialId_, 0, 0);
    infoBg_->addChild(cell_);
    infoBg_->addChild(slider_);
    // Only value changes matter here; other slider events leave the total as it is.
    slider_->setSliderCallback([this](Ref*, SliderEventType type) {
        if (type != SliderEventType::PercentChanged) return;
        updateNum();
        layout();
    });
    layout();
    // Needs the slider, cell, price and button, so it comes after all of them are created.
    updateData();
    return true;
}

void SellPopup::layout() {
    CommonPopup::layout();
    // The base layout can be asked for before init has built the children. slider_ is assigned
    // last, so this one test covers the others.
    if (slider_ == nullptr) return;
    LayoutUtil::layoutParentTop(cell_, 0, -20);
    LayoutUtil::layoutBottom(slider_, cell_, 0, -50);
    LayoutUtil::layoutParentBottom(hint_, 0, 20);
    LayoutUtil::layoutParentBottom(button_, 0, 10);
    LayoutUtil::layoutParentCenter(price_, 0, 0);
}

void SellPopup::onEnter() {
    CommonPopup::onEnter();
    // Registered on enter and removed on exit under the same owner, so the handler, which captures
    // this, is not left behind when the popup goes.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateMaterial, [this](EventCustom*) { updateData(); }, this);
}

void SellPopup::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    CommonPopup::onExit();
}

void SellPopup::updateData() {
    // The document decides the stock; the count given to the constructor is replaced here, already
    // during init.
    owned_ = GameDataMgr::getInst(0)->getMaterial(materialId_);
    chosen_ = 0;
    // The slider counts pieces, not hundredths: its maximum is the owned amount. It goes back to
    // zero first, because an old choice of 8 would lie outside a new stock of 2.
    slider_->setPercent(0);
    slider_->setMaxPercent(owned_);
    updateNum();
    layout();
}

void SellPopup::updateNum() {
    chosen_ = slider_->getPercent();
    // 3 pieces at a price of 20 make 60 and enable the button. A total of 0, from no pieces or no
    // price, disables it.
    total_ = chosen_ * MaterialMgr::getPrice(materialId_);
    price_->setNumber(total_);
    cell_->loadData(materialId_, owned_, chosen_);
    button_->setEnabled(total_ > 0);
}

void SellPopup::onSell() {
    if (total_ <= 0) return;
    GameDataMgr* data = GameDataMgr::getInst(0);
    // updateData resets chosen_ and total_, so the sale works on copies that a refresh cannot
    // change halfway.
    const int chosen = chosen_;
    const int total = total_;
    data->updateMaterial(materialId_, -chosen, 0);
    data->updateMaterial(GameConstants::MATERIAL_COIN, total, 0);
    if (SceneHost* host = UiServices::sceneHost()) host->showRewards({{GameConstants::MATERIAL_COIN, total}}, nullptr);
    // Sent after both amounts have changed, so listeners, this popup among them, read the finished
    // sale.
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    data->save();
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_BUY, false);
}

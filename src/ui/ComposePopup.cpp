/*
 * Turns a slider position, an amount of the source material, into an amount gained. init reads the
 * target and a signed cost from MaterialMgr, and the sign of the cost picks the direction for the
 * title, the slider range and the result. Slider moves reach updateNum, which sets chosen_ and
 * result_, and onCompose spends exactly those two. It then raises UI_updateMaterial, which the
 * popup itself listens to while on screen, so updateData rereads the stock and puts the slider
 * back at 0.
 */
#include "ui/ComposePopup.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "engine/base/Ref.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/MaterialMgr.h"
#include "managers/StringManager.h"
#include "ui/CommonItem.h"
#include "ui/MineSlider.h"
#include "ui/RedDotMgr.h"
#include "ui/UiServices.h"

using namespace engine;

ComposePopup* ComposePopup::create(int materialId, int owned) {
    return createAutoreleased<ComposePopup>(materialId, owned);
}

ComposePopup::~ComposePopup() = default;

bool ComposePopup::init() {
    if (!CommonPopup::init()) return false;
    // A positive cost is the number of source pieces for one target piece. A negative one, with
    // its sign turned, is the number of target pieces from one source piece. Both fields must be
    // set before the title and updateData() below, which depend on them.
    const auto [target, cost] = MaterialMgr::getComposeOrDecompseData(materialId_);
    target_ = target;
    cost_ = cost;
    background_->setPreferredSize(Size(460, 514));
    infoBg_->setPreferredSize(Size(434, 350));
    setContentSize(background_->getContentSize());
    button_ = HighlightButton::create(TexturesConst::COMMON_GRADIENT_BTN, [this](Ref*) { onCompose(); });
    if (button_ == nullptr) return false;
    replaceOkButton(button_);
    menu_->setContentSize(getContentSize());

    StringManager* strings = StringManager::getInstance();
    setTitle(strings->getString(isComposition() ? TextDefine::SYNTHESIZE : TextDefine::DECOMPOSE));
    hint_ = LabelManager::createLabel(strings->getString(TextDefine::SLIDE_TIP), 0, 24, 0xFFFFEC, false);
    buttonLabel_ = LabelManager::createLabel("6000", 0, 30, 0xFDB239, false);
    if (hint_ == nullptr || buttonLabel_ == nullptr) return false;
    infoBg_->addChild(hint_);
    button_->addChild(buttonLabel_, 3);

    source_ = createAutoreleased<CommonItem>();
    targetCell_ = createAutoreleased<CommonItem>();
    arrow_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::UPGRADE_ARROW);
    slider_ = createAutoreleased<MineSlider>();
    if (source_ == nullptr || targetCell_ == nullptr || arrow_ == nullptr || slider_ == nullptr) return false;
    infoBg_->addChild(source_);
    infoBg_->addChild(targetCell_);
    infoBg_->addChild(arrow_);
    infoBg_->addChild(slider_);
    slider_->setSliderCallback([this](Ref*, SliderEventType type) {
        if (type == SliderEventType::PercentChanged) updateNum();
    });
    layout();
    updateData();
    return true;
}

void ComposePopup::layout() {
    CommonPopup::layout();
    // The slider is the last made of the children placed here, so while it is null the others may
    // be missing too.
    if (slider_ == nullptr) return;
    LayoutUtil::layoutParentLeftTop(source_, 16, -20);
    LayoutUtil::layoutParentRightTop(targetCell_, -16, -20);
    LayoutUtil::layoutParentTop(arrow_, 0, -108);
    LayoutUtil::layoutBottom(slider_, arrow_, 0, -142);
    LayoutUtil::layoutParentBottom(hint_, 0, 20);
    LayoutUtil::layoutParentBottom(button_, 0, 10);
    LayoutUtil::layoutParentCenter(buttonLabel_, 0, 0);
}

void ComposePopup::onEnter() {
    CommonPopup::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateMaterial, [this](EventCustom*) { updateData(); }, this);
}

void ComposePopup::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    CommonPopup::onExit();
}

void ComposePopup::updateData() {
    owned_ = GameDataMgr::getInst(0)->getMaterial(materialId_);
    chosen_ = 0;
    result_ = 0;
    slider_->setPercent(0);
    // Composing stops at the last full set: with 17 owned and a cost of 5 the slider ends at 5 *
    // (17 / 5) = 15.
    slider_->setMaxPercent(isComposition() ? cost_ * (owned_ / cost_) : owned_);
    updateNum();
    layout();
}

void ComposePopup::updateNum() {
    const int value = slider_->getPercent();
    if (isComposition()) {
        // An amount between two sets is rounded up: at cost 5, 7 becomes (7 / 5 + 1) * 5 = 10.
        // With only 8 owned that is too many, and it drops to (8 / 5) * 5 = 5.
        if (value % cost_ != 0) {
            int snapped = (value / cost_ + 1) * cost_;
            if (snapped > owned_) snapped = (owned_ / cost_) * cost_;
            if (snapped != value) {
                slider_->changePercent(snapped);
                return;
            }
        }
        result_ = value / cost_;
        chosen_ = value;
    } else {
        chosen_ = value;
        // At cost -3, 4 chosen pieces give 4 * 3 = 12. Cost 0 also lands here and gives 0, which
        // keeps the button off.
        result_ = chosen_ * -cost_;
    }
    if (buttonLabel_ != nullptr && title_ != nullptr) buttonLabel_->setString(title_->getString());
    source_->loadData(materialId_, owned_, chosen_);
    targetCell_->loadData(target_, result_, -1);
    // Nothing to gain: the material has no target, or the amount gives none.
    button_->setEnabled(target_ != 0 && result_ > 0 && chosen_ > 0);
}

void ComposePopup::onCompose() {
    if (chosen_ <= 0 || result_ <= 0 || target_ == 0) return;
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Fixed before the stock changes, because updateData() zeroes both fields and a refresh
    // halfway would lose the amounts.
    const int chosen = chosen_;
    const int result = result_;
    data->updateMaterial(materialId_, -chosen, 0);
    data->updateMaterial(target_, result, 0);
    if (SceneHost* host = UiServices::sceneHost()) host->showRewards({{target_, result}}, nullptr);
    // Sent after both amounts are booked, so listeners read the final stock.
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    data->save();
    if (isComposition()) RedDotMgr::getInstance()->checkStore();
}

/*
 * Shows the weekly cup panel with its cup count, energy, countdown to the next energy and duel
 * button. The init steps run in a fixed order, because the later ones attach their nodes to
 * dimLayer_ and weeklyBackground_; layout then places everything and updateData fills in the
 * numbers. Once the panel has entered the stage, update keeps the countdown, the energy and the
 * duel button current, while the cup count changes only through updateData.
 */
#include "screens/campaign/ChampionshipInfoPanel.h"

#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/ChampionshipSaver.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ChampionshipMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/ChampionshipService.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/ChampionshipRulePopup.h"
#include "screens/home/EnergySalePopup.h"
#include "ui/PopupMgr.h"

namespace {

// The championship duel's stage mode.
constexpr int kDuelMode = 10;
constexpr float BOX_ICON_HEIGHT = 36;  // of the time and energy boxes, 39 high

std::string energyText(int energy) { return MStringUtils::toString("%d / %d", energy, ChampionshipMgr::ENERGY_MAX); }

}  // namespace

ChampionshipInfoPanel* ChampionshipInfoPanel::create(const engine::Size& size) {
    return engine::createAutoreleased<ChampionshipInfoPanel>(size);
}

// The panel passes itself to createSprite as the first argument, and the same pointer is used here
// to release what was taken under it.
ChampionshipInfoPanel::~ChampionshipInfoPanel() { ResourceManager::getInstance()->releaseResources(this); }

bool ChampionshipInfoPanel::init() {
    if (!engine::Node::init()) return false;
    setContentSize(size_);
    // A missing background or button makes init fail, because later code uses them without a null
    // check. The icons, labels, cup animation and boxes are optional and are tested before use.
    if (!initBackground() || !initButtons()) return false;
    initLabels();
    initItems();
    layout();
    updateData();
    return true;
}

bool ChampionshipInfoPanel::initBackground() {
    // Alpha 127 of 255 makes the black about half opaque. The layer is also the parent of the
    // background, the menu and both boxes.
    dimLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 127), size_.width, size_.height);
    dimLayer_->setIgnoreAnchorPointForPosition(false);
    addChild(dimLayer_);
    weeklyBackground_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::WEEKLYCUP_BG);
    if (weeklyBackground_ == nullptr) return false;
    dimLayer_->addChild(weeklyBackground_);
    cupIcon_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::CUP_ICON);
    if (cupIcon_ != nullptr) weeklyBackground_->addChild(cupIcon_);
    cupAnimation_ = SkeletonAnimationExt::create(
        SpineDataCache::getInstance()->addSpineData(SpinesConst::CHAMPIONSHIP_CUP[1], 1.0f));
    if (cupAnimation_ != nullptr) {
        cupAnimation_->setAnimationExt(0, "animation", true);
        weeklyBackground_->addChild(cupAnimation_);
    }
    return true;
}

bool ChampionshipInfoPanel::initButtons() {
    infoButton_ = HighlightButton::create(TexturesConst::COMMON_BTN_INFO, [this](engine::Ref*) { onInfo(); });
    fightButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_FIGHT, [this](engine::Ref*) { onFight(); });
    if (infoButton_ == nullptr || fightButton_ == nullptr) return false;
    fightButton_->setText(StringManager::getInstance()->getString(TextDefine::Fight), 1, 36, 0xFFFFFF,
                          engine::Vec2(0, 0));
    // The text width is the button's width less 10, divided by 0.5625: a button 190 wide gives 180
    // / 0.5625 = 320.
    fightButton_->setTextDimensions((fightButton_->getContentSize().width - 10) / 0.5625f, 0);
    // This item and energyArea_ have no picture, so the size set by hand is what gives them an
    // area to tap.
    weeklyArea_ = engine::MenuItem::create([this](engine::Ref*) { onInfo(); });
    weeklyArea_->setContentSize(engine::Size(280, 280));
    energyArea_ = engine::MenuItem::create([this](engine::Ref*) { onEnergy(); });
    // The same 130 by 39 as the boxes from createBox, so that the tap area covers the energy box
    // once layout centres it there. Change both sizes together.
    energyArea_->setContentSize(engine::Size(130, 39));
    infoButton_->setName("rules");
    fightButton_->setName("duel");
    weeklyArea_->setName("weekly_cup");
    energyArea_->setName("energy");
    engine::Menu* menu = engine::Menu::create({infoButton_, fightButton_, weeklyArea_, energyArea_});
    // At the origin and as large as dimLayer_, the menu gives its items the same coordinates as
    // the background and boxes that layout aligns them to.
    menu->setPosition(0, 0);
    menu->setContentSize(size_);
    // Order 1 keeps the items above the boxes, which initItems adds later at the default order.
    dimLayer_->addChild(menu, 1);
    return true;
}

void ChampionshipInfoPanel::initLabels() {
    titleLabel_ = LabelManager::createLabel(TextDefine::WEEKLY_CUP, 1, 30, 0xFFFFFF, false);
    if (titleLabel_ != nullptr) weeklyBackground_->addChild(titleLabel_);
    cupLabel_ = LabelManager::createLabel(std::string(), 0, 30, 0xFFFFEC, false);
    if (cupLabel_ != nullptr) {
        cupLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
        weeklyBackground_->addChild(cupLabel_);
    }
}

// The label comes back through the reference, so one call fills both the box and the label field.
// If the box can't be made, the label is left untouched; a missing icon or label still yields a
// box.
engine::Scale9Sprite* ChampionshipInfoPanel::createBox(const char* icon, const char* text, LabelEx*& label) {
    engine::Scale9Sprite* box = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (box == nullptr) return nullptr;
    box->setPreferredSize(engine::Size(130, 39));
    if (engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(this, icon)) {
        // The icon keeps within the box's height, clear of the number at the right.
        UIHelper::fitHeight(sprite, BOX_ICON_HEIGHT);
        box->addChild(sprite);
        LayoutUtil::layoutParentLeft(sprite, 4, 0);
    }
    label = LabelManager::createLabel(text, 0, 24, 0xFFFFEC, false);
    if (label != nullptr) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        label->setAnchorPoint(engine::Vec2(0.5f, 1));
        box->addChild(label);
    }
    dimLayer_->addChild(box);
    return box;
}

void ChampionshipInfoPanel::initItems() {
    // The text stands until the first update writes the real countdown; updateData doesn't touch
    // it.
    timeBox_ = createBox(TexturesConst::CLOCK, "00:00", timeLabel_);
    energyBox_ = createBox(TexturesConst::BLUE_ENERGY_WITH_PLUS, "", energyLabel_);
}

// Runs again after each updateData, as new text can change a label's width. Anchors come before
// what hangs on them: the background before the boxes, the cup icon before its label, and the
// energy box before its tap area.
void ChampionshipInfoPanel::layout() {
    LayoutUtil::layoutParentCenter(dimLayer_);
    LayoutUtil::layoutParentTop(weeklyBackground_, 0, -10);
    if (titleLabel_ != nullptr) {
        // The title keeps clear of the information button in the top-right corner.
        const float room = weeklyBackground_->getContentSize().width - 2 * (infoButton_->getContentSize().width + 14);
        // The button's width plus 14 is taken off both sides because the title is centred: a
        // background 600 wide and a button 60 wide leave 600 - 2 * 74 = 452.
        UIHelper::fitWidth(titleLabel_, room);
        LayoutUtil::layoutParentTop(titleLabel_, 0, -3);
    }
    if (cupAnimation_ != nullptr) LayoutUtil::layoutParentCenter(cupAnimation_);
    if (cupIcon_ != nullptr) {
        LayoutUtil::layoutParentBottom(cupIcon_, -40, 10);
        if (cupLabel_ != nullptr) LayoutUtil::layoutRight(cupLabel_, cupIcon_, 10, 0);
    }
    // The two boxes mirror each other about the middle of the background's lower edge, each 30
    // away from it, which leaves a gap of 60 between them.
    if (timeBox_ != nullptr) LayoutUtil::layout(timeBox_, 1, 1, weeklyBackground_, 0.5f, 0, false, -30, -20);
    if (energyBox_ != nullptr) LayoutUtil::layout(energyBox_, 0, 1, weeklyBackground_, 0.5f, 0, false, 30, -20);
    if (energyLabel_ != nullptr) LayoutUtil::layoutParentRight(energyLabel_, -10, 0);
    if (timeLabel_ != nullptr) LayoutUtil::layoutParentRight(timeLabel_, -10, 0);
    LayoutUtil::layoutParentBottom(fightButton_, 0, 20);
    LayoutUtil::layout(infoButton_, 1, 1, weeklyBackground_, 1, 1, false, -10, -10);
    LayoutUtil::layoutCenter(weeklyArea_, weeklyBackground_);
    if (energyBox_ != nullptr) LayoutUtil::layoutCenter(energyArea_, energyBox_);
}

void ChampionshipInfoPanel::showEnergy(int energy) {
    // Stored even when there is no label, so that update doesn't see a difference again on the
    // next frame.
    cachedEnergy_ = energy;
    if (energyLabel_ != nullptr) energyLabel_->setString(energyText(energy));
}

void ChampionshipInfoPanel::updateData() {
    const ChampionshipSaver* saver = saverOf<ChampionshipSaver>();
    if (cupLabel_ != nullptr) cupLabel_->setString(std::to_string(saver->getCup()));
    showEnergy(saver->getEnergyNum());
    layout();
}

void ChampionshipInfoPanel::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void ChampionshipInfoPanel::update(float) {
    if (timeLabel_ != nullptr)
        timeLabel_->setString(
            MStringUtils::toTimeStringMinuteSecond(ChampionshipMgr::getInst()->getNextEnergyLeftTime()));
    const bool ending = ChampionshipService::getInst()->isSeasonEnding();
    // The second test is true when the button's state disagrees with the season: enabled while it
    // is ending, or disabled while it isn't. This restores the button even if seasonEnding_ hasn't
    // changed, and otherwise the text isn't set again every frame.
    if (ending != seasonEnding_ || fightButton_->isEnabled() == ending) {
        seasonEnding_ = ending;
        fightButton_->setText(
            StringManager::getInstance()->getString(ending ? TextDefine::SEASON_ENDING : TextDefine::Fight));
        fightButton_->setEnabled(!ending);
    }
    const int energy = saverOf<ChampionshipSaver>()->getEnergyNum();
    // Picks up energy changed elsewhere, such as by recovery, and rewrites the label only when the
    // number differs.
    if (energy != cachedEnergy_) showEnergy(energy);
}

void ChampionshipInfoPanel::onFight() {
    ChampionshipMgr* championship = ChampionshipMgr::getInst();
    // A result of 0 means no duel: the energy popup opens and the scene stays as it is.
    if (championship->costEnergy(true) == 0) {
        onEnergy();
        return;
    }
    UIDataCache* cache = UIDataCache::getInstance();
    // The mission type and stage are stored before goScene, so they are in place when the EQUIP
    // scene starts.
    cache->setMissionType(kDuelMode);
    cache->setStageId(saverOf<ChampionshipSaver>()->getStageId());
    SceneManager::getInstance()->goScene(SceneManager::EQUIP, true);
}

void ChampionshipInfoPanel::onInfo() {
    if (auto* popup = engine::createAutoreleased<ChampionshipRulePopup>())
        PopupMgr::getInstance()->addPopup(popup, false);
}

// Reached both from a tap on the energy box and from onFight when the energy doesn't suffice. The
// popup is loaded with its kind before it is added.
void ChampionshipInfoPanel::onEnergy() {
    auto* popup = engine::createAutoreleased<EnergySalePopup>();
    if (popup == nullptr) return;
    popup->loadData(EnergySalePopup::KIND_CHAMPIONSHIP);
    PopupMgr::getInstance()->addPopup(popup, false);
}

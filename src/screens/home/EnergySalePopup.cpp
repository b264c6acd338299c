/*
 * Shows two purchase columns, battery and crystal, over one set of managers chosen by the energy
 * kind. init builds the title row and both columns, but the live counts, prices and button states
 * come from loadData, so it has to run after init and before the popup is of use. A purchase goes
 * from a column's button to onBuy and then to the manager, and success leads back into loadData to
 * refresh the numbers. Texts change width on the way, so loadData ends with a layout.
 */
#include "screens/home/EnergySalePopup.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/ChampionshipMgr.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/PriceNode.h"

using namespace engine;

namespace {
// Any kind other than championship gets the mission picture.
const char* energyPicture(int kind) {
    return kind == EnergySalePopup::KIND_CHAMPIONSHIP ? TexturesConst::BLUE_ENERGY : TexturesConst::ENERGY;
}
}  // namespace

EnergySalePopup::~EnergySalePopup() { ResourceManager::getInstance()->releaseResources(this); }

bool EnergySalePopup::init() {
    if (!CommonPopup::init()) return false;
    // The order matters: initBackground sizes the panel that the columns are then attached to, and
    // a failure there skips the columns.
    return initBackground() && initItems();
}

void EnergySalePopup::setContentSize(const Size& size) {
    CommonPopup::setContentSize(size);
    // For the 558 by 468 popup this gives a panel of 532 by 366.
    if (infoBg_ != nullptr) infoBg_->setPreferredSize(Size(size.width - 26, size.height - 102));
}

bool EnergySalePopup::initBackground() {
    StringManager* strings = StringManager::getInstance();
    setTitle(strings->getString(TextDefine::ATTENTION));
    okButton_->setVisible(false);
    setContentSize(Size(558, 468));
    titleRow_ = LabelManager::createLabel(TextDefine::Insufficient_Energy, 0, 30, 0xFFF5A6, false);
    attention_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ATTENTION);
    if (titleRow_ == nullptr || attention_ == nullptr) return false;
    infoBg_->addChild(titleRow_);
    infoBg_->addChild(attention_);
    return true;
}

// Creates all the parts of one column and checks them before attaching any, so a failed column
// adds nothing to the panel. Positions are left to layout, since the texts are not final until
// loadData has run.
bool EnergySalePopup::initColumn(int index) {
    Column& column = column_[index];
    ResourceManager* resources = ResourceManager::getInstance();
    column.frame = resources->createSprite(this, TexturesConst::ENERGY_IN_FRAME);
    column.cost = LabelManager::createLabel(
        index == COLUMN_BATTERY ? TextDefine::Cost_Battery_Recover : TextDefine::Cost_Crystal_Recover, 0, 24, 0xFFFFEC,
        true);
    column.energyIcon = resources->createSprite(this, energyPicture(kind_));
    column.amount = LabelManager::createLabel(MStringUtils::toString(ENERGY_AMOUNT), 0, 48, 0xFFFFEC, false);
    column.stripLabel = LabelManager::createLabel(TextDefine::You_have, 0, 24, 0xFFFFEC, true);
    column.button = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                      Size(154, 66), [this, index](Ref*) { onBuy(index); });
    column.price = PriceNode::create(index == COLUMN_BATTERY ? 1 : 0,
                                     index == COLUMN_BATTERY ? PRICE_BATTERY : PRICE_CRYSTAL, 30, 0);
    if (column.frame == nullptr || column.cost == nullptr || column.energyIcon == nullptr || column.amount == nullptr ||
        column.stripLabel == nullptr || column.button == nullptr || column.price == nullptr)
        return false;
    column.strip = DrawNode::create();
    column.strip->drawSolidRect(Vec2(0, 0), Vec2(256, 44), Color4F(1, 1, 1, 0.2f));
    column.strip->setAnchorPoint(Vec2(0, 0));
    // Drawing a rectangle does not give the node a size, and layout needs one to place the strip
    // and to centre the label in it.
    column.strip->setContentSize(Size(256, 44));
    column.button->setName(index == COLUMN_BATTERY ? "buy_battery" : "buy_crystal");
    column.price->setColor(Color3B(255, 178, 57));

    infoBg_->addChild(column.frame);
    column.frame->addChild(column.cost);
    column.frame->addChild(column.energyIcon);
    column.frame->addChild(column.amount);
    column.frame->addChild(column.strip);
    column.strip->addChild(column.stripLabel);
    Menu* menu = Menu::create({column.button});
    // The menu covers the frame from its origin, so the button can be placed in the frame's own
    // coordinates.
    menu->setContentSize(column.frame->getContentSize());
    menu->setPosition(0, 0);
    column.frame->addChild(menu, 1);
    column.button->addChild(column.price, 3);
    return true;
}

bool EnergySalePopup::initItems() {
    if (!initColumn(COLUMN_BATTERY) || !initColumn(COLUMN_CRYSTAL)) return false;
    battery_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::BATTERY);
    batteryCount_ = LabelManager::createLabel(std::string("x5"), 0, 24, 0xFDB239, false);
    if (battery_ == nullptr || batteryCount_ == nullptr) return false;
    column_[COLUMN_BATTERY].strip->addChild(battery_);
    column_[COLUMN_BATTERY].strip->addChild(batteryCount_);
    return true;
}

void EnergySalePopup::loadData(int kind) {
    // The crystal column is built last, so without its button there is nothing complete to fill.
    if (column_[COLUMN_CRYSTAL].button == nullptr) return;
    // The icons were created for kind_, which starts as mission energy, so the picture needs
    // swapping just when the kind changes. If the new frame cannot be created, the old picture
    // stays while the numbers still follow the new kind.
    if (kind != kind_) {
        if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, energyPicture(kind))) {
            for (Column& column : column_) column.energyIcon->setSpriteFrame(frame);
        }
    }
    kind_ = kind;
    // A kind that matches neither branch keeps both values at 0, which disables the crystal button
    // below.
    int timesLeft = 0;
    int price = 0;
    if (kind == KIND_MISSION) {
        timesLeft = MissionManager::getInstance()->getEnergyBuyTimesLeft();
        price = MissionManager::getInstance()->getEnergyPrice();
    } else if (kind == KIND_CHAMPIONSHIP) {
        timesLeft = ChampionshipMgr::getInst()->getEnergyBuyTimesLeft();
        price = ChampionshipMgr::ENERGY_PRICE_CRYSTAL;
    }
    // An empty price table has no price: nothing to buy with crystals.
    if (price < 0) {
        price = 0;
        timesLeft = 0;
    }
    batteryCount_->setString("x" + MStringUtils::toString(GameDataMgr::getInst(0)->getMaterial(BATTERY_ID)));
    column_[COLUMN_BATTERY].price->setNumber(1);
    column_[COLUMN_CRYSTAL].stripLabel->setString(
        StringManager::replace(StringManager::getInstance()->getString(TextDefine::Var_times_left_today),
                               MStringUtils::toString(timesLeft), "#", 1));
    column_[COLUMN_CRYSTAL].price->setNumber(price);
    // The day's remaining purchases alone decide this. The player's crystals are not compared with
    // the price here; a refusal by the manager comes back through onBuy as a result code.
    const bool canBuy = timesLeft > 0;
    column_[COLUMN_CRYSTAL].button->setEnabled(canBuy);
    column_[COLUMN_CRYSTAL].price->setEnabled(canBuy);
    layout();
}

void EnergySalePopup::onBuy(int column) {
    const bool withBattery = column == COLUMN_BATTERY;
    const int result = kind_ == KIND_MISSION ? MissionManager::getInstance()->buyEnergy(withBattery)
                                             : ChampionshipMgr::getInst()->buyEnergy(withBattery);
    // Any non-zero result is an error code: it is shown, and the popup keeps its numbers. Zero
    // falls through to a reload with the same kind, which updates the battery count, the times
    // left and the price.
    if (result != 0) {
        SceneManager::getInstance()->showGameError(result, nullptr);
        return;
    }
    loadData(kind_);
}

void EnergySalePopup::layout() {
    CommonPopup::layout();
    // batteryCount_ is the last part initItems creates, so a layout before that point places the
    // base popup's parts and stops.
    if (titleRow_ == nullptr || batteryCount_ == nullptr) return;
    // Shifts the title right by half of the icon's width plus the gap of 6, so that icon and title
    // are centred as a pair: an icon 40 wide shifts it by 23. The amount and its energy icon below
    // use the same method with a gap of 4.
    LayoutUtil::layoutParentTop(titleRow_, (attention_->getContentSize().width + 6) / 2, -15);
    LayoutUtil::layoutLeft(attention_, titleRow_, -6, 0);
    LayoutUtil::layoutParentLeftBottom(column_[COLUMN_BATTERY].frame, 8, 8);
    LayoutUtil::layoutParentRightBottom(column_[COLUMN_CRYSTAL].frame, -8, 8);
    for (Column& column : column_) {
        LayoutUtil::layoutParentTop(column.cost, 0, -20);
        LayoutUtil::layoutBottom(column.amount, column.cost, (column.energyIcon->getContentSize().width + 4) / 2, -15);
        LayoutUtil::layoutLeft(column.energyIcon, column.amount, -4, -2);
        LayoutUtil::layoutParentBottom(column.strip, 0, 90);
        LayoutUtil::layoutParentCenter(column.stripLabel);
        LayoutUtil::layoutParentBottom(column.button, 0, 8);
        LayoutUtil::layoutParentCenter(column.price);
    }
    Column& battery = column_[COLUMN_BATTERY];
    // Replaces the centring the loop gave this label, for the battery strip holds three parts in a
    // row. The 4 is the two gaps of 2: with a battery 30 wide and a count 24 wide the label moves
    // left by 29, and the whole row ends up centred.
    const float shift = (battery_->getContentSize().width + batteryCount_->getContentSize().width + 4) / 2;
    LayoutUtil::layoutParentCenter(battery.stripLabel, -shift, 0);
    LayoutUtil::layout(battery_, 0, 0, battery.stripLabel, 1, 0, false, 2, -2);
    LayoutUtil::layout(batteryCount_, 0, 0, battery_, 1, 0, false, 2, 2);
}

/*
 * Draws one mine card and keeps it current from two sides: the mine update event reloads the whole
 * card through loadData, while update refreshes only the time, the gauge and the full badge as
 * long as workers are out. Both end in setPercent, which redraws the ring only when the capped
 * percent changes. The ring is a picture clipped by a pie drawn into stencil_, with a second,
 * unclipped picture for 100 percent. loadData must have run before the card shows real values, and
 * it finishes with layout because texts and icon may have changed size.
 */
#include "screens/progression/MineItem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/MineItemSaver.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/MineMgr.h"
#include "managers/StringManager.h"
#include "screens/progression/MineSaverAccess.h"

using namespace engine;

namespace {

// In radians, as cos and sin take them; growing angles run counter-clockwise, so a full sweep ends
// at 540 degrees, which is 180.
constexpr float GAUGE_SWEEP = 5.2360926f;  // 300 degrees
constexpr float GAUGE_START = 4.1887903f;  // 240 degrees
constexpr float GAUGE_RADIUS = 100.0f;

}  // namespace

MineItem::~MineItem() { ResourceManager::getInstance()->releaseResources(this); }

// Has to agree with the polygon in setPercent: the centre plus p + 9 points on the arc. 50 gives
// 60 vertices; 0 or less and 100 or more give 0, as no pie is drawn there.
int MineItem::gaugeVertexCount(int percent) {
    const int p = std::min(percent, 100);
    return p <= 0 || p >= 100 ? 0 : p + 10;
}

bool MineItem::init() {
    if (!Node::init()) return false;
    // initBackground comes first because the later steps add their nodes to background_ and
    // timePlate_.
    if (!initBackground() || !initItems() || !initLabels() || !initEvents()) return false;
    layout();
    return true;
}

bool MineItem::initBackground() {
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::MINE_ITEM_BG);
    // The starting icon matches the initial productItemId_ of 1001, so loadData can skip the swap
    // for a mine with that product.
    productIcon_ = resources->createSprite(this, TexturesConst::ITEM_1001);
    timePlate_ = resources->createSprite(this, TexturesConst::MINE_TIME_BG);
    badge_ = resources->createSprite(this, TexturesConst::FULL);
    if (background_ == nullptr || productIcon_ == nullptr || timePlate_ == nullptr || badge_ == nullptr) return false;
    addChild(background_);
    // The card takes the picture's size; the map's tap test and its spacing of the cards go by it.
    setContentSize(background_->getContentSize());
    // The time plate and the state badge stand over the ring gauge, which reaches the card's edges.
    background_->addChild(timePlate_, 1);
    badge_->setAnchorPoint(Vec2(0.5f, 0.5f));
    background_->addChild(badge_, 1);
    background_->addChild(productIcon_);
    return true;
}

bool MineItem::initItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    stencil_ = DrawNode::create(2);
    // A missing stencil leaves the clip null too, so the check below needs to test only the clip.
    gaugeClip_ = stencil_ != nullptr ? ClippingNode::create(stencil_) : nullptr;
    gauge_ = resources->createSprite(this, TexturesConst::MINE_PROGRESS);
    fullGauge_ = resources->createSprite(this, TexturesConst::MINE_PROGRESS_FULL);
    if (gaugeClip_ == nullptr || gauge_ == nullptr || fullGauge_ == nullptr) return false;
    // Only the gauge picture goes into the clip and is cut to the pie; the full gauge stays
    // outside and shows whole.
    gaugeClip_->addChild(gauge_);
    background_->addChild(gaugeClip_);
    background_->addChild(fullGauge_);
    return true;
}

bool MineItem::initLabels() {
    // The sample texts give the labels a size for the layout in init, which measures the level
    // label; loadData and update put in the real ones.
    timeLabel_ = LabelManager::createLabel("23:33", 0, 24, 0xFDB239, false);
    levelLabel_ = LabelManager::createLabel("Lv.3", 0, 24, 0xFFFFEC, false);
    lockLabel_ = LabelManager::createLabel("", 0, 24, 0xFF3333, false);
    percentLabel_ = LabelManager::createLabel("100", 0, 30, 0x000000, false);
    percentSignLabel_ = LabelManager::createLabel("%", 0, 24, 0x000000, false);
    if (timeLabel_ == nullptr || levelLabel_ == nullptr || lockLabel_ == nullptr || percentLabel_ == nullptr ||
        percentSignLabel_ == nullptr)
        return false;
    timePlate_->addChild(timeLabel_);
    background_->addChild(levelLabel_);
    lockLabel_->enableOutline(Color4B(0, 0, 0, 255), 1);
    // Order 2 keeps the unlock text above the time plate and the badge, which have order 1.
    background_->addChild(lockLabel_, 2);
    percentLabel_->enableGlow(Color4B(255, 255, 255, 255));
    background_->addChild(percentLabel_);
    background_->addChild(percentSignLabel_);
    return true;
}

void MineItem::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    LayoutUtil::layoutParentCenter(gaugeClip_, 0, 0);
    LayoutUtil::layoutParentCenter(gauge_, 0, 0);
    LayoutUtil::layoutParentCenter(fullGauge_, 0, 0);
    LayoutUtil::layoutParentBottom(levelLabel_, 0, 30);
    LayoutUtil::layoutParentTop(timePlate_, 0, -30);
    LayoutUtil::layoutParentCenter(timeLabel_, 0, 0);
    LayoutUtil::layoutParentCenter(productIcon_, 0, 0);
    // The product keeps clear of the level text below it and of the same margin above.
    const float room = background_->getContentSize().height - 2 * (30 + levelLabel_->getBoundingBox().size.height);
    // With a card 200 high and a level text 24 high the room is 200 - 2 * 54 = 92, so an icon 120
    // high is scaled to about 0.77. One 80 high would get 1.15 and is held at 1, so icons are
    // never enlarged. The unscaled content height is used, so repeated layouts do not shrink the
    // icon further.
    const float iconHeight = productIcon_->getContentSize().height;
    if (iconHeight > 0) productIcon_->setScale(std::clamp(room / iconHeight, 0.0f, 1.0f));
    // A locked mine shows no level: its unlock text takes the level's place, under the icon.
    UIHelper::fitWidth(lockLabel_, background_->getContentSize().width - 12);
    LayoutUtil::layoutParentBottom(lockLabel_, 0, 30);
    placeProgress();
}

// The badge and the percent beside it along the gauge's bottom, under the level text.
void MineItem::placeProgress() {
    // A chain from left to right: each part is placed against the one before it, so the order
    // matters, and a change in the number's width moves the percent sign.
    LayoutUtil::layoutParentLeftBottom(badge_, 22, 5);
    LayoutUtil::layoutRightBottom(percentLabel_, badge_, 2, 0);
    LayoutUtil::layoutRightBottom(percentSignLabel_, percentLabel_, 0, 0);
}

// Reads the saver anew on each call; a missing item counts as no workers.
int MineItem::workers() const {
    const MineItemSaver* item = MineSaverAccess::item(mineId_);
    return item != nullptr ? item->getWorkerNum() : 0;
}

void MineItem::setPercent(int percent) {
    const int p = std::min(percent, 100);
    // update calls this every frame, so an unchanged percent must cost nothing. shownPercent_
    // starts at -1, which lets a first call with 0 through.
    if (p == shownPercent_) return;
    shownPercent_ = p;
    gaugeClip_->setVisible(p <= 99);
    fullGauge_->setVisible(p > 99);
    if (p == 0) {
        // With an empty stencil the clip lets nothing of the gauge through.
        stencil_->clear();
        return;
    }
    if (p == 100) return;
    // A pie of at most 300 degrees from 240 degrees counter-clockwise, centred on the gauge.
    const float step = p <= 1 ? 0.0f : (static_cast<float>(p) / 100.0f) * GAUGE_SWEEP / static_cast<float>(p + 9);
    // The clip has no size and stands on the gauge's centre.
    const Vec2 centre(0, 0);
    std::vector<Vec2> vertices;
    vertices.reserve(static_cast<size_t>(p + 10));
    vertices.push_back(centre);
    for (int i = 0; i < p + 9; ++i) {
        const float angle = GAUGE_START + step * static_cast<float>(i);
        vertices.emplace_back(centre.x + GAUGE_RADIUS * std::cos(angle), centre.y + GAUGE_RADIUS * std::sin(angle));
    }
    stencil_->clear();
    // This shape is the clip's mask: the gauge shows where the polygon covers it.
    stencil_->drawPolygon(vertices.data(), static_cast<int>(vertices.size()), Color4F(1, 1, 1, 1), 0,
                          Color4F(1, 1, 1, 1));
    ++gaugeDraws_;
    percentLabel_->setString(std::to_string(p));
    // The new number may be wider or narrower, so the percent sign has to be moved with it.
    placeProgress();
    percentLabel_->setVisible(workers() > 0);
    percentSignLabel_->setVisible(percentLabel_->isVisible());
}

void MineItem::loadData(int mineId) {
    MineMgr* mines = MineMgr::getInst();
    const MineItemSaver* item = MineSaverAccess::item(mineId);
    // Leaves the card as it was, including its mine id.
    if (item == nullptr) return;
    const bool unlocked = mines->isUnlock(mineId);
    mineId_ = mineId;
    lockLabel_->setVisible(!unlocked);
    ResourceManager* resources = ResourceManager::getInstance();
    const int product = mines->getItemId(mineId);
    if (product != productItemId_) {
        productItemId_ = product;
        // When no frame can be made the icon keeps its present picture.
        if (SpriteFrame* frame = resources->createFrame(this, ResourceClass::getItemIcon(product)))
            productIcon_->setSpriteFrame(frame);
    }
    StringManager* strings = StringManager::getInstance();
    if (!unlocked) {
        lockLabel_->setString(StringManager::replace(strings->getString(TextDefine::UNLOCK_AT_ZONE),
                                                     MStringUtils::toString(mines->getUnlockStageId(mineId)), "#", 1));
        productIcon_->setGLProgram(
            ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP));
    }
    levelLabel_->setString(strings->getString(TextDefine::LV) + std::to_string(item->getLevel()));
    const int percent = mines->getPercent(mineId);
    percentLabel_->setString(std::to_string(percent));
    if (SpriteFrame* frame = resources->createFrame(this, percent == 100 ? TexturesConst::FULL : TexturesConst::MINING))
        badge_->setSpriteFrame(frame);
    setPercent(percent);
    // Set after setPercent, which can return early without touching the labels. With workers out
    // at 40 percent the badge, time plate and percent all show; at 100 the time plate goes;
    // without workers all of them go.
    const bool working = item->getWorkerNum() > 0;
    badge_->setVisible(working);
    timePlate_->setVisible(working && percent < 100);
    levelLabel_->setVisible(unlocked);
    percentLabel_->setVisible(working);
    percentSignLabel_->setVisible(working);
    layout();
}

void MineItem::onEnter() {
    Node::onEnter();
    // The handler captures this and is registered under it, so onExit must remove it before the
    // card can go away; entering again registers it anew.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_MineUpdate, [this](EventCustom*) { loadData(mineId_); }, this);
    scheduleUpdate();
}

void MineItem::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    Node::onExit();
}

void MineItem::update(float) {
    if (workers() <= 0) return;
    MineMgr* mines = MineMgr::getInst();
    const int left = mines->getWorkingLeftTime(mineId_);
    timeLabel_->setString(MStringUtils::toTimeStringHourMinuteSecond(left));
    // Cheap on most frames, since the ring is redrawn only for a new whole percent.
    setPercent(mines->getPercent(mineId_));
    // Turns the card to its full look as soon as the time runs out, without waiting for a mine
    // update event.
    if (left == 0) {
        timePlate_->setVisible(false);
        if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, TexturesConst::FULL))
            badge_->setSpriteFrame(frame);
    }
}

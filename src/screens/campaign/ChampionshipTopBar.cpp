/*
 * Adds a season countdown to the common top bar and refreshes it every frame. initItems() builds
 * the box, layout() hangs it beside coin_, and onEnter() starts the frame updates. update() reads
 * the remaining time from ChampionshipService and uses two flags kept between frames to decide
 * when to ask for new season information.
 */
#include "screens/campaign/ChampionshipTopBar.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "net/ChampionshipService.h"
#include "ui/CurrencyNode.h"

ChampionshipTopBar::ChampionshipTopBar() : CommonTopBar(TextDefine::COMPETITION) {}

bool ChampionshipTopBar::initItems() {
    if (!CommonTopBar::initItems()) return false;
    if (backButton_ != nullptr) backButton_->setName("back");
    if (shopButton_ != nullptr) shopButton_->setName("shop");
    timeBox_ = createTimeNode();
    // The box is optional: without it the bar still initialises, and layout() leaves it out.
    if (timeBox_ != nullptr) background_->addChild(timeBox_);
    return true;
}

engine::Scale9Sprite* ChampionshipTopBar::createTimeNode() {
    engine::Scale9Sprite* box = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (box == nullptr) return nullptr;
    box->setPreferredSize(engine::Size(175, 32));
    if (engine::Sprite* clock = ResourceManager::getInstance()->createSprite(this, TexturesConst::CLOCK)) {
        box->addChild(clock);
        LayoutUtil::layoutParentLeft(clock, 10, 0);
    }
    timeLabel_ = LabelManager::createLabel("00:00:00", 0, 24, 0xFDB239, false);
    if (timeLabel_ != nullptr) {
        timeLabel_->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        timeLabel_->setAnchorPoint(engine::Vec2(0.5f, 1));
        box->addChild(timeLabel_);
        LayoutUtil::layoutParentRight(timeLabel_, -10, 0);
    }
    return box;
}

void ChampionshipTopBar::layout() {
    layoutBase();
    // The box is placed relative to coin_, so layoutBase() has to run first.
    if (timeBox_ != nullptr && coin_ != nullptr) LayoutUtil::layoutLeft(timeBox_, coin_, -30, 0);
}

void ChampionshipTopBar::updateData() {
    CommonTopBar::updateData();
    // The base refresh may change what the box is aligned to, so the bar is laid out again.
    layout();
}

void ChampionshipTopBar::onEnter() {
    CommonTopBar::onEnter();
    scheduleUpdate();
}

void ChampionshipTopBar::update(float) {
    ChampionshipService* service = ChampionshipService::getInst();
    const int left = service->getSeasonLeftDuration();
    const bool ending = service->isSeasonEnding();
    if (!ending) {
        if (timeLabel_ != nullptr) timeLabel_->setString(MStringUtils::toTimeStringHourMinuteSecond(left));
    } else {
        // Remembers that the ending window was seen. Once isSeasonEnding() turns false again, this
        // flag is what tells a closed window from one that has not begun.
        endingWindow_ = true;
        if (timeLabel_ != nullptr)
            timeLabel_->setString(
                MStringUtils::toTimeStringHourMinuteSecond(left - ChampionshipService::SEASON_ENDING_TIME));
    }
    // Two cases lead here: the time left is exactly 0, or the ending window was seen and is now
    // over. update() runs every frame, so the flag is set before the request to keep later frames
    // from sending it again.
    if (!reRequested_ && (left == 0 || (!ending && endingWindow_))) {
        reRequested_ = true;
        service->requestSeasonInfo();
    }
}

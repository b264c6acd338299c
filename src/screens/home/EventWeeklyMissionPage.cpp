/*
 * Lists the week's missions for the selected day and follows the document when the week changes.
 * updateData copies the week's number, start time and rows from the document and config; the table
 * then reads rows_ through the data source methods and the day from the selected tab. A tab press
 * reloads the table for another day. checkWeek compares the copy with the document, both on each
 * update and before a claim, and refreshes rows and table when they differ. rows_ therefore has to
 * be renewed before the table is reloaded.
 */
#include "screens/home/EventWeeklyMissionPage.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "config/EventWeeklyMissionConfig.h"
#include "config/TextDefine.h"
#include "document/GameEventSaver.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "screens/home/EventWeeklyMissionItem.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

const Color4B SHADOW(0, 0, 0, 255);

// A day tab's look: its picture with the day's number, and the selection frame on top.
Node* dayLook(ResourceManager* resources, const void* owner, bool active, int day, bool selected) {
    Sprite* look = resources->createSprite(
        owner, active ? TexturesConst::WEEKLYMISSION_DAY_ON : TexturesConst::WEEKLYMISSION_DAY_OFF);
    if (look == nullptr) return nullptr;
    // Days count from 0 in the code and from 1 on screen, so day 0 shows "1".
    LabelEx* number = LabelManager::createLabel(std::to_string(day + 1), 0, 60, active ? 0xFFFFFF : 0x6F6F6F, false);
    if (number != nullptr) {
        number->enableShadow(SHADOW, Size(1, -1));
        look->addChild(number);
        LayoutUtil::layoutParentBottom(number, 0, 5);
    }
    if (selected) {
        if (Sprite* frame = resources->createSprite(owner, TexturesConst::WEEKLYMISSION_DAY_SELECTED)) {
            look->addChild(frame, 1);
            LayoutUtil::layoutParentCenter(frame);
        }
    }
    return look;
}

}  // namespace

EventWeeklyMissionPage::~EventWeeklyMissionPage() { ResourceManager::getInstance()->releaseResources(this); }

bool EventWeeklyMissionPage::init() {
    if (!Node::init()) return false;
    setContentSize(Size(WIDTH, HEIGHT));
    topBar_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::WEEKLYMISSION_TOP_BAR);
    title_ = LabelManager::createLabel(TextDefine::WEEKLY_MISSION, 1, 80, 0xFFFFFF, false);
    countdown_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    if (topBar_ == nullptr || title_ == nullptr || countdown_ == nullptr) return false;
    addChild(topBar_);
    topBar_->addChild(title_);
    countdown_->enableShadow(SHADOW, Size(1, -1));
    countdown_->setAnchorPoint(Vec2(1, 0));
    topBar_->addChild(countdown_);

    const float barHeight = topBar_->getContentSize().height;
    // The table gets the height that the top bar leaves of the page, which is why the bar must
    // exist first.
    table_ = TableView::create(this, Size(WIDTH, HEIGHT - barHeight));
    if (table_ == nullptr) return false;
    table_->setDirection(ScrollDirection::Vertical);
    table_->setVerticalFillOrder(TableFillOrder::TopDown);
    table_->setDelegate(this);
    addChild(table_);
    // The tabs come before the first reload because tableCellAtIndex asks them for the selected
    // day. The rows come before it too, as they set the number of cells.
    if (!initDayTabs()) return false;
    updateData();
    layout();
    onTabCallback();
    return true;
}

bool EventWeeklyMissionPage::initDayTabs() {
    tabs_ = TabCtrl::create();
    if (tabs_ == nullptr) return false;
    tabs_->setContentSize(Size(532, 96));
    ResourceManager* resources = ResourceManager::getInstance();
    GameEventMgr* events = GameEventMgr::getInstance();
    for (int day = 0; day < DAYS; ++day) {
        const bool active = events->isActiveWeeklyDay(day);
        // Each tab needs two separate looks, since a node can have just one parent and the
        // selected look carries the extra frame.
        Node* normal = dayLook(resources, this, active, day, false);
        Node* selected = dayLook(resources, this, active, day, true);
        if (normal == nullptr || selected == nullptr) return false;
        MenuItemImage* tab = tabs_->addTab(normal, selected, nullptr, nullptr);
        if (tab == nullptr) return false;
        tab->setName("day_" + std::to_string(day + 1));
        RedDotMgr::getInstance()->addGameEventWeeklyItemDot(GameEventMgr::EVENT_WEEKLY_MISSION, day, tab, 0, 0);
    }
    tabs_->layoutH(0.5f, 0);
    // The first day is selected before the callback is set, so building the tabs does not reload a
    // table whose rows are not loaded yet; init does the first reload itself.
    tabs_->selected(0, true);
    tabs_->setCallback([this](Ref*) { onTabCallback(); });
    topBar_->addChild(tabs_, 1);
    return true;
}

void EventWeeklyMissionPage::layout() {
    LayoutUtil::layoutParentTop(topBar_);
    // The countdown is placed from the title, so the title has to be in position first.
    LayoutUtil::layoutParentRightTop(title_, -20, -20);
    LayoutUtil::layoutLeftBottom(countdown_, title_, -5, 20);
    LayoutUtil::layoutParentRightBottom(tabs_, -20, 10);
    table_->setPosition(0, 0);
}

void EventWeeklyMissionPage::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void EventWeeklyMissionPage::update(float) {
    countdown_->setString(MStringUtils::toTimeStringHourMinuteSecond(
        GameEventMgr::getInstance()->getLeftTime(GameEventMgr::EVENT_WEEKLY_MISSION)));
    // Checking on each frame lets an open page change over without any input from the player.
    checkWeek();
}

void EventWeeklyMissionPage::updateData() {
    const GameEventSaver* saver = saverOf<GameEventSaver>();
    // Number and start time are stored together with the rows, so that checkWeek can tell which
    // week the rows belong to.
    week_ = saver->getWeeklyMissionIndex();
    weekStart_ = saver->getWeeklyMissionTime();
    rows_ = EventWeeklyMissionConfig::getConfig()->getItemsByConfigId(week_);
}

bool EventWeeklyMissionPage::checkWeek() {
    const GameEventSaver* saver = saverOf<GameEventSaver>();
    // Both values must match: the same week number with another start time counts as a new week.
    if (saver->getWeeklyMissionIndex() == week_ && saver->getWeeklyMissionTime() == weekStart_) return true;
    // A new week: its rows, and none of the old week's rewards left on show.
    updateData();
    onTabCallback();
    return false;
}

void EventWeeklyMissionPage::onTabCallback() { table_->reloadData(); }

Size EventWeeklyMissionPage::tableCellSizeForIndex(TableView*, int) {
    return Size(EventWeeklyMissionItem::WIDTH, EventWeeklyMissionItem::HEIGHT);
}

TableViewCell* EventWeeklyMissionPage::tableCellAtIndex(TableView* table, int idx) {
    // An index outside the rows gets no cell.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows_.size()) return nullptr;
    // The cast holds because this data source hands the table no other cell type.
    auto* item = static_cast<EventWeeklyMissionItem*>(table->dequeueCell());
    if (item == nullptr) item = createAutoreleased<EventWeeklyMissionItem>();
    if (item == nullptr) return nullptr;
    // Set on reused cells as well as new ones. The check runs this page's checkWeek, so a claim on
    // a row of a past week reloads the table and stops.
    item->setClaimCheck([this] { return checkWeek(); });
    item->loadData(rows_[static_cast<std::size_t>(idx)], tabs_->getSelectedIndex());
    return item;
}

int EventWeeklyMissionPage::numberOfCellsInTableView(TableView*) { return static_cast<int>(rows_.size()); }

// Touching a row does nothing; a claim goes through the row's own button.
void EventWeeklyMissionPage::tableCellTouched(TableView*, TableViewCell*) {}

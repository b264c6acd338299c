/*
 * Keeps the tabs and pages of the events scene in step with the active events. initList() makes
 * the tabs, the scene reads them by index, and onSelected() turns an index into an event id and
 * finds or makes its page. remove() takes one event out of every container, and clearList()
 * empties them all. tabs_ owns one reference to each tab, while the maps hold plain pointers, so
 * the containers have to change together.
 */
#include "screens/home/EventPageMgr.h"

#include <algorithm>

#include "base/TexturesConst.h"
#include "engine/base/Log.h"
#include "engine/ui/TableView.h"
#include "managers/GameEventMgr.h"
#include "managers/StringManager.h"
#include "platform/PlatformHelper.h"
#include "scenes/EventScene.h"
#include "screens/home/EventCardPage.h"
#include "screens/home/EventGiftpackPage.h"
#include "screens/home/EventSupplyBoxPage.h"
#include "screens/home/EventTabBase.h"
#include "screens/home/EventWeeklyMissionPage.h"
#include "screens/home/EventWeeklySalePage.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

constexpr float NOTCH_INSET = 64;

template <class Page>
Node* makePage() {
    return createAutoreleased<Page>();
}

}  // namespace

EventPageMgr* EventPageMgr::getInstance() {
    static EventPageMgr instance;
    return &instance;
}

// At program exit the caches the tabs would give their pictures back to may be gone already, so
// tabs still held are left to the process's end instead of being released.
EventPageMgr::~EventPageMgr() = default;

// The scale is set for every id, but icon is written only when the result is true. The skin pack
// is the one tab drawn at half size.
bool EventPageMgr::getTabIcon(int eventId, const char*& icon, float& scale) {
    scale = 1.0f;
    switch (eventId) {
        case GameEventMgr::EVENT_CARD:
            icon = TexturesConst::TAB_MONTH_CARD;
            return true;
        case GameEventMgr::EVENT_SUPPLY_BOX:
            icon = TexturesConst::SLOT_ICON;
            return true;
        case GameEventMgr::EVENT_WEEKLY_SALE:
            icon = TexturesConst::WEEKLYSALE_ICON;
            return true;
        case GameEventMgr::EVENT_GIFTPACK_WEAPON:
            icon = TexturesConst::GIFTPACK_ICON_WEAPONS;
            return true;
        case GameEventMgr::EVENT_GIFTPACK_CUBE:
            icon = TexturesConst::GIFTPACK_ICON_CUBES;
            return true;
        case GameEventMgr::EVENT_GIFTPACK_ACCESSORY:
            icon = TexturesConst::GIFTPACK_ICON_ACCESSORY;
            return true;
        case GameEventMgr::EVENT_GIFTPACK_SKIN:
            icon = TexturesConst::WEAPON_SKIN_1;
            scale = 0.5f;
            return true;
        case GameEventMgr::EVENT_GIFTPACK_RESEARCH:
            icon = TexturesConst::GIFTPACK_ICON_RESEARCH;
            return true;
        case GameEventMgr::EVENT_WEEKLY_MISSION:
            icon = TexturesConst::WEEKLYMISSION_ICON;
            return true;
        default:
            return false;
    }
}

void EventPageMgr::initList(TableView* view) {
    if (!tabs_.empty()) {
        // An events scene that went without its exit step left its tabs.
        QV_LOGW("events: tabs of an earlier events scene are dropped");
        clearList();
    }
    view_ = view;
    for (int id : GameEventMgr::getInstance()->getActiveEvents()) {
        const char* icon = nullptr;
        float scale = 1.0f;
        // An id without an icon gets no tab. A repeated id is skipped too: a second tab would take
        // the first one's place in idToTab_, and remove() could then no longer find the first.
        if (!getTabIcon(id, icon, scale) || idToTab_.count(id) != 0) continue;
        EventTabBase* tab =
            EventTabBase::createTabBase(id, icon, StringManager::getInstance()->getEventName(id), scale);
        if (tab == nullptr) continue;
        tab->setName("tab_" + std::to_string(id));
        tabToId_[tab] = id;
        idToTab_[id] = tab;
        RedDotMgr::getInstance()->addGameEventItemDot(id, tab, -150, -5);
        // A new tab is auto-released and would vanish with the pool unless something holds it.
        // This reference belongs to tabs_ and is given back once, in remove() or in clearList().
        tab->retain();
        tabs_.push_back(tab);
    }
    // The view is reloaded after the loop, when the list it counts and reads is complete.
    if (view_ != nullptr) view_->reloadData();
}

EventTab* EventPageMgr::getTab(unsigned index) const { return index < tabs_.size() ? tabs_[index] : nullptr; }

Node* EventPageMgr::getPage(int eventId) const {
    auto found = pages_.find(eventId);
    return found == pages_.end() ? nullptr : found->second;
}

Node* EventPageMgr::onSelected(unsigned index) {
    if (index >= tabs_.size()) return nullptr;
    auto tab = tabToId_.find(tabs_[index]);
    if (tab == tabToId_.end()) return nullptr;
    const int id = tab->second;
    // A page made earlier is handed out again, so it keeps its state when the player switches
    // between tabs.
    if (Node* cached = getPage(id)) return cached;
    Node* page = createPage(id);
    // The map does not retain the page. The caller has to add it to the scene before the
    // auto-release pool is emptied, or this entry would point at a freed node.
    if (page != nullptr) pages_[id] = page;
    return page;
}

Node* EventPageMgr::createPage(int eventId) {
    Node* page = nullptr;
    switch (eventId) {
        case GameEventMgr::EVENT_CARD:
            page = makePage<EventCardPage>();
            break;
        case GameEventMgr::EVENT_SUPPLY_BOX:
            page = makePage<EventSupplyBoxPage>();
            break;
        case GameEventMgr::EVENT_WEEKLY_SALE:
            page = makePage<EventWeeklySalePage>();
            break;
        case GameEventMgr::EVENT_WEEKLY_MISSION:
            page = makePage<EventWeeklyMissionPage>();
            break;
        default:
            // All gift packs share one page class, and the event id passed in decides what it
            // shows. Other ids leave the page null.
            if (GameEventMgr::isGiftpack(eventId)) page = EventGiftpackPage::create(eventId);
            break;
    }
    if (page != nullptr) page->setName("page_" + std::to_string(eventId));
    return page;
}

void EventPageMgr::remove(int eventId) {
    auto found = idToTab_.find(eventId);
    if (found == idToTab_.end()) return;
    // The pointer is copied out first, because erasing the map entry makes found invalid.
    EventTabBase* tab = found->second;
    tabToId_.erase(tab);
    idToTab_.erase(found);
    auto page = pages_.find(eventId);
    if (page != pages_.end()) {
        // Leaving its parent can free the page, so the entry is erased straight after and the
        // pointer is not used again.
        page->second->removeFromParent();
        pages_.erase(page);
    }
    auto listed = std::find(tabs_.begin(), tabs_.end(), tab);
    // The reference is released only together with the list entry it belongs to, so it cannot be
    // given back twice. The tab may be gone after this.
    if (listed != tabs_.end()) {
        tabs_.erase(listed);
        tab->release();
    }
    // The view is reloaded before the scene resets its selection, so the reset works on the
    // shortened list, where later tabs have moved up by one index.
    if (view_ != nullptr) view_->reloadData();
    if (scene_ != nullptr) scene_->resetSelected();
}

void EventPageMgr::clearList() {
    tabToId_.clear();
    idToTab_.clear();
    // Pages are only forgotten here, since the scene graph holds them; the tabs below need their
    // release.
    pages_.clear();
    for (EventTabBase* tab : tabs_) tab->release();
    tabs_.clear();
    // The view belongs to the scene being closed, so a later remove() must not reload it. scene_
    // is left to setEventScene().
    view_ = nullptr;
}

float EventPageMgr::getNotchInset() const { return PlatformHelper::isNotch() ? NOTCH_INSET : 0.0f; }

#pragma once
// The tabs and pages behind the events scene: one tab per active event in the event list's
// order, the page of an event made on its first selection and kept while the scene is open, and
// an event dropped after a purchase ended it. Pages belong to the scene graph; the page map only
// points at them. GL thread only.

#include <map>
#include <vector>

#include "scenes/EventPages.h"

class EventTabBase;

class EventPageMgr : public EventPages {
public:
    static EventPageMgr* getInstance();

    void initList(engine::TableView* view) override;
    const std::vector<EventTabBase*>& getTabList() const { return tabs_; }
    std::size_t getTabCount() const override { return tabs_.size(); }
    EventTab* getTab(unsigned index) const override;
    engine::Node* getPage(int eventId) const override;
    engine::Node* onSelected(unsigned index) override;
    // A new auto-released page of the event's kind, not cached; null for an id without a page.
    static engine::Node* createPage(int eventId);
    void remove(int eventId);
    void clearList() override;
    void setEventScene(EventScene* scene) override { scene_ = scene; }
    float getNotchInset() const override;

    // The tab icon and its scale of an event; false for an id without a tab.
    static bool getTabIcon(int eventId, const char*& icon, float& scale);

    EventPageMgr(const EventPageMgr&) = delete;
    EventPageMgr& operator=(const EventPageMgr&) = delete;

private:
    EventPageMgr() = default;
    ~EventPageMgr() override;

    std::map<EventTabBase*, int> tabToId_;
    std::map<int, EventTabBase*> idToTab_;
    std::map<int, engine::Node*> pages_;
    engine::TableView* view_ = nullptr;
    std::vector<EventTabBase*> tabs_;
    EventScene* scene_ = nullptr;
};

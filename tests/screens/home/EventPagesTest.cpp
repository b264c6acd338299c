// The events scene with its tabs and pages: the tab order of the active events, the page cache,
// the selection after a purchase removed a tab, and the viewed marks of the gift packs.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/LabelEx.h"
#include "base/util/EventDef.h"
#include "config/EventWeeklyMissionConfig.h"
#include "document/GameEventSaver.h"
#include "document/GiftpackSaver.h"
#include "document/ShopSaver.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "scenes/EventScene.h"
#include "scenes/UIDataCache.h"
#include "screens/home/EventGiftpackPage.h"
#include "screens/home/EventPageMgr.h"
#include "screens/home/EventTabBase.h"
#include "screens/home/EventWeeklySalePage.h"
#include "screens/home/GameEventPopup.h"
#include "tests/screens/home/HomeScreensTestKit.h"
#include "tests/support/ManagerTestKit.h"

namespace home_test {
namespace {

// Fixture that opens the real events scene through the scene manager. The page manager is a
// singleton whose tab list is filled on entry and empty again after leaving, so a test has to open
// the scene before it reads tabs or pages.
class EventPagesTest : public ScreenTest {
protected:
    static EventPageMgr* pages() { return EventPageMgr::getInstance(); }
    // Takes the event id a tab carries and subtracts the weapon pack's id, because the saver
    // numbers the packs by their offset from it. Callers can therefore use the same ids as in the
    // tab lists.
    static GiftpackSaver* pack(int eventId) {
        return saverOf<ShopSaver>()->createGiftpackLocal(eventId - GameEventMgr::EVENT_GIFTPACK_WEAPON);
    }
    // Every gift-pack offer shows.
    void offerEveryPack() {
        // The stage opens the offers bound to progress. The other two go by a start time, set a
        // minute back because an offer does not show in the very second it starts.
        setStage(20);
        for (int id : {GameEventMgr::EVENT_GIFTPACK_ACCESSORY, GameEventMgr::EVENT_GIFTPACK_RESEARCH})
            pack(id)->setUpdateTime(NOW - 60);
    }
    // A function with a return value cannot use ASSERT, so a wrong scene is only recorded here and
    // null is returned; callers assert on the result before using it.
    EventScene* openEvents() {
        go(SceneManager::EVENT);
        auto* events = dynamic_cast<EventScene*>(director()->getRunningScene());
        EXPECT_NE(events, nullptr);
        return events;
    }
    static std::vector<int> tabIds() {
        std::vector<int> ids;
        for (EventTabBase* tab : pages()->getTabList()) ids.push_back(tab->getEventId());
        return ids;
    }

    test_support::TestDiscount discount;
    test_support::ConfigFixture config;
};

TEST_F(EventPagesTest, TabsFollowTheActiveEventsInTheirOrder) {
    struct Case {
        const char* name;
        bool discount;
        bool packs;
        bool weekly;
        // The expected ids in display order, which is not numeric: the sale 103 comes first, then
        // 102 and 101, then the packs and the weekly event.
        std::vector<int> tabs;
    } cases[] = {
        {"everything", true, true, true, {103, 102, 101, 201, 202, 203, 204, 205, 301}},
        {"no sale, packs or weeks", false, false, false, {102, 101}},
        {"the sale and the weeks", true, false, true, {103, 102, 101, 301}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        discount.on = c.discount;
        discount.end = NOW + 3600;
        setStage(1);
        // One purchase is enough to take pack 201 out of the list, so the cases without packs
        // count it as bought.
        pack(201)->setBuyTimes(c.packs ? 0 : 1);
        for (int id : {203, 205}) pack(id)->setUpdateTime(0);
        // Has to follow the resets above, since it raises the stage from 1 to 20 and gives the
        // timed packs a start again.
        if (c.packs) offerEveryPack();
        // An empty mission table leaves no weekly event, so tab 301 is missing.
        if (!c.weekly) config.load<EventWeeklyMissionConfig>("[]");
        EventScene* events = openEvents();
        ASSERT_NE(events, nullptr);
        EXPECT_EQ(tabIds(), c.tabs);
        EXPECT_EQ(events->getTabTable()->numberOfCells(), static_cast<int>(c.tabs.size()));
        go(SceneManager::HOME);
        EXPECT_TRUE(pages()->getTabList().empty()) << "left: every tab dropped";
        // Puts the weekly missions back; the third case expects 301 again after the second one
        // emptied the table.
        if (!c.weekly) loadConfigDocumentFile("data/data.json");
    }
}

TEST_F(EventPagesTest, APageIsMadeOnceAndHiddenWhileAnotherTabIsSelected) {
    EventScene* events = openEvents();
    ASSERT_NE(events, nullptr);
    ASSERT_GE(pages()->getTabCount(), 2u);
    // getPage only looks up a page that was already made. Finding one here shows that entering the
    // scene selected tab 0 and built its page.
    engine::Node* first = pages()->getPage(pages()->getTabList()[0]->getEventId());
    ASSERT_NE(first, nullptr) << "tab 0 is selected on entry";
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getParent(), events->getPageHolder());
    events->onTabSelected(1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(pages()->getTabList()[0]->isSelected());
    EXPECT_TRUE(pages()->getTabList()[1]->isSelected());
    events->onTabSelected(0);
    // Compares pointers: coming back must show the cached node, not an equal new one.
    EXPECT_EQ(pages()->getPage(pages()->getTabList()[0]->getEventId()), first) << "the same page again";
    EXPECT_TRUE(first->isVisible());
    // Ids without a tab or a page give null from the selection, the lookup and the factory alike.
    EXPECT_EQ(pages()->onSelected(99), nullptr);
    EXPECT_EQ(pages()->getTab(99), nullptr);
    EXPECT_EQ(EventPageMgr::createPage(999), nullptr);
}

TEST_F(EventPagesTest, TheStoredTabIsSelectedOnEntry) {
    UIDataCache::getInstance()->setEventTabIdx(1);
    EventScene* events = openEvents();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->getSelectedIndex(), 1u);
    EXPECT_TRUE(pages()->getTabList()[1]->isSelected());
    // The cache is shared through its singleton, so the index goes back to the first tab and does
    // not carry over into later entries.
    UIDataCache::getInstance()->setEventTabIdx(0);
}

// After a delivered gift pack its tab and page go, and a neighbouring tab is selected.
TEST_F(EventPagesTest, RemovingATabSelectsTheOneBeforeAndDropsItsPage) {
    // Without the sale, 103 is missing and every case starts from 102, 101, 201 to 205 and 301.
    // Index 4 is then 203, and index 7 is 301.
    discount.on = false;
    offerEveryPack();
    struct Case {
        int selected;
        int removed;
        std::vector<int> left;
        int selectedId;
    } cases[] = {
        {4, 203, {102, 101, 201, 202, 204, 205, 301}, 202},  // the selected tab
        {0, 102, {101, 201, 202, 203, 204, 205, 301}, 101},  // the first stays the first
        {7, 301, {102, 101, 201, 202, 203, 204, 205}, 205},  // the last: the new last
    };
    int64_t now = NOW;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        server.set(++now);  // an offer started at this second shows from the next one
        EventScene* events = openEvents();
        ASSERT_NE(events, nullptr);
        // Eight again in every round: remove drops the tab from the open scene but leaves the
        // offer itself alone, so the next entry lists it once more.
        ASSERT_EQ(pages()->getTabCount(), 8u) << ::testing::PrintToString(tabIds());
        events->onTabSelected(static_cast<unsigned>(c.selected));
        engine::Node* page = pages()->getPage(c.removed);
        // Kept as a flag because the removal may destroy the page; the pointer must not be used
        // after it.
        const bool hadPage = page != nullptr;
        pages()->remove(c.removed);
        EXPECT_EQ(tabIds(), c.left);
        EXPECT_EQ(pages()->getPage(c.removed), nullptr);
        if (hadPage) {
            EXPECT_EQ(findNode(events, "page_" + std::to_string(c.removed)), nullptr);
        }
        // Guards the list access below. Removing 301 at index 7 leaves seven tabs, so the old
        // index would be past the end and the selection has to move to 6.
        ASSERT_LT(events->getSelectedIndex(), pages()->getTabCount());
        EXPECT_EQ(pages()->getTabList()[events->getSelectedIndex()]->getEventId(), c.selectedId);
        int selectedLooks = 0;
        // Each selected tab adds 1, so the sum shows both a missing highlight and a second one
        // left on an old tab.
        for (EventTabBase* tab : pages()->getTabList()) selectedLooks += tab->isSelected();
        EXPECT_EQ(selectedLooks, 1);
        go(SceneManager::HOME);
    }
    // With the scene closed nothing is there to remove.
    pages()->remove(203);
    EXPECT_TRUE(pages()->getTabList().empty());
}

TEST_F(EventPagesTest, AGiftPackIsMarkedViewedOnceWithOneSave) {
    offerEveryPack();
    pack(203)->setViewed(false);
    EventScene* events = openEvents();
    ASSERT_NE(events, nullptr);
    const std::vector<int> ids = tabIds();
    // When 203 is not in the list, find gives the end and the index equals the size, which the
    // assertion below catches.
    const auto at = static_cast<unsigned>(std::find(ids.begin(), ids.end(), 203) - ids.begin());
    ASSERT_LT(at, ids.size());
    // The document's data before the selection; a difference afterwards shows that the viewed mark
    // reached the document and not just the saver in memory.
    const std::string before = GameDocument::getInstance()->getData();
    events->onTabSelected(at);
    EXPECT_TRUE(pack(203)->getViewed());
    EXPECT_NE(GameDocument::getInstance()->getData(), before);
    events->onTabSelected(0);
    frames(10);  // past the sound's repeat guard
    // Counted after the switch to tab 0, which plays a sound of its own.
    const int sounds = effectsPlayed();
    events->onTabSelected(at);
    EXPECT_EQ(effectsPlayed(), sounds + 1) << "every selection plays its sound";
}

TEST_F(EventPagesTest, TabsLookAndCountDownByTheirEvent) {
    offerEveryPack();
    discount.on = true;
    // 90 seconds from the server's time, shown below as 00:01:30.
    discount.end = NOW + 90;
    EventScene* events = openEvents();
    ASSERT_NE(events, nullptr);
    frames(2);
    for (EventTabBase* tab : pages()->getTabList()) {
        SCOPED_TRACE(tab->getEventId());
        EXPECT_EQ(tab->getName(), "tab_" + std::to_string(tab->getEventId()));
        // Only the icon of 204 is drawn at half size.
        EXPECT_FLOAT_EQ(tab->getIcon()->getScale(), tab->getEventId() == 204 ? 0.5f : 1.0f);
        EXPECT_EQ(tab->getCountdown()->isVisible(), EventTabBase::hasCountdown(tab->getEventId()));
    }
    EventTabBase* sale = pages()->getTabList()[0];
    ASSERT_EQ(sale->getEventId(), 103);
    EXPECT_EQ(sale->getCountdown()->getString(), "00:01:30");
    // The sale has ended: the countdown hides at 0.
    server.set(NOW + 200);
    frames(1);
    EXPECT_FALSE(sale->getCountdown()->isVisible());
}

TEST_F(EventPagesTest, TheEventPopupShowsItsPageAndClosesOnAPurchase) {
    go(SceneManager::HOME);
    GameEventPopup* popup = GameEventPopup::create(201);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getPage(), nullptr);
    EXPECT_NE(dynamic_cast<EventGiftpackPage*>(popup->getPage()), nullptr);
    // The popup places its page with the lower edge 2 units above its own origin.
    EXPECT_FLOAT_EQ(popup->getPage()->getBoundingBox().getMinY(), 2);
    open(popup);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), popup);
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::Item_PurchaseSuccess);
    frames(30);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    EXPECT_TRUE(pages()->getTabList().empty()) << "a popup's page is none of the scene's";
}

TEST_F(EventPagesTest, ATapAnywhereOnTheShownSaleBannerOpensTheCrystalShop) {
    go(SceneManager::EQUIP);
    auto* sale = engine::createAutoreleased<EventWeeklySalePage>();
    ASSERT_NE(sale, nullptr);
    scene()->getUILayer()->addChild(sale);
    sale->setPosition(100, 50);
    frames(1);
    // Starts from another tab than the expected one, so the 0 at the end must come from the tap.
    UIDataCache::getInstance()->setShopTabIdx(3);
    const engine::Rect box = sale->getBoundingBox();
    // The bounding box is in the parent's space, hence the layer converts both points. This one
    // lies 2 units inside the lower left corner, the other 2 units left of the edge.
    engine::Touch corner(
        1, scene()->getUILayer()->convertToWorldSpace(engine::Vec2(box.getMinX() + 2, box.getMinY() + 2)));
    engine::Touch outside(2,
                          scene()->getUILayer()->convertToWorldSpace(engine::Vec2(box.getMinX() - 2, box.getMinY())));
    EXPECT_FALSE(sale->onTouchBegan(&outside, nullptr));
    sale->setVisible(false);
    // The same point is accepted once the banner shows again, so visibility alone decides.
    EXPECT_FALSE(sale->onTouchBegan(&corner, nullptr)) << "hidden behind another tab's page";
    sale->setVisible(true);
    EXPECT_TRUE(sale->onTouchBegan(&corner, nullptr));
    frames(2);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentSceneType(), SceneManager::SHOP);
    EXPECT_EQ(UIDataCache::getInstance()->getShopTabIdx(), 0);
}

}  // namespace
}  // namespace home_test

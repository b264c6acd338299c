// The accessory slots' exchange with the research scene: a tap opens the information panel, a
// second tap or the close strip closes it, and the Close/Disable exchange that follows ends.

#include <gtest/gtest.h>

#include <string>

#include "base/util/EventDef.h"
#include "engine/render/Sprite.h"
#include "screens/progression/AccessoryEquipPanel.h"
#include "screens/progression/AccessoryInfoPanel.h"
#include "screens/progression/AccessoryItem.h"
#include "screens/progression/ResearchPanel.h"
#include "screens/progression/WeaponInfoPanel.h"
#include "tests/screens/progression/ResearchTestKit.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using research_test::ResearchTest;

// Drives the accessory slots of the research scene with real taps and checks the result in three
// places: the panel registered in UIDataCache, the open index and selection frame of the slots,
// and the events posted between them. The scene is opened first in each test, since the slots are
// reached through the live screen. The cases cover opening and closing on one card, moving to
// another card while the panel stays, and cards that refuse a selection.
class AccessorySlotsTest : public ResearchTest {
protected:
    AccessoryEquipPanel* slots(ResearchScreen* screen) {
        return screen->getResearchPanel()->getWeaponPanel()->getAccessorySlots();
    }
    // Null both when nothing is registered and when the registered panel is of another type, so
    // the tests read null as closed.
    static AccessoryInfoPanel* openPanel() {
        return dynamic_cast<AccessoryInfoPanel*>(UIDataCache::getInstance()->getAccessoryPanel());
    }
};

TEST_F(AccessorySlotsTest, OpenCloseAndDisableEndWithTheSlotDeselected) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    AccessoryEquipPanel* panel = slots(screen);
    ASSERT_FALSE(panel->getCard(0)->isEquipLocked()) << "the first cannon's first slot is open";

    // Recording starts once the scene is up, so whatever its opening posts stays out of the list
    // compared below.
    test_support::EventRecorder events(
        {EventDef::UI_equipAccessoryOpen, EventDef::UI_equipAccessoryClose, EventDef::UI_equipAccessoryDisable});
    tap(panel->getCard(0));
    ASSERT_NE(openPanel(), nullptr);
    EXPECT_EQ(panel->getOpenIndex(), 0);
    EXPECT_TRUE(panel->getSelectionFrame()->isVisible());
    AccessoryInfoPanel* info = openPanel();
    EXPECT_EQ(info->getParent(), screen);

    // The second tap closes; the panel's exit posts Disable, the slots deselect and post Close
    // once more, which finds no panel: the exchange ends there.
    tap(panel->getCard(0));
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_FALSE(panel->getSelectionFrame()->isVisible());
    EXPECT_EQ(panel->getOpenIndex(), -1);
    const std::vector<std::string> expected = {EventDef::UI_equipAccessoryOpen, EventDef::UI_equipAccessoryClose,
                                               EventDef::UI_equipAccessoryDisable, EventDef::UI_equipAccessoryClose};
    EXPECT_EQ(events.events, expected);
    // The cache forgets the panel at the tap, but its node leaves the screen only after sliding
    // out, so time must pass before the look-up by name.
    seconds(0.5f);
    EXPECT_EQ(events.events.size(), expected.size()) << "nothing more after the exchange";
    EXPECT_EQ(screen->getChildByName("accessory_panel"), nullptr) << "the panel slid out and removed itself";
}

TEST_F(AccessorySlotsTest, AnotherCardReusesTheOpenPanelAndTheCloseStripCloses) {
    saverOf<AccessorySaver>()->setSkin(4100);
    weapon(11)->setSkin(4100);
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    AccessoryEquipPanel* panel = slots(screen);
    tap(panel->getCard(0));
    AccessoryInfoPanel* first = openPanel();
    ASSERT_NE(first, nullptr);
    tap(panel->getCard(AccessoryEquipPanel::SKIN_CARD));
    // Comparing pointers tells reuse from a close and reopen, which a null check would miss.
    EXPECT_EQ(openPanel(), first);
    EXPECT_EQ(panel->getOpenIndex(), AccessoryEquipPanel::SKIN_CARD);
    // One frame serves the cards; for the skin card it is stretched to twice its width.
    EXPECT_FLOAT_EQ(panel->getSelectionFrame()->getScaleX(), 2);
    EXPECT_TRUE(first->isCubeMode() == false);
    EXPECT_GE(UIDataCache::getInstance()->getEquipAccessoryType(), 401);

    seconds(0.3f);
    tap(first->getCloseStrip());
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(panel->getOpenIndex(), -1);
}

TEST_F(AccessorySlotsTest, LockedWeaponsAndClosedSlotsTakeNoSelection) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    AccessoryEquipPanel* panel = slots(screen);
    // A closed slot (type 0) offers the evolve page instead.
    int closed = -1;
    // Keeps the last card of type 0 among the first four; -1 means none was found and stops the
    // test before it taps a missing card.
    for (int i = 0; i < 4; ++i)
        if (panel->getCard(i)->getEquipType() == 0) closed = i;
    ASSERT_NE(closed, -1);
    tap(panel->getCard(closed));
    EXPECT_EQ(openPanel(), nullptr);
    ASSERT_NE(PopupMgr::getInstance()->getTopPopup(), nullptr) << "the evolve message";

    PopupMgr::getInstance()->clear();
    // Level 0 is the locked state. It is written directly, not through the game's own flow, so the
    // screen is told to refresh by hand.
    weapon(UIDataCache::getInstance()->getWeaponId())->setLevel(0);
    screen->onWeaponUpdate();
    tap(panel->getCard(0));
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(panel->getOpenIndex(), -1);
}

}  // namespace

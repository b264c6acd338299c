// The supply box: the rates from the draw's weights, the free draw, the recharge when crystals
// are short, and the reveal of one and of ten boxes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/SkeletonAnimationExt.h"
#include "config/PoolInfoConfig.h"
#include "config/TPoolConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameEventSaver.h"
#include "document/MissionStageSaver.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "screens/home/EventSupplyBoxPage.h"
#include "screens/home/SlotPage.h"
#include "screens/home/SlotRateText.h"
#include "screens/home/SlotRulePopup.h"
#include "tests/screens/home/HomeScreensTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"

namespace home_test {
namespace {

constexpr int CRYSTAL = GameConstants::MATERIAL_CRYSTAL;

class SupplyBoxTest : public ScreenTest {
protected:
    // The equip scene is entered first because the supply page is added to the current scene's UI
    // layer and the reveal is looked up under that same scene.
    void SetUp() override {
        ScreenTest::SetUp();
        go(SceneManager::EQUIP);
    }
    // The free draw was taken a moment ago.
    static void freeDrawTaken() { saverOf<GameEventSaver>()->setLastSlotTime(NOW - 10); }
    // EXPECT is used here because ASSERT cannot return from a function with a result. A page that
    // could not be created comes back as null, so callers assert on it before using it.
    EventSupplyBoxPage* openPage() {
        auto* page = engine::createAutoreleased<EventSupplyBoxPage>();
        EXPECT_NE(page, nullptr);
        if (page != nullptr) scene()->getUILayer()->addChild(page);
        frames(1);
        return page;
    }
    // Null when no node of that name exists or when it is of another type. Tests therefore also
    // use it to show that nothing was drawn.
    static SlotPage* reveal() { return dynamic_cast<SlotPage*>(findNode(scene(), "slot_page")); }
    // Frames until the condition holds; false after ten seconds.
    bool until(const std::function<bool()>& done) {
        // 600 frames make the ten seconds. The condition is tested before each frame and once more
        // after the loop, so one that comes true on the last frame still counts. It runs again
        // after success, so it must have no side effects.
        for (int i = 0; i < 600 && !done(); ++i) frames(1);
        return done();
    }
    static void touch(SlotPage* page, engine::Vec2 at) {
        // The touch is handed straight to the page without going through the dispatcher, and only
        // its beginning is sent.
        engine::Touch finger(1, at);
        EXPECT_TRUE(page->onTouchBegan(&finger, nullptr)) << "the reveal takes every touch";
    }

    test_support::ConfigFixture config;
};

// The rates popup shows the chances of the player's own stage group, the weights his draws use.
TEST_F(SupplyBoxTest, RateTextsAreThePlayersOwnGroupsChances) {
    // A chance is a weight divided by the sum of its group. Group 3 weighs 1 + 2 + 1 + 4 = 8, so
    // its pools show 12.5%, 25%, 12.5% and 50%. Pool 1 appears as type 0, and a pool that a group
    // leaves out shows 0%.
    config.load<PoolInfoConfig>(R"([{"id":1,"weight":3,"pool":1},{"id":1,"weight":1,"pool":2},
        {"id":2,"weight":1,"pool":1},{"id":2,"weight":1,"pool":2},{"id":3,"weight":1,"pool":1},
        {"id":3,"weight":2,"pool":2},{"id":3,"weight":1,"pool":3},{"id":3,"weight":4,"pool":4}])");
    const struct {
        int stage;
        // Stages 19 and 20 lie on the two sides of the step from group 1 to group 2; stage 40
        // draws from group 3.
        std::vector<std::string> shown;  // pool types 0 to 3
    } cases[] = {
        {19, {"75%", "25%", "0%", "0%"}},
        {20, {"50%", "50%", "0%", "0%"}},
        {40, {"12.5%", "25%", "12.5%", "50%"}},
    };
    EventSupplyBoxPage* page = openPage();
    ASSERT_NE(page, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        GameDataMgr::getInst(0)->getMissionSaver()->setDifficultStageId(0, c.stage);
        // Popups of the previous stage must go first, or the search below could find an old rates
        // popup.
        PopupMgr::getInstance()->clear();
        ASSERT_TRUE(tap(page, "slot_info"));
        SlotRulePopup* rules = nullptr;
        for (const auto& popup : PopupMgr::getInstance()->getQueue())
            if (auto* found = dynamic_cast<SlotRulePopup*>(popup.get())) rules = found;
        ASSERT_NE(rules, nullptr);
        const auto& rows = TPoolConfig::getConfig()->rows;
        ASSERT_EQ(rules->getRateTexts().size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int type = rows[i]->getConfigId();
            // Pool types beyond the four expected texts are skipped, which also keeps the index
            // inside the vector.
            if (type < static_cast<int>(c.shown.size())) {
                EXPECT_EQ(rules->getRateTexts()[i], c.shown[static_cast<std::size_t>(type)]) << type;
            }
        }
        // The popup grows by 32 for each rate line on top of a fixed 114, so four lines would give
        // 242.
        EXPECT_FLOAT_EQ(rules->getContentSize().height, 32 * rules->getRateTexts().size() + 114);
    }
    // A language that spaces its percent sign keeps its typography.
    GameDataMgr::getInst(0)->getMissionSaver()->setDifficultStageId(0, 40);
    // Only the layout of the percent sign comes from the given text; the number is again 1 of 8
    // from group 3.
    EXPECT_EQ(SlotRateText::rateText(0, "40 % - 70 %"), "12.5 %");
    PopupMgr::getInstance()->clear();
}

TEST_F(SupplyBoxTest, TheFreeDrawShowsFreeAndRestartsTheTimer) {
    // With no crystals at all, a draw that opens the reveal without a recharge can only have been
    // the free one.
    setMaterial(CRYSTAL, 0);
    EventSupplyBoxPage* page = openPage();
    ASSERT_NE(page, nullptr);
    const SlotOfferButtons& offers = page->getOffers();
    EXPECT_TRUE(offers.free->isVisible());
    EXPECT_FALSE(offers.countdownPlate->isVisible());
    EXPECT_FALSE(offers.onePrice->isVisible());
    ASSERT_TRUE(tap(page, "slot_one"));
    EXPECT_EQ(popups.recharge, 0);
    ASSERT_NE(reveal(), nullptr);
    // The manager's timer is read before another frame runs, so the full waiting time is still
    // left. The page's own nodes are checked one frame later.
    EXPECT_EQ(GameEventMgr::getInstance()->getSlotLeftTime(), GameEventMgr::SLOT_FREE_CD);
    frames(1);
    EXPECT_FALSE(offers.free->isVisible());
    EXPECT_TRUE(offers.countdownPlate->isVisible());
    EXPECT_EQ(offers.countdown->getString(), "23:00:00");
}

TEST_F(SupplyBoxTest, ShortOfCrystalsTheRechargeOpensAndNothingIsDrawn) {
    // Without a running timer the single draw would be free and 199 crystals would be no obstacle.
    freeDrawTaken();
    EventSupplyBoxPage* page = openPage();
    ASSERT_NE(page, nullptr);
    // Each amount is one crystal below the price: one box costs 200 and ten cost 1800, as the two
    // tests below pay them.
    for (auto [crystals, button] : {std::pair{199, "slot_one"}, std::pair{1799, "slot_ten"}}) {
        SCOPED_TRACE(button);
        setMaterial(CRYSTAL, crystals);
        // The recharge counter runs on through both cases, so each one compares with the value
        // before its own tap.
        const int before = popups.recharge;
        ASSERT_TRUE(tap(page, button));
        EXPECT_EQ(popups.recharge, before + 1);
        EXPECT_EQ(material(CRYSTAL), crystals);
        EXPECT_EQ(reveal(), nullptr);
    }
}

TEST_F(SupplyBoxTest, OneBoxRevealsItsItemAndThenTheButtons) {
    freeDrawTaken();
    setMaterial(CRYSTAL, 200);
    EventSupplyBoxPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tap(page, "slot_one"));
    // The price is taken at the tap, before the box has opened.
    EXPECT_EQ(material(CRYSTAL), 0);
    SlotPage* slot = reveal();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getCount(), 1);
    EXPECT_FALSE(slot->getBackButton()->isVisible());
    touch(slot, engine::Vec2(10, 10));  // taps while the box opens do nothing
    // The index counts the boxes already revealed, so 1 means that the only item is now on show
    // and can be compared with the manager's result.
    ASSERT_TRUE(until([&] { return slot->getNextIndex() == 1; }));
    EXPECT_EQ(slot->getRevealCell()->getItemId(), GameEventMgr::getInstance()->getSlotOne().first);
    EXPECT_EQ(slot->getCountLabel()->getString(), std::to_string(GameEventMgr::getInstance()->getSlotOne().second));
    // The buttons come later than the item and need a wait of their own.
    ASSERT_TRUE(until([&] { return slot->getBackButton()->isVisible(); }));
    EXPECT_FALSE(slot->getSkipNode()->isVisible());
    EXPECT_TRUE(slot->getResultCells().empty());
    ASSERT_TRUE(tap(slot, "slot_back"));
    frames(1);
    EXPECT_EQ(reveal(), nullptr);
}

TEST_F(SupplyBoxTest, TenBoxesRevealOneByOneAndSkipToTheGrid) {
    freeDrawTaken();
    setMaterial(CRYSTAL, 1800);
    EventSupplyBoxPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tap(page, "slot_ten"));
    SlotPage* slot = reveal();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->getCount(), 10);
    // The page pauses after each box until it is touched, so every touch below is sent only once
    // it waits.
    ASSERT_TRUE(until([&] { return slot->isWaiting(); }));
    EXPECT_EQ(slot->getNextIndex(), 1) << "the first is revealed by itself";
    EXPECT_TRUE(slot->getSkipNode()->isVisible());
    for (int next = 2; next <= 3; ++next) {
        // This point lies away from the skip node, so the touch asks for the next box. The index
        // moves within the touch itself, before any frame.
        touch(slot, engine::Vec2(10, 10));
        EXPECT_EQ(slot->getNextIndex(), next);
        ASSERT_TRUE(until([&] { return slot->isWaiting(); }));
    }
    // The bounding box is in the page's space while a touch carries world coordinates, so the
    // centre is converted.
    const engine::Rect skip = slot->getSkipNode()->getBoundingBox();
    touch(slot, slot->convertToWorldSpace(engine::Vec2(skip.getMidX(), skip.getMidY())));
    // Skipping after three boxes lists all ten results, including those already revealed, and does
    // so within the touch.
    ASSERT_EQ(slot->getResultCells().size(), 10u);
    EXPECT_TRUE(slot->isFinished());
    const auto& cells = slot->getResultCells();
    EXPECT_FLOAT_EQ(cells[5]->getPositionX(), cells[0]->getPositionX()) << "two rows of five";
    // The vertical axis points up, so a smaller y puts cell 5 in the row below cell 0.
    EXPECT_LT(cells[5]->getPositionY(), cells[0]->getPositionY());
    EXPECT_FLOAT_EQ(cells[4]->getPositionY(), cells[0]->getPositionY());
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->getItemId(), GameEventMgr::getInstance()->getSlotTen()[i].first) << i;
    ASSERT_TRUE(until([&] { return slot->getBackButton()->isVisible(); }));
    // Drawing again from the reveal clears the grid first.
    setMaterial(CRYSTAL, 1800);
    // The first draw used up its 1800 crystals, so the amount set again pays for exactly one more
    // draw of ten.
    ASSERT_TRUE(tap(slot, "slot_ten"));
    EXPECT_TRUE(slot->getResultCells().empty());
    EXPECT_EQ(material(CRYSTAL), 0);
}

}  // namespace
}  // namespace home_test

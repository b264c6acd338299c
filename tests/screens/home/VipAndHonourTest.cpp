/*
 * Checks the VIP detail view and the honour views against levels and experience written straight
 * into the player's document. A view is created after the document is set and is then read through
 * its getters or driven by calling its handlers. The honour show needs two states: the snapshot in
 * UIDataCache gives the start and the document gives the end, so the snapshot has to be taken
 * before the second change. Its animation moves only while frames run, and the reward popup
 * follows a rise in level.
 */
#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/SoundsConst.h"
#include "config/PlayerRankConfig.h"
#include "config/TextDefine.h"
#include "config/VipRankConfig.h"
#include "document/PlayerSaver.h"
#include "engine/json/JsonReader.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "managers/PlayerMgr.h"
#include "screens/home/HonorDetailItem.h"
#include "screens/home/HonorDetailView.h"
#include "screens/home/HonorShowView.h"
#include "screens/home/MetalItem.h"
#include "screens/home/VipDetailItem.h"
#include "screens/home/VipDetailView.h"
#include "tests/screens/home/HomeTestKit.h"
#include "ui/RewardPopup.h"

namespace home_test {
namespace {

class VipDetailTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // home screen being there.
        ASSERT_NE(goHome(), nullptr);
    }
    // The rows replace the table that is loaded. A failed ASSERT leaves only this helper, so the
    // calling test would go on with the earlier table.
    static void loadVipRows(const std::string& rows) {
        const engine::JsonParseResult parsed = engine::parseJson(rows);
        ASSERT_TRUE(parsed.ok);
        VipRankConfig::getConfig()->init(parsed.root);
    }
    // The document is filled before the view is made, so the view starts on this player's level.
    // The returned reference keeps the view alive, as it is autoreleased and has no parent here.
    static engine::RefPtr<VipDetailView> open(int vipLevel, int vipExp) {
        PlayerSaver* player = saverOf<PlayerSaver>();
        player->setVipLevel(vipLevel);
        player->setVipExp(vipExp);
        return engine::createAutoreleased<VipDetailView>();
    }
    static bool arrows(const VipDetailView& view, bool left, bool right) {
        return view.getLeftArrow()->isVisible() == left && view.getRightArrow()->isVisible() == right;
    }
};

TEST_F(VipDetailTest, TheHeaderShowsTheWayToTheNextLevelAndTheTopLevelIsFull) {
    // The bar counts from 0 and not from the threshold of level 2: 450 of 600 is 75 percent, and
    // 150 are still needed.
    engine::RefPtr<VipDetailView> view = open(2, 450);  // level 3 at 600
    ASSERT_NE(view.get(), nullptr);
    VipDetailItem* page = view->getPage();
    EXPECT_FLOAT_EQ(page->getBar()->getPercentage(), 75);
    EXPECT_EQ(page->getProgressText()->getString(), "450/600");
    EXPECT_NE(page->getNeedExp()->getString().find("150"), std::string::npos);
    EXPECT_NE(page->getNeedExp()->getString().find("3"), std::string::npos);

    // Level 10 has no next level, so there is no target to divide by: the bar is full, the text is
    // the word for the maximum and the needed amount is hidden.
    view = open(10, 60000);
    ASSERT_NE(view.get(), nullptr);
    EXPECT_FLOAT_EQ(view->getPage()->getBar()->getPercentage(), 100);
    EXPECT_FALSE(view->getPage()->getNeedExp()->isVisible());
    EXPECT_EQ(view->getPage()->getProgressText()->getString(),
              StringManager::getInstance()->getString(TextDefine::MAX));
}

TEST_F(VipDetailTest, TheArrowsStopAtBothEndsAndAtAGapAndAMissingLevelShowsTheHighestRowBelow) {
    struct Case {
        const char* rows;
        int player;
        int page;  // the page shown first
        bool left, right;
    };
    // Null keeps the table that is already loaded. Those cases must stay first, since each later
    // one replaces the table.
    const char* full = nullptr;
    // An arrow shows only when the neighbouring level has a row. With level 3 left out, page 2 has
    // no right arrow and page 4 has none at all. A player of level 7 with rows up to 2 starts on
    // page 2.
    const Case cases[] = {
        {full, 0, 0, false, true},
        {full, 10, 10, true, false},
        {R"([{"level":0,"exp":0},{"level":1,"exp":100},{"level":2,"exp":300},{"level":4,"exp":900}])", 2, 2, true,
         false},
        {R"([{"level":0,"exp":0},{"level":1,"exp":100},{"level":2,"exp":300},{"level":4,"exp":900}])", 4, 4, false,
         false},
        {R"([{"level":0,"exp":0},{"level":1,"exp":100},{"level":2,"exp":300}])", 7, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        if (c.rows != nullptr) loadVipRows(c.rows);
        engine::RefPtr<VipDetailView> view = open(c.player, 0);
        ASSERT_NE(view.get(), nullptr);
        EXPECT_EQ(view->getPage()->getShownLevel(), c.page);
        EXPECT_TRUE(arrows(*view, c.left, c.right));
        EXPECT_NE(view->getPage()->getPrivilegeLabel(0)->getString(), "");
    }
}

TEST_F(VipDetailTest, PagingToLevelZeroHidesTheLeftArrowAndBackShowsTheGoToBuyButton) {
    engine::RefPtr<VipDetailView> view = open(1, 150);
    ASSERT_NE(view.get(), nullptr);
    view->onRight();
    EXPECT_EQ(view->getPage()->getShownLevel(), 2);
    // The button belongs to the page of the player's own level: it is hidden on page 2 and shows
    // again when the paging returns to page 1.
    EXPECT_FALSE(view->getPage()->getGoToBuyButton()->isVisible());
    view->onLeft();
    view->onLeft();
    EXPECT_EQ(view->getPage()->getShownLevel(), 0);
    EXPECT_FALSE(view->getLeftArrow()->isVisible());
    view->onLeft();  // nothing below level 0
    EXPECT_EQ(view->getPage()->getShownLevel(), 0);
    view->onRight();
    EXPECT_TRUE(view->getPage()->getGoToBuyButton()->isVisible());
}

TEST_F(VipDetailTest, TheOreRateIsShownInTenths) {
    // A stored 15 has to read as 1.5 in the privilege text.
    loadVipRows(R"([{"level":0,"exp":0,"ore_rate":15}])");
    const VipRankConfigItem* row = VipRankConfig::getConfig()->getItemByConfigId(0);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(VipDetailItem::privilegeText(4, *row, 0).find("1.5"), std::string::npos);
}

class HonourTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_NE(goHome(), nullptr);
    }
    // Writes level and experience as they are, without any promotion; addHonorExp is the call that
    // carries a surplus into the next level.
    static void setHonour(int level, int exp) {
        saverOf<PlayerSaver>()->setHonorLevel(level);
        saverOf<PlayerSaver>()->setHonorExp(exp);
    }
    static int rewardPopups() {
        int count = 0;
        // Only the overlays are searched, and each match adds 1 because the comparison yields a
        // bool.
        for (const auto& popup : PopupMgr::getInstance()->getOverlays())
            count += dynamic_cast<RewardPopup*>(popup.get()) != nullptr;
        return count;
    }
};

TEST_F(HonourTest, TheRankTableLightsTheMedalsUpToThePlayers) {
    setHonour(10, 0);  // medal 4
    engine::RefPtr<HonorDetailView> view = engine::createAutoreleased<HonorDetailView>();
    ASSERT_NE(view.get(), nullptr);
    engine::TableView* table = view->getTable();
    // One cell per medal the rank table names, none empty: every one shows its name and medal,
    // dimmed until reached.
    const int medals = view->numberOfCellsInTableView(table);
    // The last rank carries the highest medal, so its medal number is also the number of cells.
    // This takes the ranks as running from 1 to the row count.
    EXPECT_EQ(medals, PlayerMgr::getInstance()->getMetal(PlayerRankConfig::getConfig()->rows.size()));
    ASSERT_GT(medals, 4);
    for (int i = 0; i < medals; ++i) {
        auto* cell = dynamic_cast<HonorDetailItem*>(view->tableCellAtIndex(table, i));
        ASSERT_NE(cell, nullptr);
        // Cells count from 0 and medals from 1, so medal 4 lights the cells 0 to 3.
        EXPECT_EQ(cell->getMedal(), i + 1);
        EXPECT_EQ(cell->isLit(), i < 4) << i;
        EXPECT_TRUE(cell->getMedalSprite()->isVisible()) << i;
        // White means the sprite is drawn without a tint; any other colour is the dimmed state.
        EXPECT_EQ(cell->getMedalSprite()->getColor() == engine::Color3B(255, 255, 255), i < 4) << i;
        EXPECT_FALSE(StringManager::getInstance()->getHonorName(i + 1).empty()) << i;
    }
}

TEST_F(HonourTest, ALevelUpFillsPromotesAndShowsItsRewardOnce) {
    setHonour(2, 150);
    // The show starts from this snapshot of level 2 with 150, although the document already holds
    // level 4 when the view is created.
    UIDataCache::getInstance()->snapshotPlayer();
    setHonour(4, 10);
    PlayerMgr::getInstance()->setHonorRewardId(20004);
    engine::RefPtr<HonorShowView> view = engine::createAutoreleased<HonorShowView>();
    ASSERT_NE(view.get(), nullptr);
    EXPECT_EQ(view->getExpText()->getString(), "150/160");
    PopupMgr::getInstance()->addPopup(view.get(), false);
    // The test starts the animation itself after adding the popup; until then the text stays at
    // the old 150/160.
    view->startEnterAction();
    EXPECT_TRUE(view->isBusy());
    frames(240);
    EXPECT_FALSE(view->isBusy());
    EXPECT_EQ(view->getMedal()->getShownMedal(), 2);
    EXPECT_EQ(view->getExpText()->getString(), "10/280");
    EXPECT_EQ(rewardPopups(), 1);
    // Showing the reward uses up its id and leaves -1, which is why the second call to showReward
    // below adds no popup.
    EXPECT_EQ(PlayerMgr::getInstance()->getHonorRewardId(), -1);
    // The fill passes two promotions, 2 to 3 and 3 to 4, so the test asks for at least one sound
    // and no exact number.
    EXPECT_GE(effectsPlayed(SoundsConst::PLAYER_UPGRADE), 1);
    view->showReward();
    EXPECT_EQ(rewardPopups(), 1);
}

TEST_F(HonourTest, AtTheTopRankTheBarIsFullAndNothingDivides) {
    // The experience still changes from 40 to 90, so the show has a difference to handle while the
    // amount to divide by is 0.
    setHonour(30, 40);  // the top rank fills at 0
    UIDataCache::getInstance()->snapshotPlayer();
    setHonour(30, 90);
    engine::RefPtr<HonorShowView> view = engine::createAutoreleased<HonorShowView>();
    ASSERT_NE(view.get(), nullptr);
    EXPECT_FLOAT_EQ(view->getBar()->getPercentage(), 100);
    PopupMgr::getInstance()->addPopup(view.get(), false);
    view->startEnterAction();
    frames(240);
    EXPECT_FALSE(view->isBusy());
    EXPECT_FLOAT_EQ(view->getBar()->getPercentage(), 100);
    EXPECT_EQ(rewardPopups(), 0);
}

TEST_F(HonourTest, NoChangeMovesNothingAndATapWhileBusyIsIgnored) {
    setHonour(5, 100);
    // Snapshot and document are equal here, yet the show still counts as busy for a while, and
    // closing is refused during that time.
    UIDataCache::getInstance()->snapshotPlayer();
    engine::RefPtr<HonorShowView> view = engine::createAutoreleased<HonorShowView>();
    ASSERT_NE(view.get(), nullptr);
    PopupMgr::getInstance()->addPopup(view.get(), false);
    view->startEnterAction();
    frames(20);
    view->onClose();
    EXPECT_FALSE(view->isClosing());
    frames(240);
    EXPECT_FLOAT_EQ(view->getBar()->getPercentage(), PlayerMgr::getInstance()->getHonorPercent(5, 100));
    view->onClose();
    EXPECT_TRUE(view->isClosing());
}

TEST_F(HonourTest, TheCommandCentreRunsTheShowAndOnlyATapAfterItCloses) {
    clock.advance(1000);  // the clock restarts per test: clear of the sound guard of earlier plays
    PlayerMgr* honours = PlayerMgr::getInstance();
    const int full = honours->getFullExp(3);
    setHonour(3, full - 5);
    UIDataCache::getInstance()->snapshotPlayer();
    // Five points fill level 3 and the other five carry over, so the show has to end at 5 on level
    // 4.
    honours->addHonorExp(10);  // to level 4 with 5, the next medal
    ASSERT_EQ(saverOf<PlayerSaver>()->getHonorLevel(), 4);
    // If both levels had the same medal, the medal check after the show would prove nothing.
    ASSERT_NE(honours->getMetal(3), honours->getMetal(4));
    // Entering the main scene opens and starts the show by itself, unlike the tests above that
    // start it by hand.
    go(SceneManager::MAIN);
    auto* view = managedPopup<HonorShowView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isBusy());
    EXPECT_EQ(view->getExpText()->getString(), std::to_string(full - 5) + "/" + std::to_string(full));

    frames(40);
    tap(engine::Vec2(640, 60));  // armed, but the show has not run
    frames(2);
    EXPECT_FALSE(view->isClosing());
    frames(200);
    EXPECT_FALSE(view->isBusy());
    EXPECT_EQ(view->getMedal()->getShownMedal(), honours->getMetal(4));
    EXPECT_EQ(view->getExpText()->getString(), "5/" + std::to_string(honours->getFullExp(4)));
    // Exactly one promotion is crossed here, so the sound count can be exact.
    EXPECT_EQ(effectsPlayed(SoundsConst::PLAYER_UPGRADE), 1);
    EXPECT_EQ(rewardPopups(), 1);

    // The reward lies on top of the show and has to be gone before the next tap is meant for the
    // show.
    PopupMgr::getInstance()->removeTopPopup();  // the reward popup
    frames(30);
    ASSERT_EQ(rewardPopups(), 0);
    tap(engine::Vec2(640, 60));
    frames(2);
    EXPECT_TRUE(view->isClosing());
}

}  // namespace
}  // namespace home_test

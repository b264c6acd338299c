/*
 * Checks the ranking widgets one at a time, outside the ranking scene: rows, reward tiers, the two
 * panels, the season badge and the popups. The fixture enters the home scene with season 1, and a
 * test adds its widget to that scene's UI layer when the widget has to take frames, taps or new
 * lists. Data arrives either straight through loadData or as JSON handed to a service's response
 * handler, as if a server had answered. Both services are singletons, so tear-down empties them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/LabelEx.h"
#include "base/ResourceManager.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "engine/core/Layer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "managers/ChampionshipMgr.h"
#include "managers/RankMgr.h"
#include "managers/StringManager.h"
#include "net/ChampionshipService.h"
#include "net/RankService.h"
#include "screens/campaign/ChampionshipRankPanel.h"
#include "screens/campaign/ChampionshipRulePopup.h"
#include "screens/campaign/RankCommonItem.h"
#include "screens/campaign/RankMyItem.h"
#include "screens/campaign/RankPanel.h"
#include "screens/campaign/RankRewardButton.h"
#include "screens/campaign/RankRewardItem.h"
#include "screens/campaign/RankRewardPopup.h"
#include "screens/campaign/RewardTierCells.h"
#include "screens/home/HeadSprite.h"
#include "screens/home/MetalItem.h"
#include "tests/screens/campaign/CampaignTestKit.h"
#include "ui/PopupMgr.h"

namespace campaign_test {
namespace {

class RankingTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        go(SceneManager::HOME);
        missions()->setRankSeasonId(1);
        // The service is initialised after the season id is set; the badge tests rely on it
        // knowing season 1.
        RankService::getInstance()->init();
    }
    void TearDown() override {
        RankService::getInstance()->clear();
        // getGlobalList hands out a const list, while clearList changes it, hence the cast.
        ChampionshipService::clearList(const_cast<RankList&>(ChampionshipService::getInst()->getGlobalList()));
        CampaignTest::TearDown();
    }
    engine::Layer* ui() const { return scenes()->getCurrentScene()->getUILayer(); }
    // The numbers are place, ranking type and score, in that order: record(5, 2, 1257) is place 5
    // in ranking type 2 with a score of 1257.
    static RankItemData record(int rank, int type, int score, std::string name = "Ann", int icon = 3) {
        RankItemData data;
        data.rank = rank;
        data.rankType = type;
        data.score = score;
        data.name = std::move(name);
        data.icon = icon;
        return data;
    }
    // A picture can be a texture of its own or a frame of an atlas, and either one counts. The
    // null check keeps a path without a frame from matching a sprite that has none.
    static bool shows(engine::Sprite* sprite, const char* path) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(path);
        return sprite->getTexture() == engine::TextureCache::getInstance().getTextureForKey(path) ||
               (frame != nullptr && sprite->getSpriteFrame() == frame);
    }
    // Day ranks of survival: `count` players, then the player's own row.
    static void dayRanks(int count) {
        // Scores fall by one for each place: dayRanks(4) sends P1 with 999 down to P4 with 996.
        // The comma goes before each row but the first, so a count of 0 still gives a valid empty
        // list.
        std::string rows;
        for (int i = 1; i <= count; ++i)
            rows += (i > 1 ? "," : "") + std::string("{\"userid\":") + std::to_string(i) + ",\"name\":\"P" +
                    std::to_string(i) + "\",\"rank\":" + std::to_string(i) + ",\"score\":" + std::to_string(1000 - i) +
                    ",\"icon\":2}";
        // The own record is fixed at rank 7 with 993, whatever the count, so it can name a place
        // that the list does not reach.
        RankService::getInstance()->responseGetDayRank(
            0, R"({"erorcode":0,"survive":{"me":{"rank":7,"score":993},"rank":[)" + rows + "]}}");
    }
};

TEST_F(RankingTest, ARowShowsTheScoreInTheFormOfItsRanking) {
    RankCommonItem* row = RankCommonItem::create(engine::Size(968, 82));
    ASSERT_NE(row, nullptr);
    ui()->addChild(row);
    StringManager* strings = StringManager::getInstance();
    // The flags say which extra parts of the row are visible; extra is compared only when stage is
    // set.
    struct Case {
        RankItemData data;
        std::string score, extra;
        bool title, medal, stage, cup;
    };
    // Types 2 and 3 pack two numbers into one score, hundreds and remainder: 4203 reads as stage
    // 42 at 3%, and 1257 as 57% beside a medal.
    const std::string stage42 = StringManager::replace(strings->getMissionName(0), "42", "#", 1);
    const Case cases[] = {
        {record(5, 1, 123456), "123456", "", true, false, false, false},
        {record(5, 2, 1257), "57%", "", false, true, false, false},
        {record(5, 3, 4203), "3%", stage42, false, false, true, false},
        {record(5, 101, 880), "880", "", true, false, false, false},
        {record(5, 102, 77), "77", "", true, false, false, false},
        {record(5, 1001, 45), "45", "", false, false, false, true},
    };
    // One row serves all the cases, so each load also has to hide what the ranking before it
    // showed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.rankType);
        row->loadData(&c.data);
        EXPECT_EQ(row->getScoreLabel()->getString(), c.score);
        EXPECT_EQ(row->getScoreTitleLabel()->isVisible(), c.title);
        EXPECT_EQ(row->getMedal()->isVisible(), c.medal);
        EXPECT_EQ(row->getStageLabel()->isVisible(), c.stage);
        EXPECT_EQ(row->getCupIcon()->isVisible(), c.cup);
        if (c.stage) {
            EXPECT_EQ(row->getStageLabel()->getString(), c.extra);
        }
    }
    // The last case hides this label, but its text stays set.
    EXPECT_EQ(row->getScoreTitleLabel()->getString(), strings->getString(TextDefine::SCORE));
}

TEST_F(RankingTest, TheMedalOfAServerScoreIsKeptToTheHonourLevelsThereAre) {
    struct Case {
        int score, level;
    };
    // The package's rank table holds levels 1 to 30.
    for (const Case& c : {Case{1257, 12}, Case{3000, 30}, Case{999999, 30}, Case{50, 1}, Case{-700, 1}}) {
        SCOPED_TRACE(c.score);
        // The level is the score divided by 100, kept within 1 and 30: 1257 gives 12, 999999 would
        // give 9999 and is cut to 30, while 50 gives 0 and is raised to 1, as is -700.
        EXPECT_EQ(RankItem::honourLevelOfScore(c.score), c.level);
    }
    RankCommonItem* row = RankCommonItem::create(engine::Size(968, 82));
    const RankItemData huge = record(9, 2, 999999);
    row->loadData(&huge);  // no crash, the top medal
    EXPECT_TRUE(row->getMedal()->isVisible());
}

TEST_F(RankingTest, TopThreeShowTheirCupOthersTheirNumberAndNoRecordClearsTheRow) {
    RankCommonItem* row = RankCommonItem::create(engine::Size(968, 82));
    struct Case {
        int rank;
        const char* cup;
        std::string label;
        bool top;
    };
    // The order matters because the row is reused: rank 1 has to replace the cup of rank 2, and
    // rank 4 has to take the cup away again. Rank -1 stands for an unranked player and gets the
    // plain look.
    for (const Case& c : {Case{2, TexturesConst::RANK_CUP2, "2", true}, Case{1, TexturesConst::RANK_CUP1, "1", true},
                          Case{4, nullptr, "4", false}, Case{-1, nullptr, "", false}}) {
        SCOPED_TRACE(c.rank);
        const RankItemData data = record(c.rank, 1001, 10);
        row->loadData(&data);
        EXPECT_EQ(row->getRankCup()->isVisible(), c.top);
        EXPECT_EQ(row->getTopThreeBackground()->isVisible(), c.top);
        EXPECT_EQ(row->getPlainBackground()->isVisible(), !c.top);
        EXPECT_EQ(row->getRankLabel()->isVisible(), !c.top);
        if (c.cup != nullptr) {
            EXPECT_TRUE(shows(row->getRankCup(), c.cup));
        }
        if (!c.top && c.rank > 0) {
            EXPECT_EQ(row->getRankLabel()->getString(), c.label);
        }
    }
    // The row still holds the name and score of the last case, so empty labels prove that a null
    // record clears them.
    row->loadData(nullptr);
    EXPECT_EQ(row->getNameLabel()->getString(), "");
    EXPECT_EQ(row->getScoreLabel()->getString(), "");
    EXPECT_FALSE(row->getHeadSprite()->isVisible());
    EXPECT_TRUE(row->getPlainBackground()->isVisible());

    // The own row: an unranked player reads "N/A"; a long name is cut, so that it keeps clear of
    // the score column; an unknown avatar still shows.
    RankMyItem* own = RankMyItem::create(engine::Size(810, 90));
    const std::string longName(60, 'W');
    // One record carries all three edge cases: rank -1, a name of 60 letters and the unknown
    // avatar 555.
    const RankItemData me = record(-1, 1001, 3, longName, 555);
    own->loadData(&me);
    EXPECT_EQ(own->getRankLabel()->getString(), StringManager::getInstance()->getString(TextDefine::NA));
    // Ten letters are kept and three dots added.
    EXPECT_EQ(own->getNameLabel()->getString(), "WWWWWWWWWW...");
    EXPECT_TRUE(own->getHeadSprite()->isVisible());
    // An avatar number without a picture falls back to the first head icon.
    EXPECT_TRUE(shows(own->getHeadSprite()->getIcon(), TexturesConst::HEAD_ICON_01));
    // The y axis points up, so the whole rank label has to lie below the title.
    EXPECT_LT(own->getRankLabel()->getBoundingBox().getMaxY(), own->getTitleSprite()->getBoundingBox().getMinY());
}

TEST_F(RankingTest, RewardTiersCoverThePlacesAfterThePreviousTier) {
    // The first number of a tier is the last place it covers, and it starts one after the tier
    // before: 10 after 3 covers 4-10, and 50 after 10 covers 11-50. Only the first tier has a
    // reward, so the cell count is checked for one and for none.
    const std::vector<SeasonRewardData> tiers = {{1, {{100, 5}}}, {2, {}}, {3, {}}, {10, {}}, {50, {}}, {100, {}}};
    struct Case {
        int idx, from;
        std::string range;
        bool cup;
    };
    // The table has no data source; it is here only because cellAt takes one.
    auto table = engine::TableView::create(nullptr, engine::Size(580, 600));
    for (const Case& c : {Case{0, 1, "", true}, Case{2, 3, "", true}, Case{3, 4, "4-10", false},
                          Case{4, 11, "11-50", false}, Case{5, 51, "51-100", false}}) {
        SCOPED_TRACE(c.idx);
        EXPECT_EQ(RewardTierCells::rankFrom(tiers, c.idx), c.from);
        auto* cell = dynamic_cast<RankRewardItem*>(RewardTierCells::cellAt(table, tiers, c.idx));
        ASSERT_NE(cell, nullptr);
        // A tier for a single podium place shows a cup, the others their range as text.
        EXPECT_EQ(cell->getRankCup()->isVisible(), c.cup);
        EXPECT_EQ(cell->getRangeLabel()->isVisible(), !c.cup);
        if (!c.cup) {
            EXPECT_EQ(cell->getRangeLabel()->getString(), c.range);
        }
        EXPECT_EQ(cell->getBackgroundImage(), c.cup ? std::string(c.idx == 0 ? TexturesConst::RANK_REWARD_ITEM_BG_1
                                                                             : TexturesConst::RANK_REWARD_ITEM_BG_3)
                                                    : std::string(TexturesConst::RANK_REWARD_ITEM_BG));
        EXPECT_EQ(cell->getRewardCells().size(), tiers[static_cast<size_t>(c.idx)].items.size());
    }
    // A first tier past the podium covers its own place alone.
    EXPECT_EQ(RewardTierCells::rankFrom({{5, {}}}, 0), 5);
    // The six tiers have indices 0 to 5, so 6 is the first index past the end and gives no cell.
    EXPECT_EQ(RewardTierCells::cellAt(table, tiers, 6), nullptr);
}

TEST_F(RankingTest, TheRulesPopupListsTheSeasonsTiers) {
    auto* popup = engine::createAutoreleased<ChampionshipRulePopup>();
    ASSERT_NE(popup, nullptr);
    // The expected tiers are looked up with the season id the service reports, so the test holds
    // for whichever season that is.
    const auto expected = ChampionshipMgr::getInst()->getSeasonRewards(ChampionshipService::getInst()->getSeasonId());
    EXPECT_EQ(popup->getTiers().size(), expected.size());
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getRewardTable()), static_cast<int>(expected.size()));
    // Each bullet follows the rule above it.
    for (int i = 1; i < ChampionshipRulePopup::RULE_COUNT; ++i)
        EXPECT_LT(popup->getBullet(i)->getPositionY(), popup->getBullet(i - 1)->getPositionY());
}

TEST_F(RankingTest, TheRankingPageShowsAtLeastTenRowsAndRemembersItsTabs) {
    RankPanel* panel = RankPanel::create(engine::Size(1150, 600));
    ASSERT_NE(panel, nullptr);
    ui()->addChild(panel);
    int callbacks = 0;
    panel->setTabCallback([&](engine::Ref*) { ++callbacks; });
    // The stored combat tab has to be set before loadData, which opens category 1 on it: index 0
    // gives type 101, index 1 gives 102.
    UIDataCache::getInstance()->setRankCombatTabIdx(0);
    panel->loadData(1);
    EXPECT_EQ(panel->getTabs()->getTabCount(), 2);
    EXPECT_EQ(panel->getCurrentType(), 101);
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), 10);  // no list yet
    // The callback runs once for this load and once for each of the two lists below, which makes
    // 3.
    EXPECT_EQ(callbacks, 1);
    dayRanks(4);  // UI_dayrankLoaded reloads
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), 10);
    // The own row comes from the "me" record, so it reads 7 although the list has only four
    // players.
    EXPECT_EQ(panel->getOwnRow()->getRankLabel()->getString(), "7");
    dayRanks(37);
    // Ten is a lower bound for the rows, not a limit.
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), 37);
    EXPECT_EQ(callbacks, 3);
    panel->loadData(1);  // the shown category: nothing rebuilt
    EXPECT_EQ(callbacks, 3);
    // This choice has to survive the switch to category 0 and back, which rebuilds the tabs.
    panel->getTabs()->selected(1, false);
    EXPECT_EQ(panel->getCurrentType(), 102);
    panel->loadData(0);
    EXPECT_EQ(panel->getTabs()->getTabCount(), 3);
    panel->loadData(1);
    EXPECT_EQ(panel->getTabs()->getSelectedIndex(), 1);  // the boss-rush tab again
    // A category that does not exist leaves no tabs, and the type falls back to 1.
    panel->loadData(5);
    EXPECT_EQ(panel->getTabs()->getTabCount(), 0);
    EXPECT_EQ(panel->getCurrentType(), 1);
}

TEST_F(RankingTest, TheSeasonBadgeCountsDownAndOpensTheTiersOnlyFromItsFace) {
    auto* button = engine::createAutoreleased<RankRewardButton>();
    ASSERT_NE(button, nullptr);
    ui()->addChild(button);
    button->setPosition(600, 300);
    button->loadData(1);
    frames(1);
    // No season known: 00:00:00 and one refresh.
    EXPECT_EQ(button->getCountdownLabel()->getString(), "00:00:00");
    EXPECT_TRUE(button->isRefreshRequested());
    // Both points are given in the badge's own coordinates and turned into world positions for
    // tap: (71, 75) lies on the face, (5, 5) beside it.
    const engine::Vec2 face = button->convertToWorldSpace(engine::Vec2(10 + 61, 35 + 40));
    const engine::Vec2 outside = button->convertToWorldSpace(engine::Vec2(5, 5));
    // The queue has to start empty, or the checks after the taps would say nothing about the
    // badge.
    ASSERT_TRUE(PopupMgr::getInstance()->getQueue().empty());
    tap(outside);
    EXPECT_TRUE(PopupMgr::getInstance()->getQueue().empty());
    tap(face);
    ASSERT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u);
    auto* tiers = dynamic_cast<RankRewardPopup*>(PopupMgr::getInstance()->getQueue().front().get());
    ASSERT_NE(tiers, nullptr);
    EXPECT_EQ(tiers->getRankingType(), 1);
    // The popup leaves both the scene and the queue, so that only a new one could fail the last
    // check.
    tiers->removeFromParent();
    PopupMgr::getInstance()->clear();
    // The same point is tapped again, so only the visibility differs from the tap that opened the
    // popup.
    button->setVisible(false);
    tap(face);
    EXPECT_TRUE(PopupMgr::getInstance()->getQueue().empty());
}

TEST_F(RankingTest, TheSeasonRankingShowsCopiesThatOutliveTheServicesList) {
    ChampionshipService* service = ChampionshipService::getInst();
    ChampionshipRankPanel* panel = ChampionshipRankPanel::create(engine::Size(810, 600));
    ASSERT_NE(panel, nullptr);
    ui()->addChild(panel);
    // Unlike RankPanel with its ten rows, this panel shows none until a list has arrived.
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), 0);
    // The panel is on stage and takes the list over without being called. Its third player has no
    // icon and still gets a row.
    service->loadRankResponse(
        0, R"({"me":{"score":40,"rank":2},"rank":[{"userid":9,"name":"Zed","score":90,"rank":1,"icon":4},
               {"userid":8,"name":"Amy","score":40,"rank":2,"icon":5},{"userid":7,"name":"Bo","score":1,"rank":3}]})");
    ASSERT_EQ(panel->getRows().size(), 3u);
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), 3);  // no empty plates
    EXPECT_EQ(panel->getOwnRow()->getRankLabel()->getString(), "2");
    // The service replaces its rows: the panel still holds what it shows.
    ChampionshipService::clearList(const_cast<RankList&>(service->getGlobalList()));
    EXPECT_EQ(panel->getRows()[0].name, "Zed");
    // Reloading builds the cells again after the service's list is gone, so they can only be
    // filled from the panel's own rows.
    panel->getTable()->reloadData();
    auto* first = dynamic_cast<RankCommonItem*>(panel->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), "Zed");
    // Off screen a new list changes nothing.
    panel->removeFromParent();
    // An empty list would bring the rows down to 0 if the panel still took it.
    service->loadRankResponse(0, R"({"rank":[]})");
    EXPECT_EQ(panel->getRows().size(), 3u);
}

}  // namespace
}  // namespace campaign_test

namespace campaign_test {
namespace {

TEST_F(RankingTest, TheTierListNeverMovesPastItsFirstOrLastTier) {
    RankRewardPopup* popup = RankRewardPopup::create(1);
    ASSERT_NE(popup, nullptr);
    ui()->addChild(popup);
    engine::TableView* table = popup->getTable();
    // With content no taller than the view there would be nothing to scroll, and the limits below
    // would not be tested.
    ASSERT_GT(table->getContentSize().height, table->getViewSize().height);
    // The offset places the lower edge of the content, so the first tier shows at a negative
    // value: a view of 400 and a content of 1000 give -600, while 0 shows the last tier. Valid
    // offsets lie between the two.
    const float top = table->getViewSize().height - table->getContentSize().height;
    table->setContentOffset(engine::Vec2(0, top - 300));  // dragged above the first tier
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top);
    table->setContentOffset(engine::Vec2(0, 200));  // below the last
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
}

}  // namespace
}  // namespace campaign_test

namespace campaign_test {
namespace {

TEST_F(RankingTest, TheBadgeHidesWhenANewSeasonDropsItsRanking) {
    auto* button = engine::createAutoreleased<RankRewardButton>();
    ASSERT_NE(button, nullptr);
    ui()->addChild(button);
    button->loadData(101);  // survival, active in season 1
    frames(1);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getSeasonId(), 1);
    // The service now knows another season, in which no ranking is active.
    missions()->setRankSeasonId(0);
    // The service takes up the changed season id here.
    RankService::getInstance()->init();
    // loadData is not called again: the badge has to notice the new season by itself within a
    // frame.
    frames(1);
    EXPECT_FALSE(button->isVisible());
}

}  // namespace
}  // namespace campaign_test

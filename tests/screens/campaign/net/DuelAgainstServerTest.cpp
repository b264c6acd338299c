// A championship duel against the loopback server as a player meets it: the season fetched, an
// opponent matched, the duel fought and closed on its result page, its cups committed and the
// season ranking loaded into the championship's ranking panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "base/LabelEx.h"
#include "base/util/EventDef.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/MissionPk.h"
#include "document/AccountSaver.h"
#include "document/ChampionshipSaver.h"
#include "managers/ManagerDocs.h"
#include "net/ChampionshipService.h"
#include "net/RequestUtil.h"
#include "screens/campaign/ChampionshipRankPanel.h"
#include "screens/campaign/ChampionshipResultPage.h"
#include "screens/campaign/RankMyItem.h"
#include "tests/net/loopback/ServiceTestKit.h"
#include "tests/screens/campaign/CampaignTestKit.h"

namespace campaign_test {
namespace {

const std::string kCommitPath = service_kit::kService + "zombie/seasonscore.php";

// Plays the duel with real requests to the loopback server. Requests are answered while playUntil
// runs, so a test starts a request, waits there for its effect and then checks the savers, the
// recorded posts and the panels.
class DuelAgainstServerTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The server is emptied first, so the posts read at the end belong to this test.
        loopback::server().reset();
        // The user id is set before the service starts. The ranking is later expected to have this
        // id, 502, in its first row.
        saverOf<AccountSaver>()->setServerUserId(502);
        ChampionshipService::getInst()->init();
        ChampionshipService::getInst()->loadRankRequestReset();
        saverOf<ChampionshipSaver>()->setCup(10);  // cups to commit, whatever the duel's change
        go(SceneManager::HOME);
    }
    void TearDown() override {
        // The battles and the ranking live in singletons, so they are cleared here or the next
        // test would start with them.
        BattleModelMgr::getInstance()->clear();
        ChampionshipService::clearList(const_cast<RankList&>(ChampionshipService::getInst()->getGlobalList()));
        CampaignTest::TearDown();
    }
    // Frames and the request layer's per-frame work until the condition holds.
    bool playUntil(const std::function<bool()>& done) {
        // The limit is 20 seconds of real time on a clock that cannot be set back, so a missing
        // answer ends in false and not in an endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before a frame is run, so one that already holds returns true at
        // once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Responses are handled on this thread, between frames, so their events and page
            // changes do not run alongside the checks.
            RequestUtil::getInstance()->handleResponsesInGLThread();
            frames(1, 0.05f);
            // The short sleep gives the server and the request threads time to work. Each round
            // moves the game on by 0.05 seconds, so animations run faster than real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Records the named events as strings that start with the event's name; a ranking load that
    // brought data ends in ":data".
    service_kit::DataEvents events{
        {EventDef::CHAMPIONSHIP_Match, EventDef::CHAMPIONSHIP_CommitCup, EventDef::CHAMPIONSHIP_RankLoad}};
};

TEST_F(DuelAgainstServerTest, ADuelIsMatchedFoughtCommittedAndRanked) {
    ChampionshipService* service = ChampionshipService::getInst();
    service->requestSeasonInfo();
    ASSERT_TRUE(playUntil([&] { return service->isRankLoadFinished(); }));
    EXPECT_EQ(service->getSeasonId(), 1);

    service->matchReplay();
    // The empty check protects back(), and rfind with position 0 asks whether the newest entry
    // starts with the match event's name, whatever follows it.
    ASSERT_TRUE(playUntil(
        [&] { return !events.seen.empty() && events.seen.back().rfind(EventDef::CHAMPIONSHIP_Match, 0) == 0; }));

    BattleModelMgr* battles = BattleModelMgr::getInstance();
    ASSERT_TRUE(battles->init(StageMode::CHAMPIONSHIP, 1, 5));
    battles->getBattle(1)->setFinished(true);
    battles->getBattle(0)->setFinished(true);
    battles->getBattle(0)->proccessResult();
    const auto* duel = dynamic_cast<const MissionPk*>(battles->getBattle(0)->getMission());
    ASSERT_NE(duel, nullptr);
    // Taken before the page exists, because the commit moves the pending change into the saved
    // cups. With 10 saved cups and a pending change of 3 this is 13, and afterwards the saver
    // holds 13 and the pending change is 0.
    const int cupsAfter = saverOf<ChampionshipSaver>()->getCup() + service->getPendingCupChange();

    auto* page = ChampionshipResultPage::create();
    ASSERT_NE(page, nullptr);
    scenes()->getCurrentScene()->getUILayer()->addChild(page, 20);
    // The season request has loaded a ranking already. Without this clear its event could satisfy
    // the wait below before the ranking that follows the commit arrives.
    events.seen.clear();
    ASSERT_TRUE(playUntil([&] {
        return page->isAnswered() && std::count(events.seen.begin(), events.seen.end(),
                                                std::string(EventDef::CHAMPIONSHIP_RankLoad) + ":data") > 0;
    })) << page->isAnswered()
        << " " << events.seen.size();
    EXPECT_EQ(page->getCommitCode(), ChampionshipResultPage::CODE_COMMITTED);
    const auto commits = service_kit::posts(kCommitPath);
    ASSERT_FALSE(commits.empty());
    // The server is sent the new total of cups, not the change made by this duel.
    EXPECT_EQ(service_kit::value(commits.back(), "score"), std::to_string(cupsAfter));
    EXPECT_EQ(saverOf<ChampionshipSaver>()->getCup(), cupsAfter);
    EXPECT_EQ(service->getPendingCupChange(), 0);

    // The ranking the server answered, with the player's own row.
    auto* ranking = ChampionshipRankPanel::create(engine::Size(810, 500));
    ASSERT_NE(ranking, nullptr);
    // The rows are there without another wait, because the panel is created after the ranking has
    // been loaded.
    ASSERT_FALSE(ranking->getRows().empty());
    EXPECT_EQ(ranking->getRows().front().userId, 502);
    EXPECT_EQ(ranking->getOwnRow()->getRankLabel()->getString(), "1");

    // The taps that finish the page lead back to the championship.
    ASSERT_TRUE(playUntil([&] { return page->isShowFinished(); }));
    // The first tap is made once the result has been shown in full and the second once the page
    // can be continued. A tap sent before its wait could be lost, and the page would stay open.
    tap(engine::Vec2(640, 100));
    ASSERT_TRUE(playUntil([&] { return page->isContinueArmed(); }));
    tap(engine::Vec2(640, 100));
    // The scene change needs frames to take effect before the current type is read.
    frames(2);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::CHAMPIONSHIP);
}

}  // namespace
}  // namespace campaign_test

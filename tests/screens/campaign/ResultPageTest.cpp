/*
 * Follows the championship result page from the end of a duel, through its timed show, to the way
 * it is left. A test ends a duel with fight or winDuel, opens the page, and hands the service the
 * answer to the cup commit either before or after stepping the show with frames. The page needs
 * both a finished show and an answer: an accepted commit lets taps lead on to the rewards and the
 * championship, while a failed one brings up a message box. Battles, popups and the commit code
 * live in singletons, which have to be reset between runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/LabelEx.h"
#include "base/SoundsConst.h"
#include "base/util/EventDef.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/MissionPk.h"
#include "document/ChampionshipSaver.h"
#include "managers/ManagerDocs.h"
#include "net/ChampionshipService.h"
#include "screens/campaign/ChampionshipResultPage.h"
#include "tests/screens/campaign/CampaignTestKit.h"
#include "ui/CommonItem.h"
#include "ui/ConnectionPopup.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"

namespace campaign_test {
namespace {

class ResultPageTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        go(SceneManager::HOME);
        // The service remembers the last commit code, so a refusal from an earlier test could
        // otherwise reach this one.
        ChampionshipService::getInst()->resetCommitCupErrorCode();
    }
    void TearDown() override {
        BattleModelMgr::getInstance()->clear();
        CampaignTest::TearDown();
    }
    // A duel of the package's configuration, ended; the opponent finished or still fighting.
    void fight(bool opponentFinished = true) {
        BattleModelMgr* battles = BattleModelMgr::getInstance();
        // Battle 0 is the local player and battle 1 the opponent. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_TRUE(battles->init(StageMode::CHAMPIONSHIP, 1, 5));
        // The opponent's state has to be in place before battle 0 works out its result.
        battles->getBattle(1)->setFinished(opponentFinished);
        battles->getBattle(0)->setFinished(true);
        battles->getBattle(0)->proccessResult();
    }
    // A duel held out as long as the finished opponent: won.
    void winDuel() {
        BattleModelMgr* battles = BattleModelMgr::getInstance();
        ASSERT_TRUE(battles->init(StageMode::CHAMPIONSHIP, 1, 5));
        // Battle 0 is not marked as finished here: once the opponent is done and it is still
        // running, it already counts as won.
        battles->getBattle(1)->setFinished(true);
        ASSERT_TRUE(battles->getBattle(0)->isWin());
        battles->getBattle(0)->proccessResult();
    }
    // Needs a duel in BattleModelMgr, because the page shows the result of its battles. Returns
    // null if the page cannot be created.
    ChampionshipResultPage* open() {
        auto* page = ChampionshipResultPage::create();
        if (page != nullptr) scenes()->getCurrentScene()->getUILayer()->addChild(page, 20);
        return page;
    }
    // Steps the page through its show (steps 0 to 4).
    void show(ChampionshipResultPage* page) {
        // At most 200 steps of 0.05 s, 10 s of game time, so a show that gets stuck fails the test
        // instead of hanging it.
        for (int i = 0; i < 200 && !page->isShowFinished(); ++i) frames(1, 0.05f);
        ASSERT_TRUE(page->isShowFinished());
        // Another half second lets the popup that follows the show come up.
        frames(10, 0.05f);
    }
    template <class T>
    static T* topPopup() {
        // Null means either an empty queue or a popup of another type in front.
        const auto& queue = PopupMgr::getInstance()->getQueue();
        return queue.empty() ? nullptr : dynamic_cast<T*>(queue.front().get());
    }
    // The code is that of the request itself; the server's verdict is the errorcode inside the
    // body. A request can thus succeed with 0 and still bring a refusal.
    static void commitReply(const std::string& body, int code = 0) {
        ChampionshipService::getInst()->responseCommitCups(code, body);
    }
    void tapPage() { tap(engine::Vec2(640, 100)); }
};

TEST_F(ResultPageTest, TheCommitAnswerDecidesHowThePageEnds) {
    struct Case {
        const char* what;
        std::function<void()> answer;
        bool answered;
        int code;
    };
    // A refusal keeps its own code, 1. An answer without data and a failed request both become
    // 999, so the 7 of the request is not passed on. The general network error event is not taken
    // as an answer to the commit, and the page goes on waiting.
    const Case cases[] = {
        {"accepted", [] { commitReply(R"({"errorcode":0,"score":7})"); }, true, 0},
        {"refused", [] { commitReply(R"({"errorcode":1,"score":7})"); }, true, 1},
        {"an answer without data", [] { GameDataMgr::updateEvent(EventDef::CHAMPIONSHIP_CommitCup, nullptr); }, true,
         999},
        {"its own request failed", [] { commitReply("", 7); }, true, 999},
        {"another request's network error",
         [] { engine::EventDispatcher::getInstance().dispatchCustom(EventDef::Netowrk_Error); }, false, 0},
        {"nothing", [] {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The detour over MAIN gives each case a newly entered HOME, also after a case that ended
        // while still in HOME.
        go(SceneManager::MAIN);
        go(SceneManager::HOME);
        fight();
        ChampionshipResultPage* page = open();
        ASSERT_NE(page, nullptr);
        // The answer comes after the page is open and before its show has run, so the page has to
        // keep it until the show ends.
        c.answer();
        EXPECT_EQ(page->isAnswered(), c.answered);
        if (c.answered) {
            EXPECT_EQ(page->getCommitCode(), c.code);
        }
        show(page);
        if (!c.answered) {
            // Still waiting: the waiting popup, and taps on the page change nothing.
            EXPECT_NE(topPopup<ConnectionPopup>(), nullptr);
            EXPECT_EQ(page->getLastStep(), 4);
        } else if (c.code == 0) {
            EXPECT_TRUE(PopupMgr::getInstance()->getQueue().empty());
            tapPage();  // the cups and rewards
            // The second tap counts only once continuing is armed; the wait is limited to 5 s.
            for (int i = 0; i < 100 && !page->isContinueArmed(); ++i) frames(1, 0.05f);
            EXPECT_TRUE(page->isContinueArmed());
            tapPage();
            frames(2);
            EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::CHAMPIONSHIP);
        } else {
            // A message box offers to leave; its OK returns to the championship.
            GameMessageBox* box = topPopup<GameMessageBox>();
            ASSERT_NE(box, nullptr);
            // Step 5 belongs to the accepted path, where a tap starts it.
            EXPECT_NE(page->getLastStep(), 5);
            frames(20);
            box->onOK();
            frames(2);
            EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::CHAMPIONSHIP);
        }
        // A popup left in the queue would be the one topPopup finds in the next case.
        PopupMgr::getInstance()->clear();
        BattleModelMgr::getInstance()->clear();
    }
}

TEST_F(ResultPageTest, WithoutAnAnswerThePageGivesUpAsANetworkErrorAndOffersToLeave) {
    fight();
    ChampionshipResultPage* page = open();
    show(page);
    ASSERT_NE(topPopup<ConnectionPopup>(), nullptr);
    EXPECT_FALSE(page->isAnswered());
    // Enough frames of 0.1 s to pass the timeout: 30 s would give 305. The five extra make up for
    // the fraction lost in the cast.
    frames(static_cast<int>(ChampionshipResultPage::COMMIT_TIMEOUT / 0.1f) + 5, 0.1f);
    EXPECT_TRUE(page->isAnswered());
    EXPECT_EQ(page->getCommitCode(), ChampionshipResultPage::CODE_NETWORK_ERROR);
    frames(10);
    GameMessageBox* box = topPopup<GameMessageBox>();
    ASSERT_NE(box, nullptr);
    // A late answer no longer changes the page.
    commitReply(R"({"errorcode":0,"score":7})");
    EXPECT_EQ(page->getCommitCode(), ChampionshipResultPage::CODE_NETWORK_ERROR);
    box->onOK();
    frames(2);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::CHAMPIONSHIP);
}

TEST_F(ResultPageTest, AnAnswerAfterTheShowClosesTheWaitingPopupAndTheTapsFinishThePage) {
    fight();
    ChampionshipResultPage* page = open();
    show(page);
    ConnectionPopup* waiting = topPopup<ConnectionPopup>();
    ASSERT_NE(waiting, nullptr);
    // Closing takes the popup out of the scene; this reference keeps it alive for the checks after
    // that.
    engine::RefPtr<ConnectionPopup> keep(waiting);
    commitReply(R"({"errorcode":0,"score":7})");
    frames(30);
    EXPECT_TRUE(waiting->isClosing() || waiting->getParent() == nullptr);
    EXPECT_EQ(page->getCommitCode(), 0);
    EXPECT_EQ(topPopup<GameMessageBox>(), nullptr);
    tapPage();
    EXPECT_EQ(page->getLastStep(), 5);
    tapPage();  // a second tap before step 8 does nothing
    frames(2);
    // Still in HOME: the second tap came before continuing was armed, so it did not leave the
    // page.
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
}

TEST_F(ResultPageTest, AnAnswerBeforeTheWaitingPopupCanCloseStillClosesItOnceItCan) {
    fight();
    ChampionshipResultPage* page = open();
    // The loop stands in for show(), whose ten extra frames would carry the popup past the moment
    // under test. The smaller step finds the end of the show more closely, still within 10 s.
    for (int i = 0; i < 400 && !page->isShowFinished(); ++i) frames(1, 0.025f);
    ASSERT_TRUE(page->isShowFinished());
    ConnectionPopup* waiting = topPopup<ConnectionPopup>();
    ASSERT_NE(waiting, nullptr);
    engine::RefPtr<ConnectionPopup> keep(waiting);
    // The back key is off while the popup waits, and has to work again once it is gone.
    EXPECT_FALSE(scenes()->isKeybackEanbled());
    frames(3);
    commitReply(R"({"errorcode":0,"score":7})");
    frames(9);  // past the popup's minimum time, before its close is armed
    // If the popup were armed by now, the answer would not have come too early and the test would
    // prove nothing.
    ASSERT_FALSE(waiting->isArmed());
    frames(30);
    EXPECT_EQ(waiting->getParent(), nullptr);
    EXPECT_TRUE(PopupMgr::getInstance()->getQueue().empty());
    EXPECT_TRUE(scenes()->isKeybackEanbled());
    tapPage();
    EXPECT_EQ(page->getLastStep(), 5) << "the page takes the player's tap";
}

TEST_F(ResultPageTest, AStaleRefusalDoesNotShowWhenThereIsNothingToCommit) {
    // Leaves a refusal in the service before the page exists.
    commitReply(R"({"errorcode":1,"score":0})");
    ASSERT_TRUE(ChampionshipService::getInst()->getCommitCupErrorCode());
    fight();
    ChampionshipResultPage* page = open();
    // Cleared after fight() and open(), so that neither can put a cup change back before the
    // request.
    saverOf<ChampionshipSaver>()->setCup(0);
    saverOf<ChampionshipSaver>()->setPendingCupChange(0);
    // With nothing to commit, the request answers at once with 0 and not with the remembered 1.
    ChampionshipService::getInst()->requestCommitCups();
    EXPECT_TRUE(page->isAnswered());
    EXPECT_EQ(page->getCommitCode(), 0);
}

TEST_F(ResultPageTest, ThePageShowsBothSidesAndTheSignedCupChange) {
    fight(false);
    ChampionshipResultPage* page = open();
    BattleModel* local = BattleModelMgr::getInstance()->getBattle(0);
    const auto* duel = dynamic_cast<const MissionPk*>(local->getMission());
    ASSERT_NE(duel, nullptr);
    const int offset = duel->getCupOffset();
    // to_string writes a minus but no plus, so the plus is added by hand: 12 reads "+12", 0 reads
    // "+0" and -8 stays "-8".
    EXPECT_EQ(page->getCupLabel()->getString(), offset >= 0 ? "+" + std::to_string(offset) : std::to_string(offset));
    // The opponent is still fighting, so there is no time to show yet.
    EXPECT_EQ(page->getTimeLabel(1)->getString(), "??:??");
    EXPECT_EQ(page->getNameLabel(0)->getString(), GameDataMgr::getInst(0)->getPlayerName());
    EXPECT_EQ(page->getNameLabel(1)->getString(), BattleModelMgr::getInstance()->getBattle(1)->getReplay()->getName());
    EXPECT_EQ(page->isWon(), local->isWin());
    // Taps during the show do nothing.
    frames(5, 0.05f);
    tapPage();
    // Only a quarter of a second has passed, so the show is still running and the tap must not
    // start step 5.
    EXPECT_LT(page->getLastStep(), 5);
    frames(2);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
}

TEST_F(ResultPageTest, AWonDuelShowsTheRewardsItCreditedWithTheirSound) {
    winDuel();
    auto* duel = dynamic_cast<MissionPk*>(BattleModelMgr::getInstance()->getBattle(0)->getMission());
    ASSERT_NE(duel, nullptr);
    const ItemAmounts rewards = duel->getPreviewRewardItems();
    ASSERT_FALSE(rewards.empty()) << "the package's duel has a reward";
    // The items credited when the result was processed have to equal those the duel announced.
    EXPECT_EQ(duel->getRewardItems(), rewards);
    ChampionshipResultPage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isWon());
    ASSERT_EQ(page->getRewardItems().size(), rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i)
        EXPECT_EQ(page->getRewardItems()[i]->getItemId(), rewards[i].first) << i;
    // Answered before the show, so no waiting popup stands in the way of the tap.
    commitReply(R"({"errorcode":0,"score":7})");
    show(page);
    tapPage();  // the cups and rewards
    for (int i = 0; i < 100 && !page->isContinueArmed(); ++i) frames(1, 0.05f);
    ASSERT_TRUE(page->isContinueArmed());
    // The sound plays once for each reward, so a missing or doubled one changes the count.
    EXPECT_EQ(effectsPlayed(SoundsConst::ITEM_SHOW), static_cast<int>(rewards.size()));
    for (const auto& cell : page->getRewardItems()) EXPECT_TRUE(cell->isVisible());
}

}  // namespace
}  // namespace campaign_test

/*
 * Runs the game's loading chain from init to its finished state: config registry, server time,
 * configuration, document, registration where it is needed, then ranking. Most tests install a
 * chain that records each step and keeps its callback, so the test decides when a step is answered
 * and can look at the state in between. The offline test installs no such chain and waits for real
 * network failures instead. The last test calls the repair step directly on the saved mine and
 * player data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/GameController.h"
#include "app/LoadingChainServices.h"
#include "base/util/ServerClock.h"
#include "config/StageInfoConfig.h"
#include "document/AccountSaver.h"
#include "document/GameConstants.h"
#include "document/MineItemSaver.h"
#include "document/MineSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "net/CommonServerService.h"
#include "net/ServerSettings.h"
#include "tests/scenes/SceneTestKit.h"

namespace {

// Records the online steps and keeps their callbacks for the test to answer.
class RecordingChain : public LoadingChainServices {
public:
    void initConfig() override { steps.push_back("config registry"); }
    void requestServerTime(std::function<void()> callback) override {
        steps.push_back("server time");
        serverTime = std::move(callback);
    }
    void updateConfig(std::function<void()> callback) override {
        steps.push_back("configuration");
        config = std::move(callback);
    }
    // The bool tells the game whether registration succeeded; the tests pass it by hand.
    void loadPlayer(std::function<void(bool)> callback) override {
        steps.push_back("registration");
        registered = std::move(callback);
    }
    void initRanking() override { steps.push_back("ranking"); }

    std::vector<std::string> steps;
    std::function<void()> serverTime;
    std::function<void()> config;
    std::function<void(bool)> registered;
};

class LoadingChainTest : public scenes_test::SceneTest {
protected:
    void TearDown() override {
        // The recording chain is a member of the fixture, so the global pointer is cleared before
        // the object goes away.
        LoadingChainServices::install(nullptr);
        SceneTest::TearDown();
    }
    static GameController* chain() { return GameController::getInstance(); }
    template <class T>
    static T* saver(const char* name) {
        // Gives null when the saver found under the name is of another type, so the type and the
        // name passed in must belong together.
        return dynamic_cast<T*>(GameDataMgr::getInst(0)->getSaver(name));
    }
    RecordingChain recording;
};

TEST_F(LoadingChainTest, EachStepStartsTheNextAndRegistrationEndsIt) {
    LoadingChainServices::install(&recording);
    chain()->init();
    EXPECT_FALSE(chain()->isLoadFinished());
    EXPECT_EQ(recording.steps, (std::vector<std::string>{"config registry", "server time"}));
    // Running the stored callback plays the part of the server's answer. It is filled in only once
    // its step has been requested; calling an empty std::function would throw.
    recording.serverTime();
    EXPECT_EQ(recording.steps.back(), "configuration");
    recording.config();  // the fixture's configuration is loaded
    EXPECT_EQ(recording.steps.back(), "registration") << "a new document has no server user id";
    EXPECT_FALSE(chain()->isLoadFinished());
    // The document step has run by now, inside the configuration callback, and has left auto
    // attack off.
    EXPECT_FALSE(saver<PlayerSaver>(PlayerSaver::NAME)->getAutoAtk());
    recording.registered(false);
    EXPECT_TRUE(chain()->isLoadFinished()) << "a failed registration still finishes the chain";
    EXPECT_EQ(recording.steps.back(), "ranking");
}

TEST_F(LoadingChainTest, AStoredUserIdFinishesInsideTheDocumentStep) {
    LoadingChainServices::install(&recording);
    chain()->init();
    // The id has to be in place before the document step looks at it. With 42 stored, the chain
    // goes straight to ranking within the call below and no registration callback is needed.
    saver<AccountSaver>(AccountSaver::NAME)->setServerUserId(42);
    chain()->onDocumentLoaded();
    EXPECT_TRUE(chain()->isLoadFinished());
    EXPECT_EQ(recording.steps.back(), "ranking");
    for (const std::string& step : recording.steps) EXPECT_NE(step, "registration");
}

// At start the server time is answered before the document loads: a month card bought before
// any sync, waiting undated in the saved document, is dated as soon as the document is loaded.
TEST_F(LoadingChainTest, AnUndatedMonthCardIsClaimableOnceTheDocumentLoadsAfterTheSync) {
    // The card is written to the saved document first, because the copy in memory is replaced by a
    // new document below.
    saver<ShopSaver>(ShopSaver::NAME)->setMonthCardsUndated(1);
    ASSERT_TRUE(GameDocument::getInstance()->save());
    // Nothing of the saved document is in memory while the server time is answered.
    GameDocument::getInstance()->loadNewDoc();
    CommonServerService* service = CommonServerService::getInstance();
    // The real service becomes the clock's source, so its answer corrects the time that the card
    // is later dated with.
    ServerClock::setSource(service);
    LoadingChainServices::install(&recording);
    chain()->init();
    // The chain's own callback is handed to the real service. One answer therefore both sets the
    // server time and moves the chain on to the configuration step.
    service->startServerTimeRequest(recording.serverTime, false);
    service->responseServerTime(0, R"({"currenttime":1700000000})");
    // An assertion that stops the test, because the configuration callback is still empty if this
    // step was not reached.
    ASSERT_EQ(recording.steps.back(), "configuration");
    recording.config();

    // Zero undated cards means the waiting card was given its date during the document step, so
    // the claim below can succeed and pay out its crystals.
    EXPECT_EQ(saver<ShopSaver>(ShopSaver::NAME)->getMonthCardsUndated(), 0);
    const int crystals = GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL);
    EXPECT_EQ(ShopMgr::getInstance()->onClaimMonthCard(false), ResultCode::OK);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL),
              crystals + ShopMgr::MONTH_CARD_CRYSTAL);
    // The service is a singleton. A time left corrected would reach later tests, such as the
    // offline one, which expects an uncorrected time.
    service->setServerTimeInvalid();
}

TEST_F(LoadingChainTest, OfflineTheGameStillStartsFromThePackage) {
    // A game server that refuses the connection.
    const ServerSettings saved = ServerSettings::get();
    ServerSettings unreachable = saved;
    unreachable.useOneHost("http://127.0.0.1:9");
    ServerSettings::set(unreachable);
    ConfigsManager::getInstance()->init();
    // Starts from an empty stage table, so an item found at the end must have been loaded while
    // the chain ran.
    StageInfoConfig::getConfig()->init(engine::JsonNode::array());
    chain()->init();
    // The refused connections need real time as well as frames. The loop ends as soon as the chain
    // is finished and gives up after 500 rounds, at least 5 seconds of sleeping.
    for (int i = 0; i < 500 && !chain()->isLoadFinished(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The settings are global, so the saved ones are put back once the chain no longer needs the
    // unreachable host.
    ServerSettings::set(saved);
    EXPECT_TRUE(chain()->isLoadFinished());
    EXPECT_FALSE(CommonServerService::getInstance()->isServerTimeCorrected());
    EXPECT_FALSE(CommonServerService::getInstance()->isLoadingServerTime());
    EXPECT_NE(StageInfoConfig::getConfig()->getItemOrLower(1), nullptr) << "the packaged configuration";
    EXPECT_EQ(GameDocument::getInstance()->getLoadSource(), GameDocument::Source::New);
    // An id below 1 stands for a player not registered with the server; the chain finishes all the
    // same.
    EXPECT_LT(saver<AccountSaver>(AccountSaver::NAME)->getServerUserId(), 1);
}

TEST_F(LoadingChainTest, TheRepairsCapWorkersAndTurnAutoAttackOff) {
    auto* mines = saver<MineSaver>(MineSaver::NAME);
    auto* player = saver<PlayerSaver>(PlayerSaver::NAME);
    ASSERT_NE(mines, nullptr);
    // Clears the workers of existing mines, so that the totals below depend on the numbers set
    // here.
    for (const auto& entry : mines->getItems()) entry.second->setWorkerNum(0);
    GameDataMgr* data = GameDataMgr::getInst(0);
    // The call takes a change and not a new amount: 10 minus the current amount brings the
    // material to exactly 10.
    data->updateMaterial(102, 10 - data->getMaterial(102), 0);
    mines->createItem(1)->setLevel(2);
    mines->createItem(1)->setWorkerNum(5);
    mines->createItem(2)->setLevel(0);
    mines->createItem(2)->setWorkerNum(3);
    player->setAutoAtk(true);
    // Both flags are on, yet the repair still clears the one read below.
    player->setEnableAutoAtk(true);
    chain()->check();
    EXPECT_EQ(mines->getWorkerTotal(), 15);
    EXPECT_FALSE(player->getAutoAtk());
    // Shows the upper limit: with 440 workers in one mine, the repair brings the total down to
    // 400.
    mines->createItem(1)->setWorkerNum(440);
    chain()->check();
    EXPECT_EQ(mines->getWorkerTotal(), 400);
}

}  // namespace

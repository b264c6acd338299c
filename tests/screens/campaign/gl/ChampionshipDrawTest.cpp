// The championship scene's panels and the duel's result page drawn for real on the off-screen
// context (1280 x 720, one design unit per pixel) with the package's pictures, fonts and texts.
// QV_CHAMPIONSHIP_PICTURE and QV_DUEL_RESULT_PICTURE name the files the pictures are written to.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/ShaderProgramManager.h"
#include "base/SpineDataCache.h"
#include "base/util/TextSource.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "config/ConfigDocumentFile.h"
#include "config/ConfigsManager.h"
#include "document/ChampionshipSaver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/ChampionshipService.h"
#include "screens/campaign/ChampionshipInfoPanel.h"
#include "screens/campaign/ChampionshipPage.h"
#include "screens/campaign/ChampionshipRankPanel.h"
#include "screens/campaign/ChampionshipResultPage.h"
#include "screens/campaign/RankMyItem.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/ScreenPixels.h"
#include "ui/PopupMgr.h"

namespace {

using test_support::at;
using test_support::worldCentre;

constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

// Adds the three upper bytes of a pixel and leaves out the lowest one, so black gives 0 and white
// 765. The tests ask for more than 30: 0x0A0B0CFF gives 10 + 11 + 12 = 33 and just passes.
int lum(uint32_t c) { return static_cast<int>(((c >> 24) & 0xFF) + ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF)); }

// Sets up the engine, configuration, document and an empty scene for itself instead of using the
// campaign fixture. A test adds its page to uiLayer, lets frames pass with settle() and checks the
// returned picture.
class ChampionshipDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            // Without a context the test fails, unless QV_SKIP_GL is exactly "1". Both macros
            // return from SetUp, so nothing below is created in that case.
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        // The package directory comes first because the shader programs, configuration and texts
        // below are read from the package.
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        // The tests share one context, so the programs are linked once in the process and not
        // again for the next test.
        static bool prepared = false;
        if (!prepared) {
            ShaderProgramManager::getInstance()->initShader();
            ShaderProgramManager::getInstance()->link();
            prepared = true;
        }
        ConfigsManager::getInstance()->init();
        ASSERT_TRUE(loadConfigDocumentFile("data/data.json"));
        ASSERT_TRUE(loadConfigDocumentFile("data/data_en.json"));
        document = std::make_unique<test_support::DocumentFixture>();
        StringManager::getInstance()->init();
        renderer = test_support::drawIntoContext(*context);
        engine::Director* director = engine::Director::getInstance();
        scene = engine::Scene::create();
        uiLayer = engine::Layer::create();
        scene->addChild(uiLayer, 100);
        director->runWithScene(scene);
        // A frame of zero length lets the director take up the scene without moving any animation
        // forward.
        director->mainLoop(0);
    }
    void TearDown() override {
        // With no context SetUp returned before it created anything, so there is nothing to take
        // down.
        if (!context) return;
        // Users go before what they use: battles, popups and listeners first, then the director
        // with its scene, then the objects waiting in the autorelease pool. After that the caches
        // can drop their skeletons, frames and textures.
        BattleModelMgr::getInstance()->clear();
        PopupMgr::getInstance()->clear();
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        SpineDataCache::getInstance()->removeAll();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        // The text providers are static and would outlast the fixture, so they are unset before
        // the document is released.
        TextSource::setLanguageProvider(nullptr);
        TextSource::setTextProvider(nullptr);
        document.reset();
        engine::FileUtils::getInstance().reset();
    }
    // Steps the given number of frames and then one of zero length, so the picture shows the state
    // after the last step. By default 20 frames are 20 / 30, about 0.67 seconds of animation.
    engine::Image settle(int frames, float dt = 1.0f / 30) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
        engine::Director::getInstance()->mainLoop(0);
        return renderer->readFrame();
    }
    static void save(const char* variable, const engine::Image& image) {
        // getenv gives null for an unset variable, so the picture is written only when a file is
        // named; the checks do not depend on it.
        if (const char* path = std::getenv(variable)) std::ofstream(path, std::ios::binary) << image.encodePNG();
    }

    std::unique_ptr<test_support::DocumentFixture> document;
    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
    engine::Scene* scene = nullptr;
    engine::Layer* uiLayer = nullptr;
};

TEST_F(ChampionshipDrawTest, TheChampionshipPanelsAreDrawnSideBySide) {
    // The saved cups equal the score of the player's own entry in the response below, so the two
    // panels show the same number.
    saverOf<ChampionshipSaver>()->setCup(128);
    saverOf<ChampionshipSaver>()->setEnergyNum(25);
    // The response is handed over directly, so no request is made, and before the page is created,
    // so the ranking is there when its panels are built. Two of the five entries have no icon and
    // cover that case.
    ChampionshipService::getInst()->loadRankResponse(
        0, R"({"me":{"score":128,"rank":4},"rank":[{"userid":9,"name":"Zed","score":410,"rank":1,"icon":4},
               {"userid":8,"name":"Amy","score":300,"rank":2,"icon":5},{"userid":7,"name":"Bo","score":200,"rank":3},
               {"userid":6,"name":"Me","score":128,"rank":4,"icon":2},{"userid":5,"name":"Kit","score":90,"rank":5}]})");
    ChampionshipPage* page = ChampionshipPage::create(engine::Size(W, H));
    ASSERT_NE(page, nullptr);
    uiLayer->addChild(page);
    const engine::Image image = settle(20);
    // Both panels and the bar are drawn over the black background.
    for (engine::Node* part : {static_cast<engine::Node*>(page->getInfoPanel()->getFightButton()),
                               static_cast<engine::Node*>(page->getRankPanel()->getOwnRow())})
        EXPECT_GT(lum(at(image, worldCentre(part))), 30);
    // A point in the middle, 20 units below the top edge, lies on the bar; y grows upwards, so it
    // is H - 20.
    EXPECT_GT(lum(at(image, engine::Vec2(W / 2.0f, H - 20))), 30);
    test_support::expectCleanLayout("championship");
    save("QV_CHAMPIONSHIP_PICTURE", image);
    // The service is a singleton and would carry these rows into the next test. The cast is needed
    // because the getter returns a const list and clearList changes it.
    ChampionshipService::clearList(const_cast<RankList&>(ChampionshipService::getInst()->getGlobalList()));
}

TEST_F(ChampionshipDrawTest, TheDuelsResultPageShowsBothSidesAndTheCups) {
    BattleModelMgr* battles = BattleModelMgr::getInstance();
    ASSERT_TRUE(battles->init(StageMode::CHAMPIONSHIP, 1, 5));
    // Both battles are marked finished before the result is worked out, because a duel is decided
    // between its two sides.
    battles->getBattle(1)->setFinished(true);
    battles->getBattle(0)->setFinished(true);
    battles->getBattle(0)->proccessResult();
    ChampionshipResultPage* page = ChampionshipResultPage::create();
    ASSERT_NE(page, nullptr);
    uiLayer->addChild(page, 20);
    page->setPosition(W / 2.0f, H / 2.0f);
    // The answer to the cup commit is given by hand once the page exists, so the page can go on to
    // its cups without a server.
    ChampionshipService::getInst()->responseCommitCups(0, R"({"errorcode":0,"score":12})");
    // The loop ends as soon as the page is ready and gives up after 300 steps, which is 300 / 30 =
    // 10 seconds of animation. The ASSERT after it tells the two ends apart.
    for (int i = 0; i < 300 && !page->isShowFinished(); ++i) settle(1);
    ASSERT_TRUE(page->isShowFinished());
    // The touch is sent after the first part has finished, because it is what moves the page on to
    // the cups. A second wait follows until the page can be continued.
    page->onTouchBegan(nullptr);  // the cups and rewards
    for (int i = 0; i < 300 && !page->isContinueArmed(); ++i) settle(1);
    const engine::Image image = settle(20);
    EXPECT_GT(lum(at(image, worldCentre(page->getResultPlate()))), 30);
    EXPECT_GT(lum(at(image, page->getCupLabel()->convertToWorldSpace(
                                engine::Vec2(page->getCupLabel()->getContentSize().width / 2,
                                             page->getCupLabel()->getContentSize().height / 2)))),
              30);
    test_support::expectCleanLayout("duel result");
    save("QV_DUEL_RESULT_PICTURE", image);
}

}  // namespace

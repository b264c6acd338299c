#include <gtest/gtest.h>

#include <functional>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/SkeletonAnimationExt.h"
#include "config/TextDefine.h"
#include "document/GameDocument.h"
#include "engine/core/Layer.h"
#include "engine/core/TouchTracker.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "scenes/CoverCache.h"
#include "scenes/CoverScene.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"

namespace scenes_test {
namespace {

class CoverSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The source reads the flag through this fixture, so a test can end the loading chain at
        // any moment, and TearDown has to clear the source before the fixture is gone. It is set
        // before the cover scene is entered.
        CoverScene::setLoadFinishedSource([this] { return loadFinished; });
        // Only the cover is built for real; any other id gives a bare scene, which is enough to
        // see where a tap leads.
        builder = [](int id) -> engine::Scene* {
            if (id == SceneManager::COVER) return createGameScene(id);
            return engine::createAutoreleased<IdScene>(id);
        };
        go(SceneManager::COVER);
        cover = dynamic_cast<CoverScene*>(director()->getRunningScene());
        ASSERT_NE(cover, nullptr);
    }
    void TearDown() override {
        GameDocument::getInstance()->setSaveFailureListener(nullptr);
        CoverScene::setLoadFinishedSource(nullptr);
        CoverCache::getInstance()->removeFromParent(false);
        CoverCache::getInstance()->releaseCache();
        SceneTest::TearDown();
    }
    void tapCentre() { touches.tap(engine::Vec2(640, 360)); }
    // Frames until the preload is complete (the manual clock stands still within a frame).
    void preloadAll() {
        // The bound keeps a stalled preload from hanging the test. Even at one item a frame, the
        // 609 items fit into 700 frames.
        for (int i = 0; i < 700 && CoverCache::getInstance()->getPercent() < 100.0f; ++i) frames(1);
    }

    static bool saveOnAFullDisk() {
        // The faults are declared before the scope that uses them, so the scope ends first and
        // never refers to a destroyed file system. Saves made after this call succeed again.
        engine::FaultInjectingFileSystem faults;
        faults.failAlways(engine::FileOp::Write, 28 /* ENOSPC */);
        engine::ScopedFileSystem use(faults);
        return GameDocument::getInstance()->save();
    }
    // The open save notices on the running scene.
    std::vector<GameMessageBox*> notices() {
        std::vector<GameMessageBox*> found;
        // The lambda calls itself for the children, which is why it has a std::function type and
        // captures by reference. A box that is already closing is left out, so an answered notice
        // does not count while it fades from the scene.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            auto* box = dynamic_cast<GameMessageBox*>(node);
            if (box != nullptr && box->getName() == "save_notice" && !box->isClosing()) found.push_back(box);
            for (engine::Node* child : node->getChildren()) walk(child);
        };
        walk(director()->getRunningScene());
        return found;
    }

    bool loadFinished = false;
    CoverScene* cover = nullptr;
    engine::TouchTracker touches;
};

TEST_F(CoverSceneTest, ThePromptWaitsForThePreloadAndTheLoadingChain) {
    EXPECT_EQ(CoverCache::getInstance()->getParent(), static_cast<engine::Node*>(cover->getLogicLayer()));
    preloadAll();
    ASSERT_EQ(CoverCache::getInstance()->getPercent(), 100.0f);
    // The extra frames give the scene the chance to show the prompt too early: the preload stands
    // at 100 percent, but loadFinished is still false.
    frames(5);
    EXPECT_EQ(cover->getProgressBar()->getPercentage(), 100.0f);
    EXPECT_TRUE(cover->getBarBackground()->isVisible()) << "the chain is still running";
    EXPECT_FALSE(cover->getStartButton()->isVisible());
    tapCentre();
    frames(1);
    EXPECT_EQ(scenes()->getCurrentSceneType(), 0) << "a tap while loading does nothing";

    loadFinished = true;
    frames(1);
    EXPECT_FALSE(cover->getBarBackground()->isVisible());
    ASSERT_NE(cover->getLogo(), nullptr);
    EXPECT_TRUE(cover->getLogo()->isVisible());
    EXPECT_FALSE(cover->isReady());
    tapCentre();
    frames(1);
    EXPECT_EQ(scenes()->getCurrentSceneType(), 0) << "a tap during the logo's entrance does nothing";
    EXPECT_EQ(cover->getPromptLabel()->getString(), StringManager::getInstance()->getString(1000));

    // Enough frames for the logo's entrance to end; only then does a tap start the game.
    frames(90);
    EXPECT_TRUE(cover->isReady());
    EXPECT_TRUE(cover->getStartButton()->isVisible());
    tapCentre();
    frames(1);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
    // Entering home from the cover records the cover as the scene to go back to.
    EXPECT_EQ(scenes()->getBackEntry(SceneManager::HOME), SceneManager::COVER);
}

// The prompt is written on the start button, and the logo stands 280 units from the right edge:
// pictures too small or too wide for that show a prompt spilling over its button or a cut logo.
TEST_F(CoverSceneTest, ThePromptFitsItsButtonAndTheLogoStaysOnTheScreen) {
    loadFinished = true;
    preloadAll();
    const engine::Size window = director()->getWinSize();
    // 24 rounds of ten frames. The frames run before the first look at the logo, so the scene has
    // had time to make it, and the number in a failure message is that of the round's start.
    for (int frame = 0; frame < 240; frame += 10) {  // through the entrance and the idle loop
        frames(10);
        const engine::Rect bounds = cover->getLogo()->getSkeletonBounds();
        const engine::Vec2 at = cover->getLogo()->getPosition();
        // The skeleton's bounds are relative to the logo's position, so the two are added before
        // they are held against the window's edges. Left, right and top are checked.
        EXPECT_GE(at.x + bounds.getMinX(), 0) << "frame " << frame;
        EXPECT_LE(at.x + bounds.getMaxX(), window.width) << "frame " << frame;
        EXPECT_LE(at.y + bounds.getMaxY(), window.height) << "frame " << frame;
    }
    ASSERT_TRUE(cover->isReady());
    const engine::Size button = cover->getStartButton()->getContentSize();
    // The prompt's box is measured in the button's own space, so it has to lie between 0 and the
    // button's width and height.
    const engine::Rect prompt = cover->getPromptLabel()->getBoundingBox();
    EXPECT_GE(prompt.getMinX(), 0);
    EXPECT_LE(prompt.getMaxX(), button.width);
    EXPECT_GE(prompt.getMinY(), 0);
    EXPECT_LE(prompt.getMaxY(), button.height);
}

// A save taken from the backup is told in the game's message box once the cover is ready; a tap
// while it is open does not start the game, one after its OK does, and the box does not come again.
TEST_F(CoverSceneTest, LostProgressIsToldInAMessageBoxOnce) {
    GameDocument& doc = *GameDocument::getInstance();
    ASSERT_TRUE(doc.save());
    // The intact save is read first and copied to the backup; then the main file is cut to half
    // its length. The load must find the main file unusable and take the backup, otherwise there
    // is nothing to tell.
    const std::string saved = test_support::readRaw(writable / "doc");
    test_support::writeRaw(writable / "doc.bak", saved);
    test_support::writeRaw(writable / "doc", saved.substr(0, saved.size() / 2));
    doc.load();
    ASSERT_EQ(doc.getLoadSource(), GameDocument::Source::Backup);
    loadFinished = true;
    preloadAll();
    frames(90);
    ASSERT_TRUE(cover->isReady());
    auto* box = dynamic_cast<GameMessageBox*>(PopupMgr::getInstance()->getTopPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getName(), "save_notice");
    EXPECT_EQ(box->getInfoLabel()->getString(), StringManager::getInstance()->getString(TextDefine::SAVE_FROM_BACKUP));
    tapCentre();
    frames(1);
    EXPECT_EQ(scenes()->getCurrentSceneType(), 0) << "a tap on the box does not start the game";
    box->onOK();
    frames(30);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    tapCentre();
    frames(1);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
    go(SceneManager::COVER);
    auto* again = dynamic_cast<CoverScene*>(director()->getRunningScene());
    ASSERT_NE(again, nullptr);
    // Called directly, so the second cover reaches the point where it would tell the loss without
    // running the preload again.
    again->onCacheFinished();
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr) << "told once";
}

// After the cover, a save that starts failing is told on the scene the player is on, in one box,
// and again only once saving has worked in between; a scene change right after the failing save
// takes the box along, and the battle loading screen hands it on to the battle.
TEST_F(CoverSceneTest, ASaveThatStartsFailingDuringPlayIsToldOnceWhereThePlayerIs) {
    loadFinished = true;
    preloadAll();
    frames(90);
    ASSERT_TRUE(cover->isReady());
    ASSERT_TRUE(notices().empty()) << "nothing to tell at the start";
    tapCentre();
    frames(1);
    ASSERT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);

    // The notice appears on the frame after the failing save, not within the save call.
    ASSERT_FALSE(saveOnAFullDisk());
    frames(1);
    std::vector<GameMessageBox*> shown = notices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getInfoLabel()->getString(),
              StringManager::getInstance()->getString(TextDefine::SAVE_IMPOSSIBLE));
    EXPECT_FALSE(saveOnAFullDisk());
    frames(1);
    EXPECT_FALSE(saveOnAFullDisk());
    frames(2);
    EXPECT_EQ(notices().size(), 1u) << "further failures bring no second box";
    frames(20);  // its entry
    shown[0]->onOK();
    frames(30);
    // The first box has been closed by now, so an empty result shows that the failure itself is
    // remembered as told, not merely that a box is still open.
    EXPECT_FALSE(saveOnAFullDisk());
    frames(2);
    EXPECT_TRUE(notices().empty()) << "told once until saving works again";

    // A successful save ends the run of failures, which lets the next failure be told again. No
    // frame runs between that failure and the scene change, so the notice has to turn up on the
    // new scene.
    ASSERT_TRUE(GameDocument::getInstance()->save());
    EXPECT_FALSE(saveOnAFullDisk());
    scenes()->goScene(SceneManager::MINE, true);
    frames(2);
    ASSERT_EQ(scenes()->getCurrentSceneType(), SceneManager::MINE);
    shown = notices();
    ASSERT_EQ(shown.size(), 1u) << "a success, then a failure: told again, on the new scene";
    frames(20);
    shown[0]->onOK();
    frames(30);

    ASSERT_TRUE(GameDocument::getInstance()->save());
    go(SceneManager::LOADING);
    // The failure falls on the loading screen, which shows no box. The notice must stay pending
    // until the battle scene runs.
    EXPECT_FALSE(saveOnAFullDisk());
    frames(2);
    EXPECT_TRUE(notices().empty()) << "the loading screen leaves on its own";
    go(SceneManager::BATTLE);
    frames(1);
    shown = notices();
    ASSERT_EQ(shown.size(), 1u);
    frames(20);
    shown[0]->onOK();
    frames(30);

    ASSERT_TRUE(GameDocument::getInstance()->save());
    EXPECT_FALSE(saveOnAFullDisk());
    // This success comes before any frame could show the failure, so the pending notice has to be
    // dropped.
    ASSERT_TRUE(GameDocument::getInstance()->save());
    frames(2);
    EXPECT_TRUE(notices().empty()) << "saving worked again before the next frame: nothing to tell";
}

TEST_F(CoverSceneTest, EnteringAgainRestartsThePreload) {
    loadFinished = true;
    preloadAll();
    frames(90);
    ASSERT_TRUE(cover->isReady());
    go(SceneManager::HOME);
    SteppingClock slowLoads;
    // 31 ms is over the cache's budget of 30 ms, so each frame stops after one item and the start
    // of the preload can be watched.
    slowLoads.step = 31;  // one item a frame
    SetClockSource(&slowLoads);
    go(SceneManager::COVER);
    auto* again = dynamic_cast<CoverScene*>(director()->getRunningScene());
    ASSERT_NE(again, nullptr);
    EXPECT_LT(CoverCache::getInstance()->getPercent(), 100.0f);
    EXPECT_TRUE(again->getBarBackground()->isVisible());
    EXPECT_EQ(CoverCache::getInstance()->getLoaded(), 0u) << "the first frame is drawn before the preload";
    frames(1);
    EXPECT_EQ(CoverCache::getInstance()->getLoaded(), 1u);
    // The local clock dies with this test, so the clock source must point back to the fixture's
    // clock before then. It also lets the rest of the preload finish quickly.
    SetClockSource(&clock);
    preloadAll();
    frames(1);
    EXPECT_FALSE(again->getBarBackground()->isVisible()) << "the chain has finished already";
}

}  // namespace
}  // namespace scenes_test

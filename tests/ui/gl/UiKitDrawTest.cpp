// The kit's popups and bars drawn for real on the off-screen context (1280 x 720, one design
// unit per pixel), with the package's pictures, fonts and English texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/HighlightButton.h"
#include "base/ShaderProgramManager.h"
#include "config/ConfigDocumentFile.h"
#include "config/ConfigsManager.h"
#include "config/TextDefine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "managers/StringManager.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/CommonItem.h"
#include "ui/CommonTopBar.h"
#include "ui/CurrencyNode.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"
#include "ui/RewardPopup.h"

namespace {

using test_support::at;
using test_support::channel;
using test_support::distance;
using test_support::worldCentre;

using engine::Vec2;

// These must match the size of the off-screen surface, because tests place nodes and read pixels
// by them.
constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

// How far apart two colours are: the sum of the channel differences.

class UiKitDrawTest : public ::testing::Test {
protected:
    // Builds a fresh scene for each test on a shared context. The shaders, configs and game data
    // are loaded only once, while the strings, the renderer and the layers are set up every time.
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            // Without a context the test fails, so that a machine lacking one is noticed. Only the
            // exact value "1" in the variable turns that into a skip. Both macros return from
            // SetUp.
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        // Kept for the whole process. It turns true only after the data document has loaded, so
        // after a failed load the next test tries again.
        static bool prepared = false;
        if (!prepared) {
            ShaderProgramManager::getInstance()->initShader();
            ShaderProgramManager::getInstance()->link();
            ConfigsManager::getInstance()->init();
            ASSERT_TRUE(loadConfigDocumentFile("data/data_en.json"));
            prepared = true;
        }
        StringManager::getInstance()->init();
        renderer = test_support::drawIntoContext(*context);
        engine::Director* director = engine::Director::getInstance();
        scene = engine::Scene::create();
        // A light background, so that the mask's dimming shows.
        scene->addChild(engine::LayerColor::create(engine::Color4B(200, 200, 200, 255)), 0);
        uiLayer = engine::Layer::create();
        host.popupLayer = engine::Layer::create();
        host.systemLayer = engine::Layer::create();
        // The order numbers stack the layers: the background at 0, then the interface, the popups
        // above it and the system layer on top.
        scene->addChild(uiLayer, 100);
        scene->addChild(host.popupLayer, 200);
        scene->addChild(host.systemLayer, 400);
        // Only a pointer to the fixture's member is handed over, so TearDown must take it back
        // before the fixture goes.
        UiServices::setSceneHost(&host);
        director->runWithScene(scene);
        // One pass without elapsed time, so the tests start with the scene already run once.
        director->mainLoop(0);
    }
    // GoogleTest calls this even after SetUp has failed or skipped, so nothing here uses the
    // fixture's pointers. Popups and the host go first, while the scene still exists. The pool is
    // drained after the Director is gone, and the caches are emptied last, when the released nodes
    // no longer hold their pictures.
    void TearDown() override {
        PopupMgr::getInstance()->clear();
        UiServices::setSceneHost(nullptr);
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().reset();
    }
    // Forty frames of 1/60 s are two thirds of a second, for opening animations to finish. The
    // last pass adds no time and draws the state that is then read back.
    engine::Image settle() {
        for (int i = 0; i < 40; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
        engine::Director::getInstance()->mainLoop(0);
        return renderer->readFrame();
    }

    test_support::DocumentFixture document;
    ui_test::RecordingSceneHost host;
    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
    // The fixture does not own the scene or its layers. They are usable in a test body and gone
    // once TearDown has destroyed the Director.
    engine::Scene* scene = nullptr;
    engine::Layer* uiLayer = nullptr;
};

// Compares pixels of the box and its parts with one pixel of the dimmed background, so it does not
// depend on the exact colours of the pictures.
TEST_F(UiKitDrawTest, AMessageBoxIsDrawnOverTheDimmedScene) {
    GameMessageBox* box = GameMessageBox::create("The connection failed.", GameMessageBox::OK_CANCEL, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    PopupMgr::getInstance()->addPopup(box, false);
    const engine::Image image = settle();
    // Outside: the light background under the mask at 155 of 255.
    const uint32_t outside = at(image, Vec2(40, 40));
    // The mask leaves 100 of 255 parts of the light: 200 * 100 / 255 = 78. The tolerance of 3
    // allows for rounding in the blending.
    EXPECT_NEAR(channel(outside, 0), 200 * 100 / 255, 3);
    // The panel, the info panel and both buttons are drawn, not the dimmed background.
    for (engine::Node* part :
         {static_cast<engine::Node*>(box->getInfoBg()), static_cast<engine::Node*>(box->getOkButton()),
          static_cast<engine::Node*>(box->getCancelButton())}) {
        EXPECT_GT(distance(at(image, worldCentre(part)), outside), 30);
    }
    // A point 20 units in from the box's left edge at half height checks the box itself near its
    // border.
    const Vec2 edge = box->convertToWorldSpace(Vec2(20, box->getContentSize().height / 2));
    EXPECT_GT(distance(at(image, edge), outside), 30);
}

// Each cell's centre must stand out from the info panel on which the cells lie.
TEST_F(UiKitDrawTest, ARewardPopupDrawsOneCellPerReward) {
    auto* popup = engine::createAutoreleased<RewardPopup>();
    ASSERT_NE(popup, nullptr);
    popup->loadData({{100, 50}, {101, 1200}, {1001, 3}, {2003, 1}, {3002, 1}, {1010, 8}}, 0);
    PopupMgr::getInstance()->addPopup(popup, true);
    const engine::Image image = settle();
    // The reference colour is taken 4 units inside the panel's corner, away from the cells.
    const uint32_t info = at(image, popup->getInfoBg()->convertToWorldSpace(Vec2(4, 4)));
    for (const auto& cell : popup->getCells()) {
        const Vec2 centre = worldCentre(cell.get());
        EXPECT_GT(distance(at(image, centre), info), 20) << cell->getItemId();
    }
}

// Checks the bar alone against the plain background first, then composes a picture of several
// widgets and writes it as a PNG.
TEST_F(UiKitDrawTest, TheTopBarDrawsItsStripAndCountersAndTheScreenshotIsWritten) {
    // The amounts are set before the bar is created, so that its counters have numbers to draw.
    document.setMaterial(101, 12345);
    document.setMaterial(100, 678);
    CommonTopBar* bar = CommonTopBar::create(TextDefine::STORE);
    ASSERT_NE(bar, nullptr);
    uiLayer->addChild(bar);
    // The y axis points up, so this puts the bar's top edge at the top of the screen.
    bar->setPosition(0, H - bar->getContentSize().height);
    engine::Image image = settle();
    // A point far below the bar. No popup is open yet, so it shows the light background without
    // dimming.
    const uint32_t below = at(image, Vec2(640, 300));
    EXPECT_GT(distance(at(image, Vec2(640, H - 40)), below), 30);
    EXPECT_GT(distance(at(image, worldCentre(bar->getCrystalNode())), below), 30);
    EXPECT_GT(distance(at(image, worldCentre(bar->getBackButton())), below), 30);

    // The kit together: the bar, a reward popup and a message box over it.
    auto* rewards = engine::createAutoreleased<RewardPopup>();
    rewards->loadData({{100, 50}, {101, 1200}, {1001, 3}, {2003, 1}, {3002, 1}, {1010, 8}}, 0);
    GameMessageBox* box = GameMessageBox::create("Network error. Retry?", GameMessageBox::RETRY, nullptr, nullptr);
    PopupMgr::getInstance()->addPopup(box, false);
    PopupMgr::getInstance()->addPopup(rewards, true);
    // The popups settle at their own places before they are moved, so that an opening animation
    // does not interfere with the shift. The second settle draws them side by side.
    image = settle();
    box->setPosition(box->getPosition() + Vec2(-330, -40));
    rewards->setPosition(rewards->getPosition() + Vec2(300, -40));
    image = settle();
    const std::string path = std::string(QV_BINARY_DIR) + "/ui_kit.png";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when the next line opens it.
    std::ofstream(path, std::ios::binary) << image.encodePNG();
    EXPECT_TRUE(std::ifstream(path).good());
}

}  // namespace

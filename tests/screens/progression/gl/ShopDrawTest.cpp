// The crystal page and the lucky wheel drawn for real on the off-screen context (1280 x 720), with
// the package's pictures, texts and sample configuration. QV_SHOP_PICTURE and QV_WHEEL_PICTURE
// name the files the pictures go to (docs/shop.png, docs/wheel.png).

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/HighlightButton.h"
#include "base/ShaderProgramManager.h"
#include "base/SpineDataCache.h"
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
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "screens/progression/ShopCrystalItem.h"
#include "screens/progression/ShopCrystalPage.h"
#include "screens/progression/TurntableView.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/CommonTopBar.h"
#include "ui/PopupMgr.h"

namespace {

using test_support::at;
using test_support::distance;
using test_support::worldCentre;

using engine::Vec2;

// Renders two screens through the Director and the GL renderer, reads the frame back and judges it
// by the colour distance between sampled pixels. The fixture runs a scene with a flat backdrop and
// stacked layers, and hands the popup and system layers to the UI services. Each test adds its
// screen, steps frames with settle to get an image, and samples it at the centres of nodes. The
// layout check needs the scene still running, so it comes before teardown. Shaders and
// configuration are prepared once per process, while the scene, document and hooks are new for
// each test.
constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

class ShopDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            // A missing context fails the test unless QV_SKIP_GL is exactly "1". Both macros
            // return from SetUp but TearDown still runs, so TearDown must not use the scene or the
            // renderer.
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        static bool prepared = false;
        // The flag is set only after both files have loaded, so a failed load is tried again by
        // the next test.
        if (!prepared) {
            ShaderProgramManager::getInstance()->initShader();
            ShaderProgramManager::getInstance()->link();
            ConfigsManager::getInstance()->init();
            ASSERT_TRUE(loadConfigDocumentFile("data/data.json"));
            ASSERT_TRUE(loadConfigDocumentFile("data/data_en.json"));
            prepared = true;
        }
        StringManager::getInstance()->init();
        // ShopMgr outlives the fixture, so purchases an earlier test left pending are dropped
        // here.
        ShopMgr::getInstance()->clearPendingPurchases();
        renderer = test_support::drawIntoContext(*context);
        engine::Director* director = engine::Director::getInstance();
        scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(40, 30, 60, 255)), 0);
        uiLayer = engine::Layer::create();
        host.popupLayer = engine::Layer::create();
        host.systemLayer = engine::Layer::create();
        scene->addChild(uiLayer, 100);
        scene->addChild(host.popupLayer, 200);
        scene->addChild(host.systemLayer, 400);
        UiServices::setSceneHost(&host);
        director->runWithScene(scene);
        // A step of zero seconds enters the scene without moving time.
        director->mainLoop(0);
    }
    void TearDown() override {
        // Popups are cleared while the Director still exists. The host is a member of this
        // fixture, so the services must let go of it before it is destroyed.
        PopupMgr::getInstance()->clear();
        UiServices::setSceneHost(nullptr);
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        SpineDataCache::getInstance()->removeAll();
        engine::FileUtils::getInstance().reset();
    }
    // The closing step of zero draws the state reached without advancing it, so values a test
    // reads afterwards belong to the returned picture. The default 40 frames make about 0.67
    // seconds.
    engine::Image settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
        engine::Director::getInstance()->mainLoop(0);
        return renderer->readFrame();
    }
    // Writes nothing when the variable is unset.
    static void save(const char* variable, const engine::Image& image) {
        if (const char* path = std::getenv(variable)) std::ofstream(path, std::ios::binary) << image.encodePNG();
    }

    // Built before SetUp, in this order: the document is loaded and bound before the hooks start
    // recording. Destruction runs in reverse, after TearDown.
    test_support::DocumentFixture document;
    test_support::RecordingHooks hooks;
    ui_test::RecordingSceneHost host;
    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
    engine::Scene* scene = nullptr;
    engine::Layer* uiLayer = nullptr;
};

TEST_F(ShopDrawTest, TheCrystalPageDrawsItsOffersUnderTheTopBar) {
    document.setMaterial(100, 480);
    document.setMaterial(101, 12000);
    CommonTopBar* bar = CommonTopBar::create(TextDefine::SHOP);
    ASSERT_NE(bar, nullptr);
    uiLayer->addChild(bar, 2);
    bar->setPosition(0, H - bar->getContentSize().height);
    const float below = H - bar->getContentSize().height;
    // The page fills the area right of x = 130 and under the bar, so it is 1280 - 130 = 1150 wide.
    ShopCrystalPage* page = ShopCrystalPage::createWithSize(engine::Size(W - 130, below));
    ASSERT_NE(page, nullptr);
    uiLayer->addChild(page, 1);
    page->setPosition(130, 0);
    const engine::Image image = settle();
    // x = 60 lies left of the page, so this pixel gives the background that the buttons must stand
    // out from.
    const uint32_t backdrop = at(image, Vec2(60, 300));
    int drawn = 0;
    for (const auto& cell : page->getCells()) {
        auto* item = static_cast<ShopCrystalItem*>(cell.get());
        if (item->getParent() == nullptr) continue;  // scrolled out of view
        ++drawn;
        EXPECT_GT(distance(at(image, worldCentre(item->getBuyButton())), backdrop), 30)
            << item->getBuyButton()->getName();
    }
    // Guards against an empty pass: with every cell skipped, the loop above would check nothing.
    EXPECT_GE(drawn, 3);
    test_support::expectCleanLayout("shop");
    save("QV_SHOP_PICTURE", image);
}

TEST_F(ShopDrawTest, TheWheelDrawsItsRingAndTheRunningLight) {
    TurntableView* wheel = TurntableView::create();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->getItems().size(), 8u);
    PopupMgr::getInstance()->addPopup(wheel, false);
    // Taken before the spin starts, as the reference for the lit item.
    const engine::Image idle = settle();
    wheel->onShowAd();
    // Plays the part of a finished ad, so no real one is needed to get the wheel spinning.
    GameDataMgr::updateEvent("SYS_AD_COMPLETE", nullptr);
    ASSERT_TRUE(wheel->isSpinning());
    const engine::Image spinning = settle(20);
    // The lit item differs from its idle look; the GO button is drawn over the backdrop.
    engine::Node* lit = wheel->getItems()[wheel->getLitIndex()].get();
    // The light may be a ring of bulbs: the largest change over the item counts.
    const Vec2 litCentre = worldCentre(lit);
    const engine::Size box = lit->getBoundingBox().size;  // the ring's cells are scaled
    int change = 0;
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j) {
            // Samples a 9 x 9 grid inside the item: at a width of 90, i = -4 to 4 gives offsets
            // from -40 to 40 in steps of 10.
            const Vec2 p(litCentre.x + box.width * i / 9.0f, litCentre.y + box.height * j / 9.0f);
            change = std::max(change, distance(at(spinning, p), at(idle, p)));
        }
    EXPECT_GT(change, 20);
    // The pixel near the corner at (20, 20) serves as the background here.
    EXPECT_GT(distance(at(idle, worldCentre(wheel->getGoButton())), at(idle, Vec2(20, 20))), 30);
    test_support::expectCleanLayout("wheel");
    save("QV_WHEEL_PICTURE", spinning);
}

}  // namespace

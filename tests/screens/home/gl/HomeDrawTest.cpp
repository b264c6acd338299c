// The home town drawn for real on the off-screen context (1280 x 720, one design unit per
// pixel) with both bars, red dots and the signs; the picture is written as home.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/HighlightButton.h"
#include "base/ShaderProgramManager.h"
#include "document/AccountSaver.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "managers/MailMgr.h"
#include "managers/StringManager.h"
#include "screens/home/DailySignPopup.h"
#include "screens/home/HeadPopup.h"
#include "screens/home/HomeBackground.h"
#include "screens/home/HomeBottomBar.h"
#include "screens/home/HonorDetailView.h"
#include "screens/home/MailPopup.h"
#include "screens/home/PlayerInfoBar.h"
#include "screens/home/RedeemPopup.h"
#include "screens/home/SettingPopup.h"
#include "screens/home/SlotRulePopup.h"
#include "screens/home/VipDetailView.h"
#include "tests/screens/home/HomeTestKit.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ScreenPixels.h"
#include "ui/PopupMgr.h"

namespace home_test {
namespace {

using test_support::at;
using test_support::distance;

// Draws the home town and its popups off-screen, checking a few pixels, the red dots in the node
// tree and the layout of each screen. SetUp takes the context first, then prepares the game, the
// shaders, the texts and last the renderer used by settle(). Tests put their saved state and
// language in place before goHome(), let the animations run out with settle(), and only then read
// the picture or ask for the layout check.
constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

class HomeDrawTest : public HomeTest {
protected:
    void SetUp() override {
        context = sharedContext();
        // Checked before the base class's SetUp, so nothing of the game is started without a
        // context. A skip needs QV_SKIP_GL to be exactly "1"; any other value, or none, is a
        // failure.
        if (context == nullptr) {
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow != nullptr && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        HomeTest::SetUp();
        test_support::linkGameShaders();
        // Labels made from text ids read the texts through the string table's provider.
        StringManager::getInstance()->init();
        renderer = test_support::drawIntoContext(*context);
    }
    // By default 2.1 s: the bars are in and the signs' lights are between two flashes.
    engine::Image settle(int count = 126) {
        // The default of 126 frames at 60 a second makes the 2.1 s.
        frames(count);
        // One more loop with a time step of 0 comes before the read, so the animations do not move
        // on.
        director()->mainLoop(0);
        return renderer->readFrame();
    }
    static uint32_t at(const engine::Image& image, const engine::Vec2& p) {
        // Points count y from the bottom and image rows from the top, so y is turned over: in a
        // picture 720 high, y = 700 reads row 19 and y = 0 reads row 719. Fractions are cut off.
        // The point must lie inside the picture; y = 720 would ask for row -1.
        return image.pixel(static_cast<int>(p.x), image.height() - 1 - static_cast<int>(p.y));
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
};

TEST_F(HomeDrawTest, TheTownIsDrawnWithBothBarsRedDotsAndSigns) {
    // The trees, the name and the offset are all set before goHome(), so the screen is opened with
    // them in place.
    RedDotMgr* dots = RedDotMgr::getInstance();
    dots->getTree(RedDotKind::Mail).ensure(1);
    dots->getTree(RedDotKind::Shop).ensure(1);
    dots->getTree(RedDotKind::Achievement).ensure(1);
    saverOf<AccountSaver>()->setAnonymousName("Commander");
    UIDataCache::getInstance()->setHomeOffset(-400);
    ASSERT_NE(goHome(), nullptr);
    HomeScreen* screen = homeScreen();
    ASSERT_NE(screen, nullptr);
    const engine::Image image = settle();

    // The reference colour is taken at the top centre, 20 units below the upper edge, away from
    // both bars.
    const uint32_t sky = at(image, engine::Vec2(640, 700));
    const engine::Node* bottom = screen->getHomeBottomBar();
    const engine::Node* player = screen->getPlayerInfoBar();
    const engine::Rect bottomBox = bottom->getBoundingBox();
    const engine::Rect playerBox = player->getBoundingBox();
    // The middle of each box is used directly as a picture point, without a conversion to world
    // space. That holds only while the bars' parents sit unscaled at the origin.
    EXPECT_GT(distance(at(image, engine::Vec2(bottomBox.getMidX(), bottomBox.getMidY())), sky), 20);
    EXPECT_GT(distance(at(image, engine::Vec2(playerBox.getMidX(), playerBox.getMidY())), sky), 20);
    // The mail button carries its dot; the shop sign its own.
    HighlightButton* mail = screen->getHomeBottomBar()->getButton(1);
    // The dots are looked up as tagged children of their buttons, not by colour, so these two
    // checks do not depend on the picture.
    EXPECT_NE(mail->getChildByTag(RedDotMgr::TAG_RED_DOT), nullptr);
    EXPECT_NE(screen->getTown()->getSign(HomeBackground::SHOP)->getChildByTag(RedDotMgr::TAG_RED_DOT), nullptr);

    const std::string path = std::string(QV_BINARY_DIR) + "/home.png";
    std::ofstream(path, std::ios::binary) << image.encodePNG();
    // A stream that cannot open its file raises no error, so the file is opened again for reading
    // to see that it is there.
    EXPECT_TRUE(std::ifstream(path).good());
    test_support::expectCleanLayout("home.png");
}

// Every screen of the area, drawn in English and again in German (longer words), passes the
// layout check.
TEST_F(HomeDrawTest, TheHomeScreensAreLaidOutAsAPlayerReadsThemInEnglishAndGerman) {
    saverOf<AccountSaver>()->setAnonymousName("Commander");
    // Gives the mail popup an entry with two kinds of goods to lay out.
    MailMgr::getInst()->addItem(10001, {{100, 5}, {101, 2000}}, 7);
    using Open = std::function<PopupBase*()>;
    // The list holds functions, not finished popups: each popup is built anew inside the language
    // loop, so its labels are made after setLanguage. The names become parts of file names, "mail"
    // giving layout_mail.png and layout_mail_de.png.
    const std::vector<std::pair<std::string, Open>> popups = {
        {"vip", [] { return engine::createAutoreleased<VipDetailView>(); }},
        {"honour", [] { return engine::createAutoreleased<HonorDetailView>(); }},
        {"mail", [] { return engine::createAutoreleased<MailPopup>(); }},
        {"settings", [] { return engine::createAutoreleased<SettingPopup>(); }},
        {"head_icons", [] { return engine::createAutoreleased<HeadPopup>(); }},
        {"sign_in", [] { return engine::createAutoreleased<DailySignPopup>(); }},
        {"redeem", [] { return engine::createAutoreleased<RedeemPopup>(); }},
        {"supply_box_rules", [] { return engine::createAutoreleased<SlotRulePopup>(); }},
    };
    for (GameLanguage language : {GameLanguage::English, GameLanguage::German}) {
        const std::string suffix = language == GameLanguage::English ? "" : "_de";
        // Has to come before goHome(), so that the town's labels are made in this language too.
        StringManager::getInstance()->setLanguage(language);
        ASSERT_NE(goHome(), nullptr);
        settle();
        test_support::expectCleanLayout("home" + suffix);
        for (const auto& [name, open] : popups) {
            // All popups share the same checks, so the trace tells which popup and language a
            // failure belongs to.
            SCOPED_TRACE(name + suffix);
            PopupBase* popup = open();
            ASSERT_NE(popup, nullptr);
            // The 20 frames that follow last a third of a second at 60 a second, enough for the
            // entry.
            PopupMgr::getInstance()->addPopup(popup, false);
            // A popup is in after its 0.2 s entry.
            const engine::Image image = settle(20);
            std::ofstream(std::string(QV_BINARY_DIR) + "/layout_" + name + suffix + ".png", std::ios::binary)
                << image.encodePNG();
            test_support::expectCleanLayout(name + suffix);
            // Taken out of the manager and out of the node tree, so the next popup is drawn over
            // the town alone.
            PopupMgr::getInstance()->removePopup(popup);
            popup->removeFromParent();
        }
    }
    // The string manager is a singleton, so German would otherwise stay on for the tests that
    // follow.
    StringManager::getInstance()->setLanguage(GameLanguage::English);
}

}  // namespace
}  // namespace home_test

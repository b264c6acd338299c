// The research scene drawn for real on the off-screen context (1280 x 720) with the accessory
// panel open beside the research page. QV_RESEARCH_PICTURE names a file for the picture
// (docs/research.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/ShaderProgramManager.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "screens/progression/AccessoryEquipPanel.h"
#include "screens/progression/AccessoryInfoPanel.h"
#include "screens/progression/AccessoryItem.h"
#include "screens/progression/ResearchPanel.h"
#include "screens/progression/WeaponInfoPanel.h"
#include "tests/screens/progression/ResearchTestKit.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ScreenPixels.h"

namespace {

using test_support::at;

// Compares two frames of the research scene, one before and one after a tap on an accessory card,
// to prove that the panel really appears on screen. The fixture finds the GL context, links the
// shaders and supplies the renderer that both frames are read from. The layout is checked with the
// panel open, and the second frame can be kept as a picture.
constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

class ResearchDrawTest : public research_test::ResearchTest {
protected:
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        ResearchTest::SetUp();
        // Static, so the shaders are set up once per process, however many tests use this fixture.
        static bool linked = false;
        if (!linked) {
            ShaderProgramManager::getInstance()->initShader();
            ShaderProgramManager::getInstance()->link();
            linked = true;
        }
        renderer = test_support::drawIntoContext(*context);
    }
    // Runs the main loop with a step of 0 before reading, so taking a picture does not move
    // animations on.
    engine::Image frame() {
        engine::Director::getInstance()->mainLoop(0);
        return renderer->readFrame();
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
};

TEST_F(ResearchDrawTest, TheResearchPageIsDrawnWithTheAccessoryPanelOpen) {
    saverOf<AccessorySaver>()->setSkin(4100);
    weapon(11)->setSkin(4100);
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Has to be taken before the tap, as it is the background the panel is compared with.
    const engine::Image closed = frame();
    tap(screen->getResearchPanel()->getWeaponPanel()->getAccessorySlots()->getCard(0));
    auto* panel = dynamic_cast<AccessoryInfoPanel*>(UIDataCache::getInstance()->getAccessoryPanel());
    ASSERT_NE(panel, nullptr);
    // Gives the panel time to finish sliding in; its world position is used for the sampling
    // below.
    seconds(0.5f);
    const engine::Image open = frame();
    // The panel covers what lay left of the research page before it slid in.
    const engine::Size size = panel->getContentSize();
    // Counts sample points whose colour differs between the frames. Points are 16 apart in the
    // panel's own space, kept in from its edges and converted to world positions, so the check
    // follows the panel wherever it stands.
    int changed = 0;
    for (float y = 20; y < size.height - 20; y += 16)
        for (float x = 60; x < size.width - 20; x += 16) {
            const engine::Vec2 p = panel->convertToWorldSpace(engine::Vec2(x, y));
            changed += at(open, p) != at(closed, p);
        }
    EXPECT_GT(changed, 100);
    test_support::expectCleanLayout("research");
    // Without the variable no file is written.
    if (const char* path = std::getenv("QV_RESEARCH_PICTURE"))
        std::ofstream(path, std::ios::binary) << open.encodePNG();
}

}  // namespace

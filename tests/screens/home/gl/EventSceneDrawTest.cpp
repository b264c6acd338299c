// The events scene drawn for real on the off-screen context (1280 x 720): its tabs with a
// countdown and the supply box's page, then the reveal grid of ten boxes. The pictures go to
// QV_EVENTS_PICTURE and QV_SUPPLY_BOX_PICTURE when set (docs/events.png, docs/supply_box.png),
// else into the build folder.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/ShaderProgramManager.h"
#include "document/GameConstants.h"
#include "document/GameEventSaver.h"
#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "scenes/EventScene.h"
#include "screens/home/EventPageMgr.h"
#include "screens/home/EventSupplyBoxPage.h"
#include "screens/home/EventTabBase.h"
#include "screens/home/SlotPage.h"
#include "tests/screens/home/HomeScreensTestKit.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ScreenPixels.h"

namespace home_test {
namespace {

using test_support::at;
using test_support::distance;
using test_support::worldCentre;

using engine::Vec2;

// Draws the events scene into an off-screen context and judges the result by its pixels: a colour
// sampled on a node has to differ from a reference colour sampled beside it. SetUp needs the
// context before all else, then links the shaders and attaches the renderer that settle() reads
// from. The single test walks on through one running scene, first the tabs with the supply box's
// page, then the grid of results, so its second half depends on the state left by the first. Each
// picture is saved before the layout check of the same name runs.
constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

// The variable's value is taken as the whole path, file name included; the build folder and `name`
// serve only when the variable is absent.
std::string picturePath(const char* variable, const char* name) {
    if (const char* path = std::getenv(variable)) return path;
    return std::string(QV_BINARY_DIR) + "/" + name;
}

class EventSceneDrawTest : public ScreenTest {
protected:
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            const char* allow = std::getenv("QV_SKIP_GL");
            // Only the exact value "1" turns a missing context into a skip; otherwise the test
            // fails, so a machine without GL does not pass unnoticed. Both macros return from
            // SetUp, and the test body is then not run.
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        ScreenTest::SetUp();
        test_support::linkGameShaders();
        renderer = test_support::drawIntoContext(*context);
    }
    // Runs the frames first and reads the picture afterwards, so the image shows the state after
    // `count` frames.
    engine::Image settle(int count = 40) {
        frames(count);
        return renderer->readFrame();
    }
    // The middle of the node's box, in world space.
    static Vec2 worldCentre(engine::Node* node) {
        // The bounding box is in the parent's coordinates, so the parent does the conversion, and
        // the node must have one. A box at (100, 50) of 40 x 20 gives (120, 60) in the parent's
        // space. Inside the fixture this member hides the helper of the same name from
        // test_support.
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
};

TEST_F(EventSceneDrawTest, TheTabsTheirCountdownAndTheRevealGridAreDrawn) {
    setStage(12);
    saverOf<GameEventSaver>()->setLastSlotTime(NOW - 3600);
    go(SceneManager::EVENT);
    auto* events = dynamic_cast<EventScene*>(director()->getRunningScene());
    ASSERT_NE(events, nullptr);
    EventPageMgr* pages = EventPageMgr::getInstance();
    EventTabBase* weekly = nullptr;
    // onTabSelected takes the tab's index, not its event id, hence the walk over the list.
    for (unsigned i = 0; i < pages->getTabCount(); ++i) {
        EventTabBase* tab = pages->getTabList()[i];
        if (tab->getEventId() == GameEventMgr::EVENT_SUPPLY_BOX) events->onTabSelected(i);
        if (tab->getEventId() == GameEventMgr::EVENT_WEEKLY_MISSION) weekly = tab;
    }
    ASSERT_NE(weekly, nullptr) << "the package's weeks run";
    engine::Image image = settle();
    ASSERT_EQ(image.width(), W);
    EXPECT_TRUE(weekly->getCountdown()->isVisible());
    // A visible label could still show a countdown that has run out, so its text is checked too.
    EXPECT_NE(weekly->getCountdown()->getString(), "00:00:00");
    auto* box = dynamic_cast<EventSupplyBoxPage*>(pages->getPage(GameEventMgr::EVENT_SUPPLY_BOX));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    // Tabs, the page's box and its buttons stand out of the frames around them.
    const uint32_t frame = at(image, events->getPageHolder()->convertToWorldSpace(Vec2(4, 4)));
    // The reference colour lies 4 units inside the page holder's corner. A distance above 20
    // counts as a different colour; smaller ones are treated as the same surface.
    EXPECT_GT(distance(at(image, worldCentre(pages->getTabList()[0])), frame), 20);
    // The caption's letters, not only its middle, stand out of the frame.
    const Vec2 caption = worldCentre(box->getOffers().tenCaption);
    const engine::Size captionSize = box->getOffers().tenCaption->getContentSize();
    // Seven points across the caption are compared and the best contrast kept, since a single
    // point may fall between two letters. For a width of 140 the offsets run from -60 to 60 in
    // steps of 20, so the samples stay inside the label.
    int captionContrast = 0;
    for (int i = -3; i <= 3; ++i)
        captionContrast = std::max(
            captionContrast, distance(at(image, Vec2(caption.x + captionSize.width * i / 7.0f, caption.y)), frame));
    EXPECT_GT(captionContrast, 20);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next line. Binary mode keeps the PNG's bytes unchanged.
    std::ofstream(picturePath("QV_EVENTS_PICTURE", "events.png"), std::ios::binary) << image.encodePNG();
    test_support::expectCleanLayout("events.png");

    setMaterial(GameConstants::MATERIAL_CRYSTAL, 1800);
    ASSERT_TRUE(tap(box, "slot_ten"));
    auto* slot = dynamic_cast<SlotPage*>(findNode(scene(), "slot_page"));
    ASSERT_NE(slot, nullptr);
    // The limit of 600 frames keeps a page that never reaches its waiting state from hanging the
    // run.
    for (int i = 0; i < 600 && !slot->isWaiting(); ++i) frames(1);
    slot->onSkip();
    image = settle(120);
    // Must stop the test here: with an empty grid the loop below would check nothing and pass.
    ASSERT_EQ(slot->getResultCells().size(), 10u);
    const uint32_t background = at(image, Vec2(20, H / 2));
    for (const auto& cell : slot->getResultCells())
        EXPECT_GT(distance(at(image, worldCentre(cell.get())), background), 20) << cell->getItemId();
    std::ofstream(picturePath("QV_SUPPLY_BOX_PICTURE", "supply_box.png"), std::ios::binary) << image.encodePNG();
    test_support::expectCleanLayout("supply_box.png");
}

}  // namespace
}  // namespace home_test

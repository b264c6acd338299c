// The weapon upgrade page in the middle of its star-up effect and the mine map, drawn for real on
// the off-screen context (1280 x 720) with the package's pictures and English texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "base/ShaderProgramManager.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "managers/MineMgr.h"
#include "managers/StringManager.h"
#include "managers/WeaponMgr.h"
#include "scenes/MineScene.h"
#include "scenes/UIDataCache.h"
#include "scenes/UpgradeScene.h"
#include "screens/progression/MineMap.h"
#include "screens/progression/MinePanel.h"
#include "screens/progression/RechargePopup.h"
#include "screens/progression/TurntableView.h"
#include "screens/progression/WeaponUpgradePanel.h"
#include "tests/screens/progression/ProgressionTestKit.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ScreenPixels.h"
#include "ui/PopupMgr.h"

namespace progression_test {
namespace {

// Draws the progression screens through a real GL context, reads the frame back, checks the layout
// and saves the picture in the build directory. Each test first puts the document, and where
// needed the clock, into a known state, then opens the scene and lets frames pass before it reads
// anything. Two tests also count colours, so a blank frame fails even when the layout is in order.
// The last test walks through five scenes and two popups once per language.
constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

class ProgressionDrawTest : public ProgressionTest {
protected:
    // The context is looked for before the rest of the set-up. Without one the test fails unless
    // QV_SKIP_GL is exactly "1", so a machine that cannot draw does not pass unnoticed. Both
    // macros return from here, leaving the renderer null.
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        ProgressionTest::SetUp();
        ShaderProgramManager::getInstance()->initShader();
        ShaderProgramManager::getInstance()->link();
        renderer = test_support::drawIntoContext(*context);
    }
    // The stream is a temporary, closed at the end of its statement, so the check after it opens a
    // finished file. It proves that the file can be opened, not that its content is right.
    void save(const engine::Image& image, const std::string& name) {
        const std::string path = std::string(QV_BINARY_DIR) + "/" + name;
        std::ofstream(path, std::ios::binary) << image.encodePNG();
        EXPECT_TRUE(std::ifstream(path).good()) << name;
    }
    // Distinct colours in a coarse grid of the picture: a drawn screen has many.
    static size_t colours(const engine::Image& image) {
        // At 1280 x 720 a step of 16 gives 80 x 45 = 3600 samples. A frame of one colour yields 1,
        // far below the 20 the tests want exceeded.
        std::set<uint32_t> seen;
        for (int y = 0; y < image.height(); y += 16)
            for (int x = 0; x < image.width(); x += 16) seen.insert(image.pixel(x, y));
        return seen.size();
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
};

TEST_F(ProgressionDrawTest, TheWeaponUpgradePageInTheMiddleOfItsStarUp) {
    WeaponItemSaver* weapon = GameDataMgr::getInst(0)->createWeapon(11);
    weapon->setItemId(1102);
    weapon->setLevel(12);
    weapon->setStar(2);
    // The price of the step from star 2 is read from the config and granted with some to spare, so
    // the test keeps working when the price changes.
    const BaseCost cost = *WeaponMgr::getUpStarCost(11, 2);
    setMaterial(cost.currency, cost.amount + 5000);
    for (const auto& [id, count] : cost.items) setMaterial(id, count + 3);
    UIDataCache::getInstance()->setWeaponId(11);
    UIDataCache::getInstance()->setUpgradeIndex(0);
    go(SceneManager::UPGRADE);
    auto* scene = dynamic_cast<UpgradeScene*>(director()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    auto* page = dynamic_cast<WeaponUpgradePanel*>(scene->getScreen());
    ASSERT_NE(page, nullptr);
    frames(30);
    tap("tab_upstar");
    frames(30);
    // Asks whether the step is allowed; 0 means yes. The star is 3 after the tap below, one above
    // the 2 set earlier, so this call with true does not itself raise it.
    ASSERT_EQ(WeaponMgr::upStar(11, 2, true), 0);
    tap("upgrade");
    ASSERT_EQ(weapon->getStar(), 3);
    frames(9);  // 0.15 s into the effect
    const engine::Image image = renderer->readFrame();
    EXPECT_GT(colours(image), 20u);
    test_support::expectCleanLayout("upgrade.png");
    save(image, "upgrade.png");
}

TEST_F(ProgressionDrawTest, TheMineMapWithAWorkingAndAFullMine) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->getMissionSaver()->setDifficultStageId(0, 20);
    MineMgr::getInst()->init();
    auto* mines = dynamic_cast<MineSaver*>(data->getSaver(MineSaver::NAME));
    mines->setViewed(true);
    setMaterial(102, 20);
    setMaterial(1120, 200);
    MineMgr* mgr = MineMgr::getInst();
    // The clock moves between the two starts as well as after them: when the scene opens, the
    // first job is 3 h 45 min old and the second 45 min.
    ASSERT_EQ(mgr->start(2, 3, 2), 0);
    clock.advance(3 * 3600'000);
    ASSERT_EQ(mgr->start(1, 5, 4), 0);
    clock.advance(45 * 60'000);
    go(SceneManager::MINE);
    auto* scene = dynamic_cast<MineScene*>(director()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    auto* map = dynamic_cast<MineMap*>(scene->getScreen());
    ASSERT_NE(map, nullptr);
    frames(60);
    const engine::Image image = renderer->readFrame();
    EXPECT_GT(colours(image), 20u);
    test_support::expectCleanLayout("mine.png");
    save(image, "mine.png");

    // The map's picture is already saved, so the panel opened here appears only in the second one.
    tap("mine_0");
    frames(30);
    ASSERT_EQ(map->getPanel()->getShownPage(), MinePanel::PAGE_WORKING);
    test_support::expectCleanLayout("mine_working.png");
    save(renderer->readFrame(), "mine_working.png");
}

// Every scene of the area and its popups, drawn in English and again in German (longer words),
// pass the layout check.
TEST_F(ProgressionDrawTest, TheProgressionScenesAreLaidOutAsAPlayerReadsThemInEnglishAndGerman) {
    // Prepared once, outside the language loop, so both passes draw the same progress and the same
    // weapon.
    GameDataMgr::getInst(0)->getMissionSaver()->setDifficultStageId(0, 20);
    MineMgr::getInst()->init();
    dynamic_cast<MineSaver*>(GameDataMgr::getInst(0)->getSaver(MineSaver::NAME))->setViewed(true);
    UIDataCache::getInstance()->setWeaponId(11);
    UIDataCache::getInstance()->setUpgradeIndex(0);
    const std::pair<const char*, int> scenes[] = {{"research", SceneManager::RESEARCH},
                                                  {"upgrade", SceneManager::UPGRADE},
                                                  {"mine", SceneManager::MINE},
                                                  {"shop", SceneManager::SHOP},
                                                  {"backpack", SceneManager::BACKPACK}};
    using Open = std::function<PopupBase*()>;
    // Held as functions because each pass needs a popup of its own, created while that pass's
    // language is set; the previous one has been removed by then.
    const std::pair<const char*, Open> popups[] = {{"recharge", [] { return RechargePopup::create(); }},
                                                   {"wheel", [] { return TurntableView::create(); }}};
    test_support::inEnglishAndGerman([&](const std::string& suffix) {
        for (const auto& [name, id] : scenes) {
            SCOPED_TRACE(name + suffix);
            go(id);
            frames(60);
            // Saved before the layout check, so there is a picture to look at when the check
            // fails. The suffix keeps one language from overwriting the other.
            save(renderer->readFrame(), std::string("layout_") + name + suffix + ".png");
            test_support::expectCleanLayout(name + suffix);
        }
        for (const auto& [name, open] : popups) {
            SCOPED_TRACE(name + suffix);
            PopupBase* popup = open();
            // A failure here leaves the lambda, not the whole test body.
            ASSERT_NE(popup, nullptr);
            // No scene change comes between the loops, so the popups open over the backpack, the
            // last scene shown.
            PopupMgr::getInstance()->addPopup(popup, false);
            frames(60);
            save(renderer->readFrame(), std::string("layout_") + name + suffix + ".png");
            test_support::expectCleanLayout(name + suffix);
            // Taken out of both the manager and the scene tree, or the recharge popup would still
            // be there when the wheel is drawn.
            PopupMgr::getInstance()->removePopup(popup);
            popup->removeFromParent();
        }
    });
}

}  // namespace
}  // namespace progression_test

// The campaign map and the loadout drawn for real on the off-screen context (1280 x 720, one
// design unit per pixel) with the package's pictures: the pictures of docs/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/ShaderProgramManager.h"
#include "config/ConfigDocumentFile.h"
#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "managers/StringManager.h"
#include "scenes/EquipScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneFactory.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/CommandCentreView.h"
#include "screens/campaign/EquipItem.h"
#include "screens/campaign/LoadoutView.h"
#include "screens/campaign/StageDropPanel.h"
#include "screens/campaign/StageMap.h"
#include "tests/screens/campaign/CampaignMapTestKit.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ScreenPixels.h"

namespace campaign_test {
namespace {

using test_support::at;
using test_support::distance;

constexpr int W = 1280;
constexpr int H = 720;

engine::GLContext* sharedContext() { return test_support::offscreenContext(); }

// Builds the real campaign scenes on top of the map fixture and reads them back as pictures. The
// renderer, shader programs, texts and scene builder are put in place here, so a test only
// prepares its data, calls go() and then draw().
class CampaignDrawTest : public CampaignMapTest {
protected:
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            // A missing context is a failure unless QV_SKIP_GL is exactly "1". GTEST_SKIP and FAIL
            // both return from SetUp, so the steps below can rely on a context.
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        renderer = test_support::drawIntoContext(*context);
        CampaignMapTest::SetUp();
        // The flag outlives the fixture objects: the tests share one context, so the programs are
        // linked by the first test that gets here and reused by the later ones.
        static bool linked = false;  // the programs come from the package
        if (!linked) {
            ShaderProgramManager::getInstance()->initShader();
            ShaderProgramManager::getInstance()->link();
            linked = true;
        }
        StringManager::getInstance()->init();  // the English texts
        ASSERT_TRUE(loadConfigDocumentFile("data/data_en.json"));
        CampaignScreens::registerAll();
        // With this builder go() opens the scenes of the game itself, which is why the tests can
        // cast the running scene to MainScene or EquipScene.
        builder = createGameScene;
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the screens registered last go before the base
        // fixture is torn down.
        CampaignScreens::unregisterAll();
        CampaignMapTest::TearDown();
    }
    // Returns the picture left after the given number of frames, so the count must be large enough
    // for the scene's opening animations to end.
    engine::Image draw(int frameCount) {
        frames(frameCount);
        return renderer->readFrame();
    }
    // The middle of the content size is converted from the node's own space, so scale and parents
    // are included. With one unit per pixel the result can be used directly as a pixel position.
    static engine::Vec2 centre(engine::Node* node) {
        const engine::Size& s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    }
    static void write(const engine::Image& image, const std::string& name) {
        const std::string path = std::string(QV_BINARY_DIR) + "/" + name;
        // The stream is a temporary and closes at the end of this statement, so the file is fully
        // written when the next line opens it to check that it exists.
        std::ofstream(path, std::ios::binary) << image.encodePNG();
        EXPECT_TRUE(std::ifstream(path).good());
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
};

TEST_F(CampaignDrawTest, TheMapZoomedOnTheSelectedMissionShowsItsRewardsAndFight) {
    go(SceneManager::MAIN);
    auto* scene = dynamic_cast<MainScene*>(director()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    auto* view = dynamic_cast<CommandCentreView*>(scene->getCommandCentre());
    ASSERT_NE(view, nullptr);
    StageMap* map = view->getMap();
    // This picture is the reference: the same points are read from it later, before the selection
    // has changed them.
    const engine::Image before = draw(90);  // the grid's wave, the stages and the mission points
    // Sequence id 0 is the main mission; at() throws if the frames above have not yet put its
    // point on the map.
    map->goCube(map->getSeqToCube().at(0));
    const engine::Image image = draw(60);
    StageDropPanel* panel = map->getDropPanel();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_FALSE(panel->getCells().empty());
    // Each cell's centre must have changed its colour by more than 20 from the reference picture.
    // The position is taken after the zoom and used for both pictures.
    for (const auto& cell : panel->getCells())
        EXPECT_GT(distance(at(image, centre(cell.get())), at(before, centre(cell.get()))), 20) << cell->getItemId();
    EXPECT_GT(distance(at(image, centre(map->getFightButton())), at(before, centre(map->getFightButton()))), 20);
    write(image, "campaign.png");
}

TEST_F(CampaignDrawTest, TheLoadoutShowsItsFourFilledSlots) {
    missions()->setDifficultStageId(0, 30);
    GameDataMgr* data = GameDataMgr::getInst(0);
    // The index is the slot, so slot 0 holds weapon 11 and slot 3 holds 22. The same array gives
    // the expected ids below.
    const int weapons[4] = {11, 12, 21, 22};
    // The slots are filled before the scene is opened, so the loadout has them when it is built.
    for (int slot = 0; slot < 4; ++slot) data->equip(slot, weapons[slot], true);
    go(SceneManager::EQUIP);
    auto* scene = dynamic_cast<EquipScene*>(director()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    auto* view = dynamic_cast<LoadoutView*>(scene->getLoadout());
    ASSERT_NE(view, nullptr);
    const engine::Image image = draw(60);
    for (int slot = 0; slot < 4; ++slot) {
        EquipItem* item = view->getItem(slot);
        EXPECT_EQ(item->getShownWeaponId(), weapons[slot]);
        EXPECT_TRUE(item->getWeaponContent()->isVisible());
        const uint32_t frame = at(image, centre(item->getWeaponFrame()));
        // A point 8 units in from the item's corner shows the card itself. The centre of the
        // weapon frame must differ from it, which tells a drawn frame from a bare card.
        const uint32_t card = at(image, item->convertToWorldSpace(engine::Vec2(8, 8)));
        EXPECT_GT(distance(frame, card), 20) << slot;
    }
    test_support::expectCleanLayout("loadout.png");
    write(image, "loadout.png");
}

// Every scene of the area, drawn in English and again in German (longer words), passes the
// layout check.
TEST_F(CampaignDrawTest, TheCampaignScenesAreLaidOutAsAPlayerReadsThemInEnglishAndGerman) {
    missions()->setDifficultStageId(0, 30);
    // The name labels the picture and the layout report, and the id is what go() opens.
    const std::pair<const char*, int> scenes[] = {{"command_centre", SceneManager::MAIN},
                                                  {"loadout", SceneManager::EQUIP},
                                                  {"combat", SceneManager::COMBAT_CENTER},
                                                  {"rankings", SceneManager::RANK},
                                                  {"championship", SceneManager::CHAMPIONSHIP}};
    // The callback runs once for each language. The suffix becomes part of the file name, so the
    // pictures of one language do not replace those of the other.
    test_support::inEnglishAndGerman([&](const std::string& suffix) {
        for (const auto& [name, id] : scenes) {
            SCOPED_TRACE(name + suffix);
            // The scene is opened again within each language, so its labels are made from the
            // texts in use at that moment.
            go(id);
            const engine::Image image = draw(60);
            write(image, std::string("layout_") + name + suffix + ".png");
            test_support::expectCleanLayout(name + suffix);
        }
    });
}

}  // namespace
}  // namespace campaign_test

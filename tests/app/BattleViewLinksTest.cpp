/*
 * Checks that installing the view links joins battle controllers and battle views in both
 * directions, and that uninstalling takes the links away again. Controllers reach the shake layer
 * of their own battle index, while view code starts and ends controllers and creates item cells
 * and result pages through link interfaces. Those interfaces are null when nothing is installed,
 * so the tests assert on them before use.
 */
#include <gtest/gtest.h>

#include "app/BattleController.h"
#include "app/BattleShakeHook.h"
#include "app/BattleViewLinks.h"
#include "base/LabelEx.h"
#include "battle/view/BattleControllerLink.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/BattleUiLink.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/ShakeLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "screens/campaign/ChampionshipResultPage.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/CommonItem.h"

namespace {

TEST(BattleViewLinksTest, ControllersShakeTheViewAndLayersStartAndEndTheirController) {
    BattleViewLinks::install();
    engine::RefPtr<ShakeLayer> layer = ShakeLayer::create();
    BattleSpriteMgr::getInstance(1)->setShakeLayer(layer.get());
    BattleController::getInstance(1)->shake(6);
    EXPECT_FLOAT_EQ(layer->getAmplitude(), 6);
    // Battle 0 shakes with 8, yet the layer registered for battle 1 keeps its amplitude of 6, so
    // the index decides which view moves.
    BattleController::getInstance(0)->shake(8);  // another battle's view
    EXPECT_FLOAT_EQ(layer->getAmplitude(), 6);

    ASSERT_NE(BattleControllerLink::get(), nullptr);
    BattleControllerLink::get()->start(1);
    EXPECT_TRUE(BattleController::getInstance(1)->isUpdateScheduled());
    BattleControllerLink::get()->end(1);
    EXPECT_FALSE(BattleController::getInstance(1)->isUpdateScheduled());
    // Index 5 has no controller, so the link has to cope with a missing one instead of calling
    // into it.
    BattleControllerLink::get()->start(5);  // no such battle: nothing

    BattleViewLinks::uninstall();
    EXPECT_FALSE(BattleShakeHook::isInstalled());
    EXPECT_EQ(BattleControllerLink::get(), nullptr);
    // The sprite manager is shared per index and outlives this test, so it is cleared before the
    // local reference is dropped and the pool drained.
    BattleSpriteMgr::getInstance(1)->clear();
    layer = nullptr;
    engine::AutoreleasePool::instance().drain();
}

class BattleUiLinkTest : public scenes_test::SceneTest {
protected:
    void TearDown() override {
        // The links are global. A test may already have uninstalled them itself, so this call must
        // also work a second time.
        BattleViewLinks::uninstall();
        SceneTest::TearDown();
    }
};

TEST_F(BattleUiLinkTest, TheResultPagesItemCellShowsTheCountAlone) {
    BattleViewLinks::install();
    ASSERT_NE(BattleUiLink::get(), nullptr);
    // The link hands back a general type. The cast gives null for any other kind of cell, which
    // the assertion below catches before the cell is used.
    auto* cell = dynamic_cast<CommonItem*>(BattleUiLink::get()->createItemCell(101, 7));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getItemId(), 101);
    EXPECT_EQ(cell->getNumHas(), 7);
    EXPECT_EQ(cell->getCountLabel()->getString(), "7");
}

TEST_F(BattleUiLinkTest, ADuelClosesOnTheChampionshipsOwnResultPage) {
    BattleViewLinks::install();
    ASSERT_NE(BattleViewServices::get(), nullptr);
    engine::Node* page = BattleViewServices::get()->createChampionshipResultPage();
    EXPECT_NE(dynamic_cast<ChampionshipResultPage*>(page), nullptr);
    BattleViewLinks::uninstall();
    EXPECT_EQ(BattleViewServices::get(), nullptr);
}

}  // namespace

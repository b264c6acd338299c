#include <gtest/gtest.h>

#include "app/BattleController.h"
#include "app/BattleShakeHook.h"
#include "app/BattleViewLinks.h"
#include "battle/view/BattleControllerLink.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/ShakeLayer.h"
#include "engine/base/AutoreleasePool.h"

namespace {

TEST(BattleViewLinksTest, ControllersShakeTheViewAndLayersStartAndEndTheirController) {
    BattleViewLinks::install();
    engine::RefPtr<ShakeLayer> layer = ShakeLayer::create();
    BattleSpriteMgr::getInstance(1)->setShakeLayer(layer.get());
    BattleController::getInstance(1)->shake(6);
    EXPECT_FLOAT_EQ(layer->getAmplitude(), 6);
    BattleController::getInstance(0)->shake(8);  // another battle's view
    EXPECT_FLOAT_EQ(layer->getAmplitude(), 6);

    ASSERT_NE(BattleControllerLink::get(), nullptr);
    BattleControllerLink::get()->start(1);
    EXPECT_TRUE(BattleController::getInstance(1)->isUpdateScheduled());
    BattleControllerLink::get()->end(1);
    EXPECT_FALSE(BattleController::getInstance(1)->isUpdateScheduled());
    BattleControllerLink::get()->start(5);  // no such battle: nothing

    BattleViewLinks::uninstall();
    EXPECT_FALSE(BattleShakeHook::isInstalled());
    EXPECT_EQ(BattleControllerLink::get(), nullptr);
    BattleSpriteMgr::getInstance(1)->clear();
    layer = nullptr;
    engine::AutoreleasePool::instance().drain();
}

}  // namespace

#include <gtest/gtest.h>

#include "base/NumberLabel.h"
#include "engine/render/Sprite.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneFactory.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/CurrencyNode.h"

namespace scenes_test {
namespace {

class HomeSceneTest : public SceneTest {};

// The counters refresh only on a material change, so a home scene that does not fill them at
// creation shows "-" until the player's next purchase.
TEST_F(HomeSceneTest, TheCountersShowThePlayersAmountsInTheHomeLookAtTheTopRight) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterial(CurrencyNode::CRYSTAL, 345 - data->getMaterial(CurrencyNode::CRYSTAL), 0);
    data->updateMaterial(CurrencyNode::COIN, 12000 - data->getMaterial(CurrencyNode::COIN), 0);
    builder = createGameScene;
    go(0);
    go(SceneManager::HOME);
    auto* home = dynamic_cast<HomeScene*>(director()->getRunningScene());
    ASSERT_NE(home, nullptr);
    CurrencyNode* crystals = home->getCrystalCounter();
    CurrencyNode* coins = home->getCoinCounter();
    ASSERT_NE(crystals, nullptr);
    ASSERT_NE(coins, nullptr);
    frames(60);  // the numbers count up to their targets
    EXPECT_EQ(crystals->getNumber()->getString(), "345");
    EXPECT_EQ(coins->getNumber()->getString(), "12000");
    for (CurrencyNode* counter : {crystals, coins}) {
        ASSERT_NE(counter->getHomeBackground(), nullptr);
        EXPECT_TRUE(counter->getHomeBackground()->isVisible());
    }
    const engine::Size window = director()->getWinSize();
    EXPECT_FLOAT_EQ(crystals->getBoundingBox().getMaxX(), window.width - 80);
    EXPECT_FLOAT_EQ(crystals->getBoundingBox().getMaxY(), window.height - 20);
    EXPECT_FLOAT_EQ(crystals->getBoundingBox().getMinX() - coins->getBoundingBox().getMaxX(), 10);
}

}  // namespace
}  // namespace scenes_test

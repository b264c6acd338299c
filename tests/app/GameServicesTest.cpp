/*
 * Checks that registering the game services connects the platform hooks and the UI to their real
 * implementations: purchase rewards open a reward popup, and the rating service becomes available.
 * The fixture registers everything on top of the scene test base and unregisters it before that
 * base is torn down.
 */
#include <gtest/gtest.h>

#include "app/GameServices.h"
#include "base/LabelEx.h"
#include "config/TextDefine.h"
#include "managers/StringManager.h"
#include "platform/PlatformUi.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/RewardPopup.h"
#include "ui/UiServices.h"

namespace {

class GameServicesTest : public scenes_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameServices::registerAll();
        go(1);
    }
    void TearDown() override {
        GameServices::unregisterAll();
        SceneTest::TearDown();
    }
};

TEST_F(GameServicesTest, ThePurchaseRewardsOpenTheRewardPopupUnderTheirTitle) {
    PlatformUiHooks::get().showRewards({}, TextDefine::PURCHASE);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr) << "no goods, no popup";
    // Two goods give two cells, one per entry and not one per unit: the amounts 5 and 2 do not add
    // cells.
    PlatformUiHooks::get().showRewards({{101, 5}, {2001, 2}}, TextDefine::PURCHASE);
    auto* popup = dynamic_cast<RewardPopup*>(PopupMgr::getInstance()->getTopPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCells().size(), 2u);
    ASSERT_NE(popup->getTitleLabel(), nullptr);
    // If both texts were equal, the title check below would also pass for a popup that ignored the
    // title it was given.
    ASSERT_NE(StringManager::getInstance()->getString(TextDefine::PURCHASE),
              StringManager::getInstance()->getString(TextDefine::Rewards));
    EXPECT_EQ(popup->getTitleLabel()->getString(), StringManager::getInstance()->getString(TextDefine::PURCHASE));
}

TEST_F(GameServicesTest, TheRateBoxReachesTheStoreRating) {
    EXPECT_NE(UiServices::ratingService(), nullptr);
    GameServices::unregisterAll();
    EXPECT_EQ(UiServices::ratingService(), nullptr);
    // Registers again so that TearDown starts from the same state as after the other test.
    GameServices::registerAll();
}

}  // namespace

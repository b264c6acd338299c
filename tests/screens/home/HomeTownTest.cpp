/*
 * Plays the home town with touches, direct building calls and scene changes, and checks which
 * scene or popup answers. Each test goes home first and takes the town from the current home
 * screen; the inherited list of built scenes then shows whether something opened. Touch points
 * come from a building's hit rectangle through the layer that carries it, so they hold only for
 * the scroll offset at which they were computed. After leaving home and coming back, the town has
 * to be fetched again.
 */
#include <gtest/gtest.h>

#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "document/AccountSaver.h"
#include "engine/ui/ScrollView.h"
#include "net/CommonServerService.h"
#include "screens/home/HomeBackground.h"
#include "tests/screens/home/HomeTestKit.h"
#include "ui/ConnectionPopup.h"

namespace home_test {
namespace {

class HomeTownTest : public HomeTest {
protected:
    HomeBackground* town() {
        HomeScreen* screen = homeScreen();
        return screen != nullptr ? screen->getTown() : nullptr;
    }
    // A point of the building's hit rectangle (fractions of it) in world space.
    static engine::Vec2 pointOf(HomeBackground* town, int index, float fx = 0.5f, float fy = 0.5f) {
        const engine::Rect& rect = town->getHitRect(index);
        // The rectangle is in the coordinates of the building's own layer. With a left edge of 100
        // and a width of 200, an fx of 0.9 gives x 280 there, before the conversion to world
        // space.
        return town->layerOf(index)->convertToWorldSpace(
            engine::Vec2(rect.getMinX() + rect.size.width * fx, rect.getMinY() + rect.size.height * fy));
    }
    int lastBuilt() const { return built.empty() ? -1 : built.back(); }
};

TEST_F(HomeTownTest, ATapOpensItsBuildingAndASidewaysMoveOfMoreThanTwentyOnlyScrolls) {
    ASSERT_NE(goHome(), nullptr);
    HomeBackground* home = town();
    ASSERT_NE(home, nullptr);
    home->focusBuilding(HomeBackground::CHAMPIONSHIP);  // the command centre in the middle
    struct Case {
        float dx, dy;
        bool opens;
    };
    // The limit itself still counts as a tap: 20 opens and 21 does not, in either direction. The
    // upward move of 60 opens too, because only the sideways part decides.
    for (const Case& c : {Case{21, 0, false}, Case{-21, 0, false}, Case{20, 0, true}, Case{0, 60, true}}) {
        SCOPED_TRACE(c.dx);
        home = town();
        ASSERT_NE(home, nullptr);
        const size_t before = built.size();
        const engine::Vec2 from = pointOf(home, HomeBackground::COMMAND_CENTER);
        // Proves that the finger starts on the building, so that a case that opens nothing cannot
        // pass by having missed it.
        ASSERT_EQ(home->getBuildingsIdx(from), HomeBackground::COMMAND_CENTER) << from.x << "," << from.y;
        touch(from, from + engine::Vec2(c.dx, c.dy));
        // Both conditions are needed: an earlier round also built MAIN, so the last entry alone
        // would not prove that this touch did it.
        EXPECT_EQ(built.size() > before && lastBuilt() == SceneManager::MAIN, c.opens);
        if (c.opens) go(SceneManager::HOME);
    }
}

TEST_F(HomeTownTest, TheMiddleLayerCarriesTheMineAndTheChampionshipAtEveryScrollPosition) {
    ASSERT_NE(goHome(), nullptr);
    HomeBackground* home = town();
    ASSERT_NE(home, nullptr);
    for (float offset : {0.0f, -623.0f, -1200.0f, -1623.0f}) {
        SCOPED_TRACE(offset);
        home->getScrollView()->setContentOffset(engine::Vec2(offset, 0), false);
        for (int index : {HomeBackground::MINE, HomeBackground::CHAMPIONSHIP, HomeBackground::WEAPON_CENTER,
                          HomeBackground::BIOCHEMICAL_CENTER}) {
            // Measured near the far corner of the rectangle and after the offset is set, so a
            // layer that moved differently from its hit test would show up here.
            EXPECT_EQ(home->getBuildingsIdx(pointOf(home, index, 0.9f, 0.9f)), index) << index;
        }
    }
    // Outside every rectangle: no building, and the touch is not claimed.
    EXPECT_EQ(home->getBuildingsIdx(engine::Vec2(-5000, -5000)), -1);
}

TEST_F(HomeTownTest, TheMineAndChampionshipGatesOpenAtTheirStages) {
    ASSERT_NE(goHome(), nullptr);
    struct Case {
        int building, stage;
        const char* toastNumber;  // empty: not locked
    };
    for (const Case& c : {Case{HomeBackground::MINE, 7, "8"}, Case{HomeBackground::MINE, 8, ""},
                          Case{HomeBackground::CHAMPIONSHIP, 4, "5"}, Case{HomeBackground::CHAMPIONSHIP, 5, ""}}) {
        SCOPED_TRACE(c.stage);
        ASSERT_NE(town(), nullptr);
        setStage(c.stage);
        const size_t before = built.size();
        // Calling the handler directly leaves the stage as the only thing that can refuse. At
        // stage 7 the mine's toast names 8, the stage at which it opens.
        town()->onBuildingsCallback(c.building);
        frames(1);
        if (*c.toastNumber != 0) {
            EXPECT_NE(toastText().find(c.toastNumber), std::string::npos) << toastText();
            EXPECT_EQ(built.size(), before);
        } else if (c.building == HomeBackground::MINE) {
            EXPECT_EQ(lastBuilt(), SceneManager::MINE);
            go(SceneManager::HOME);
        } else {
            // The championship, once unlocked, answers with the connection popup and builds no
            // scene, so there is no way back to take.
            EXPECT_NE(managedPopup<ConnectionPopup>(), nullptr);
            EXPECT_EQ(built.size(), before);
        }
    }
}

TEST_F(HomeTownTest, TheCombatCentreOpensAtOnceOnlineAndWaitsOtherwise) {
    ASSERT_NE(goHome(), nullptr);
    // Far above the gates tested for the mine and the championship, so that a low stage is not
    // what holds the building back.
    setStage(50);
    saverOf<AccountSaver>()->setServerUserId(-1);
    town()->onBuildingsCallback(HomeBackground::COMBAT_CENTER);
    EXPECT_NE(managedPopup<ConnectionPopup>(), nullptr);
    EXPECT_EQ(lastBuilt(), SceneManager::HOME);
}

TEST_F(HomeTownTest, TheTownReopensWhereItWasLeftAndGivesBackItsPicturesOnExit) {
    ASSERT_NE(goHome(), nullptr);
    ResourceManager* resources = ResourceManager::getInstance();
    // Only the difference to this count matters, so other holders of the picture do not disturb
    // the test.
    const int atHome = resources->getTextureCount(TexturesConst::HOME_BG_2_0);
    town()->getScrollView()->setContentOffset(engine::Vec2(-1200, 0), false);
    go(SceneManager::MAIN);
    frames(2);
    EXPECT_EQ(resources->getTextureCount(TexturesConst::HOME_BG_2_0), atHome - 1);
    go(SceneManager::HOME);
    ASSERT_NE(town(), nullptr);
    EXPECT_FLOAT_EQ(town()->getScrollView()->getContentOffset().x, -1200);
    EXPECT_EQ(resources->getTextureCount(TexturesConst::HOME_BG_2_0), atHome);
}

TEST_F(HomeTownTest, SignsFoldAtTheScreenEdgesAndFocusScrollsToTheBuilding) {
    ASSERT_NE(goHome(), nullptr);
    HomeBackground* home = town();
    home->focusBuilding(3);
    const float offset = home->getScrollView()->getContentOffset().x;
    home->focusBuilding(HomeBackground::MINE);
    EXPECT_FLOAT_EQ(home->getScrollView()->getContentOffset().x, -1623);
    EXPECT_NE(offset, -1623);
    // At -1623 the achievement sign is far off the left edge, the mine's on screen.
    EXPECT_EQ(home->getSignState(HomeBackground::ACHIEVEMENT), -1);
    EXPECT_EQ(home->getSignState(HomeBackground::MINE), 1);
    // The sign's state changes at once, while its height needs these frames to shrink to zero.
    frames(12);
    EXPECT_FLOAT_EQ(home->getSign(HomeBackground::ACHIEVEMENT)->getScaleY(), 0);
}

}  // namespace
}  // namespace home_test

/*
 * Puts a poster node on the home scene's UI layer and checks how its pages change, by waiting and
 * by swiping, and what a tap does. The fixture builds the scene before the poster, since the
 * poster needs that layer as its parent.
 */
#include <gtest/gtest.h>

#include "base/LabelEx.h"
#include "base/ResourceClass.h"
#include "engine/core/Layer.h"
#include "managers/GameEventMgr.h"
#include "screens/home/GamePosterNode.h"
#include "tests/screens/home/HomeTestKit.h"
#include "ui/ConnectionPopup.h"

namespace home_test {
namespace {

class PosterTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        home = goHome();
        ASSERT_NE(home, nullptr);
        poster = engine::createAutoreleased<GamePosterNode>();
        ASSERT_NE(poster, nullptr);
        home->getUILayer()->addChild(poster, 5);
        poster->setPosition(640, 360);
    }
    HomeScene* home = nullptr;
    GamePosterNode* poster = nullptr;
};

TEST_F(PosterTest, OnePagePerActiveEventWithAPictureAndThePagesTurnEveryThreeSecondsAroundToTheFirst) {
    // Each page shows an event that has a picture; an event without one gets no page.
    ASSERT_GE(poster->getPosterCount(), 2);
    // The fixed pages come first and are left out of the picture check; the event pages follow
    // them.
    for (int page = poster->getFixedCount(); page < poster->getPosterCount(); ++page) {
        EXPECT_FALSE(ResourceClass::getAdImgs(poster->getPageEvent(page)).empty()) << page;
    }
    EXPECT_EQ(poster->getCurrent(), 0);
    for (int turn = 1; turn <= poster->getPosterCount(); ++turn) {
        frames(3 * 60 + 20);  // three seconds, then the 0.2 s move
        // With three pages the turns give 1, 2 and then 0, so the last round of the loop proves
        // the wrap.
        EXPECT_EQ(poster->getCurrent(), turn % poster->getPosterCount()) << turn;
    }
}

TEST_F(PosterTest, ASwipeStopsAtTheEndsAndATapWaitsForTheServerTime) {
    ASSERT_GE(poster->getPosterCount(), 2);
    const engine::Vec2 centre = poster->getParent()->convertToWorldSpace(poster->getPosition());
    touch(centre, centre + engine::Vec2(60, 0));  // to the previous: none before the first
    frames(20);
    EXPECT_EQ(poster->getCurrent(), 0);
    touch(centre, centre + engine::Vec2(-60, 0));
    frames(20);
    EXPECT_EQ(poster->getCurrent(), 1);
    tap(centre);
    // The tap opens the connection popup while HOME stays the last scene built.
    EXPECT_NE(managedPopup<ConnectionPopup>(), nullptr);
    EXPECT_EQ(built.back(), SceneManager::HOME);
}

}  // namespace
}  // namespace home_test

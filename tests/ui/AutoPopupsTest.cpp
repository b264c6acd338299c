#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "document/PlayerSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AutoPopups.h"
#include "ui/GameMessageBox.h"

namespace {

class RecordingRating : public RatingService {
public:
    void rate() override { ++rated; }
    int rated = 0;
};

class AutoPopupsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UiServices::setRatingService(&rating);
    }
    void TearDown() override {
        UiServices::setRatingService(nullptr);
        UiTest::TearDown();
    }
    test_support::DocumentFixture document;
    RecordingRating rating;
};

TEST_F(AutoPopupsTest, TheManagersArmTheRateBoxThroughTheirHook) {
    PopupMgr::getInstance();  // registers itself when first made, as the game's start does
    ManagerHooks::ratePopup().setRatePopup(true);
    EXPECT_TRUE(PopupMgr::getInstance()->isRatePopupArmed());
    ManagerHooks::ratePopup().setRatePopup(false);
    EXPECT_FALSE(PopupMgr::getInstance()->isRatePopupArmed());
}

TEST_F(AutoPopupsTest, NoAutomaticPopupWhileTheRuleSaysNoOrATutorialRuns) {
    PopupMgr::getInstance()->setRatePopup(true);
    PopupMgr::getInstance()->onEnterScene(AutoPopups::SCENE_COMMAND_CENTER);  // the server said no prompt
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    EXPECT_TRUE(PopupMgr::getInstance()->isRatePopupArmed());
    engine::Node* tutorial = engine::Node::create();
    host.tutorial = tutorial;
    for (int scene : {1, 2, 3, 11}) PopupMgr::getInstance()->onEnterScene(scene);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
}

TEST_F(AutoPopupsTest, TheRateBoxRatesOnceAndSaves) {
    GameMessageBox* box = AutoPopups::showRateBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), box);
    seconds(0.3f);
    tap(centreOf(box->getOkButton()));
    tap(centreOf(box->getOkButton()));
    EXPECT_EQ(rating.rated, 1);
    EXPECT_TRUE(saverOf<PlayerSaver>()->getRated());
    EXPECT_FALSE(document.savedText().empty());
}

}  // namespace

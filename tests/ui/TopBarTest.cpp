/*
 * Drives the bar at the top of the screen and its currency counters through the document, the
 * update event and real taps. Amounts flow from the document into the counters; taps on the
 * buttons end as calls on the recording scene host, and a tap on the crystal counter ends in the
 * popup factory. The red dots come from a singleton, which has to be reset after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "base/util/EventDef.h"
#include "document/GameDataMgr.h"
#include "document/MineSaver.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/CommonTopBar.h"
#include "ui/CurrencyNode.h"
#include "ui/RedDotMgr.h"

namespace {

using engine::Vec2;

class TopBarTest : public ui_test::UiTest {
protected:
    void TearDown() override {
        // The dot trees belong to a singleton, so a shop dot made in one test would otherwise
        // still be there in the next.
        RedDotMgr::getInstance()->reset();
        UiTest::TearDown();
    }
    // Builds the bar from the state at the time of the call, so tests set starting amounts and red
    // dots first. The frame stepped at the end comes before any tap or measurement.
    CommonTopBar* bar() {
        CommonTopBar* topBar = CommonTopBar::create(0);
        uiLayer->addChild(topBar);
        topBar->setPosition(0, 640);
        frames(1);
        return topBar;
    }
    test_support::DocumentFixture document;
};

TEST_F(TopBarTest, TheCountersFollowEveryMaterialChange) {
    document.setMaterial(101, 1500);
    document.setMaterial(100, 30);
    CommonTopBar* topBar = bar();
    // The target number is compared, so no frames have to be stepped for the label to arrive at
    // it.
    EXPECT_EQ(topBar->getCoinNode()->getNumber()->getTargetNumber(), 1500);
    EXPECT_EQ(topBar->getCrystalNode()->getNumber()->getTargetNumber(), 30);
    document.setMaterial(100, 45);
    // The test changes the amount and then sends the event itself; the counter has to show 45 once
    // the event has gone out.
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    EXPECT_EQ(topBar->getCrystalNode()->getNumber()->getTargetNumber(), 45);
    // The crystal counter sits right of the coin counter, 30 apart.
    EXPECT_FLOAT_EQ(
        topBar->getCrystalNode()->getBoundingBox().getMinX() - topBar->getCoinNode()->getBoundingBox().getMaxX(), 30);
}

TEST_F(TopBarTest, BackAndShopGoThroughTheSceneHostAndTheShopButtonCarriesTheShopDot) {
    RedDotMgr::getInstance()->getTree(RedDotKind::Shop).ensure(2);
    CommonTopBar* topBar = bar();
    EXPECT_NE(topBar->getShopButton()->getChildByTag(RedDotMgr::TAG_RED_DOT), nullptr);
    tap(centreOf(topBar->getBackButton()));
    tap(centreOf(topBar->getShopButton()));
    // The order matters: the shop tab is chosen before the scene changes. The "back" suffix shows
    // that the scene change was asked to record the way back.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"goBack", "shop tab 0", "goScene 12 back"}));
    const Vec2 title = topBar->getTitle()->getPosition();
    topBar->hideShopButton();
    // Laying out again without the shop button must not shift the title.
    topBar->layoutBase();
    EXPECT_EQ(topBar->getTitle()->getPosition(), title);
}

TEST_F(TopBarTest, OnlyTheCrystalCounterOpensTheTopUpAndTakesTheTouch) {
    int below = 0;
    engine::Node* content = engine::Node::create();
    // The content sits at -1, below the bar, so its listener only counts touches that the bar lets
    // through.
    uiLayer->addChild(content, -1);
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below, true; };
    engine::EventDispatcher::getInstance().addNodeListener(listener, content);
    CommonTopBar* topBar = bar();
    tap(centreOf(topBar->getCoinNode()));
    EXPECT_TRUE(factory.created.empty());
    // The coin counter opens nothing and passes its touch on. The crystal counter keeps its touch,
    // so this count stays at 1 after the second tap.
    EXPECT_EQ(below, 1);
    tap(centreOf(topBar->getCrystalNode()));
    EXPECT_EQ(factory.created, std::vector<std::string>{"recharge"});
    EXPECT_EQ(below, 1);
}

TEST_F(TopBarTest, TheHomeLookIsMadeOnceAndTheWorkerCounterShowsItsTotal) {
    CurrencyNode* coin = CurrencyNode::create(CurrencyNode::COIN, true);
    coin->setHomeStyle(true);
    coin->setHomeStyle(false);
    coin->setHomeStyle(true);
    // Switching the home look on, off and on again must reuse the first background instead of
    // making a second one.
    EXPECT_EQ(coin->homeBackgroundsMade(), 1);
    EXPECT_TRUE(coin->getHomeBackground()->isVisible());
    const std::string icon = coin->getIconPath();
    // Loading the same currency again must not swap the home icon for another one.
    coin->loadItem(CurrencyNode::COIN);
    EXPECT_EQ(coin->getIconPath(), icon);

    document.setMaterial(102, 2);
    saverOf<MineSaver>()->setWorkerTotal(6);
    CurrencyNode* workers = CurrencyNode::create(CurrencyNode::WORKER, true);
    workers->updateData();
    EXPECT_EQ(workers->getNumber()->getTargetNumber(), 2);
    bool total = false;
    for (engine::Node* child : workers->getChildren()) {
        // The total is a label among the counter's children, so it is looked for by its exact
        // text, leading blank included.
        if (auto* label = dynamic_cast<LabelEx*>(child)) total = total || label->getString() == " / 6";
    }
    EXPECT_TRUE(total);
    // Workers gained while the counter is shown raise its total, never "20 / 0".
    GameDataMgr::getInst(0)->updateMaterial(102, 20, 0);
    workers->updateData();
    // Reset before the second search, or the match found for " / 6" would let this one pass too.
    total = false;
    for (engine::Node* child : workers->getChildren()) {
        if (auto* label = dynamic_cast<LabelEx*>(child)) total = total || label->getString() == " / 26";
    }
    EXPECT_TRUE(total);
}

}  // namespace

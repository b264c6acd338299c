// The lucky wheel, the shop scene's tabs and the store of owned goods.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/TabCtrl.h"
#include "base/util/EventDef.h"
#include "config/ItemConfig.h"
#include "config/RewardSpinConfig.h"
#include "config/TextDefine.h"
#include "scenes/BackpackScene.h"
#include "scenes/ShopScene.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/ShopPages.h"
#include "screens/progression/TurntableView.h"
#include "tests/screens/progression/ShopTestKit.h"
#include "ui/CommonTopBar.h"
#include "ui/ComposePopup.h"
#include "ui/ItemContainer.h"
#include "ui/MineSlider.h"
#include "ui/SellPopup.h"

namespace {

// Drives the lucky wheel, the shop and the goods store through the shared shop test kit, with
// small config tables written inside each test. The wheel tests open the view as a popup, send the
// video-complete event by hand and step time forward to follow one spin from request to prize. The
// scene tests make a real scene the running one and then select tabs, run actions and read the
// labels. Config, popup manager and stored tab index are state shared with the screens, so a test
// sets them before it opens a screen and clears popups between cases.
class LuckyWheelViewTest : public shop_test::ShopScreenTest {
protected:
    TurntableView* open(const std::string& rows) {
        config.load<RewardSpinConfig>(rows);
        TurntableView* wheel = TurntableView::create();
        EXPECT_NE(wheel, nullptr);
        PopupMgr::getInstance()->addPopup(wheel, false);
        frames(1);
        return wheel;
    }
    // The same event, with no payload, stands for a video the wheel asked for and for one it did
    // not. What tells them apart is whether the wheel is waiting when it arrives.
    static void videoCompletes() { GameDataMgr::updateEvent(EventDef::SYS_AD_COMPLETE, nullptr); }
};

TEST_F(LuckyWheelViewTest, OnlyItsOwnVideoSpinsAndThePrizeIsSavedBeforeTheLightRuns) {
    // With weights 0 and 5 only the second row can be drawn, so index 1 and three pieces of 1002
    // are certain without fixing the random numbers.
    TurntableView* wheel = open(R"([{"item":1001,"num":20,"weight":0},{"item":1002,"num":3,"weight":5}])");
    ASSERT_EQ(wheel->getItems().size(), 2u);
    EXPECT_EQ(wheel->getGoButton()->getName(), "spin");
    videoCompletes();
    EXPECT_FALSE(wheel->isSpinning()) << "a video another screen asked for";

    wheel->onShowAd();
    EXPECT_TRUE(wheel->isWaitingForVideo());
    EXPECT_FALSE(wheel->getGoButton()->isEnabled());
    // Taken after the request but before the video ends, so a later difference in the text comes
    // from the prize and not from opening the wheel.
    const std::string saved = document.savedText();
    videoCompletes();
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(wheel->getTargetIndex(), 1);
    EXPECT_EQ(document.data()->getMaterial(1002), 3) << "given at once";
    EXPECT_NE(document.savedText(), saved) << "and saved";
    videoCompletes();
    EXPECT_EQ(document.data()->getMaterial(1002), 3) << "one video, one prize";

    // At least 1.5 s of light, stopping on the prize; then its window, and the wheel closes with it.
    seconds(1.4f);
    EXPECT_TRUE(wheel->isSpinning());
    // Together 1.7 s: the light must still run at 1.4 s and have stopped by now.
    seconds(0.3f);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(wheel->getLitIndex(), 1);
    // Leaves time for the prize window to open. The count is read once more below because the
    // window shows a prize already given and must not add a second 3.
    seconds(1.0f);
    EXPECT_EQ(popups(), 2u) << "the wheel and the prize window";
    EXPECT_EQ(document.data()->getMaterial(1002), 3);
}

TEST_F(LuckyWheelViewTest, AWheelWithNothingToWinOffersNoSpinAndRowsPastEightAreLeftOut) {
    // An empty table, a table whose total weight is 0, and nine equal rows of which eight are
    // kept.
    const struct {
        const char* rows;
        size_t items;
        bool offered;
    } cases[] = {
        {"[]", 0, false},
        {R"([{"item":101,"num":5,"weight":0}])", 1, false},
        {R"([{"item":101,"num":1,"weight":1},{"item":101,"num":2,"weight":1},{"item":101,"num":3,"weight":1},
             {"item":101,"num":4,"weight":1},{"item":101,"num":5,"weight":1},{"item":101,"num":6,"weight":1},
             {"item":101,"num":7,"weight":1},{"item":101,"num":8,"weight":1},{"item":101,"num":9,"weight":1}])",
         8, true},
    };
    for (const auto& c : cases) {
        TurntableView* wheel = open(c.rows);
        EXPECT_EQ(wheel->getItems().size(), c.items) << c.rows;
        EXPECT_EQ(wheel->getGoButton()->isEnabled(), c.offered) << c.rows;
        // Called directly, so the disabled button cannot stop it: the wheel itself has to refuse
        // when there is nothing to win.
        wheel->onShowAd();
        EXPECT_EQ(wheel->isWaitingForVideo(), c.offered) << c.rows;
        PopupMgr::getInstance()->clear();
        wheel->removeFromParent();
    }
}

class ShopSceneTest : public shop_test::ShopScreenTest {
protected:
    void TearDown() override {
        // The factory is static and outlives the test, while the one set below holds a reference
        // to a local counter. It has to be dropped before another scene could call it.
        ShopScene::setPageFactory(nullptr);
        ShopScreenTest::TearDown();
    }
    // Makes a new S the running scene and returns it after two frames. The pointer is not retained
    // here, so one from an earlier call must not be used once the next call has replaced its
    // scene.
    template <class S>
    S* run() {
        S* scene = engine::createAutoreleased<S>();
        EXPECT_NE(scene, nullptr);
        director()->replaceScene(scene);
        frames(2);
        // The kit's own scene has gone: popups open on this one.
        host.popupLayer = scene->getPopupLayer();
        host.systemLayer = scene->getSystemLayer();
        return scene;
    }
};

TEST_F(ShopSceneTest, TheStoredTabIsClampedAndEachPageIsMadeOnce) {
    int made = 0;
    ShopScene::setPageFactory([&made](int tab, const engine::Size& size) {
        ++made;
        return ShopPages::create(tab, size);
    });
    // Stored -1 opens tab 0, 7 opens the last tab, 3, and 1 is kept as it is.
    for (auto [stored, opened] : {std::pair{-1, 0}, {7, 3}, {1, 1}}) {
        UIDataCache::getInstance()->setShopTabIdx(stored);
        ShopScene* shop = run<ShopScene>();
        EXPECT_EQ(shop->getTabBar()->getSelectedIndex(), opened) << stored;
        EXPECT_NE(shop->getPage(opened), nullptr) << stored;
    }
    // Three scenes were opened and three pages made, so a scene builds the page it opens on and
    // not all four.
    EXPECT_EQ(made, 3);
    UIDataCache::getInstance()->setShopTabIdx(1);
    ShopScene* shop = run<ShopScene>();
    ASSERT_EQ(shop->getTabBar()->getSelectedIndex(), 1);
    made = 0;
    // Earlier plays may already be counted, so the check below looks at the difference: one sound
    // for each of the two selections.
    const int sounds = effectsPlayed("sounds/ui/button_physics.mp3");
    shop->getTabBar()->selected(0, false);
    frames(30);
    shop->getTabBar()->selected(1, false);
    EXPECT_EQ(made, 1) << "tab 1's page existed";
    EXPECT_EQ(effectsPlayed("sounds/ui/button_physics.mp3"), sounds + 2);
    // A shortage of crystals brings the crystal page back.
    GameDataMgr::updateEvent(EventDef::UI_lackCrystal, nullptr);
    // Tab 1 was selected just before the event, so 0 here is the event's doing.
    EXPECT_EQ(shop->getTabBar()->getSelectedIndex(), 0);
    EXPECT_EQ(shop->getTopBar()->getShopButton()->isVisible(), false);
    // These point into the shop scene's layers and must be cleared before that scene is replaced.
    host.popupLayer = host.systemLayer = nullptr;
    director()->replaceScene(engine::Scene::create());
    frames(1);
    // The index was 1 when this scene opened, so 0 shows that the scene wrote back the tab it
    // ended on.
    EXPECT_EQ(UIDataCache::getInstance()->getShopTabIdx(), 0);
}

TEST_F(ShopSceneTest, TheStoreSellsComposesOrDecomposesTheSelectedItem) {
    // 1001 has a price and compose data: it is sold. 1002 composes; the fragment and the cube decompose.
    config.load<ItemConfig>(R"([{"item_id":1001,"sell_price":10,"compose_item":1002,"compose_cost":3},
                                {"item_id":1002,"sell_price":0,"compose_item":1003,"compose_cost":3},
                                {"item_id":2011,"sell_price":0,"compose_item":0,"compose_cost":0}])");
    // Five kinds are held, but the three grids checked below have 2 + 1 + 1 = 4 cells; 4001 is
    // expected in none of them.
    for (auto [id, count] : {std::pair{1001, 5}, {1002, 7}, {2011, 3}, {3001, 2}, {4001, 1}})
        document.setMaterial(id, count);
    BackpackScene* store = run<BackpackScene>();
    EXPECT_EQ(store->getGrid(0)->getTableView()->numberOfCells(), 2);
    EXPECT_EQ(store->getGrid(1)->getTableView()->numberOfCells(), 1);
    EXPECT_EQ(store->getGrid(2)->getTableView()->numberOfCells(), 1);
    const struct {
        int tab;
        int index;
        int item;
        int kind;
        bool rank;
    } cases[] = {{0, 0, 1001, BackpackScene::SELL, false},
                 {0, 1, 1002, BackpackScene::SYNTHESIZE, false},
                 {1, 0, 2011, BackpackScene::DECOMPOSE, true},
                 {2, 0, 3001, BackpackScene::DECOMPOSE, false}};
    for (const auto& c : cases) {
        store->getTabBar()->selected(c.tab, false);
        store->getGrid(c.tab)->select(c.index);
        store->updateItem();
        ASSERT_EQ(store->getCurrentItem(), c.item);
        EXPECT_TRUE(store->getActionButton()->isVisible());
        EXPECT_EQ(store->getRankBadge()->isVisible(), c.rank) << c.item;
        // Read before the action runs, so the popup is judged by what the button offered at that
        // moment.
        const int kind = store->getActionKind();
        EXPECT_EQ(kind, c.kind) << c.item;
        store->onFunc();
        PopupBase* popup = PopupMgr::getInstance()->getTopPopup();
        // Composing and decomposing share one popup class; selling has its own.
        if (kind == BackpackScene::SELL) {
            EXPECT_NE(dynamic_cast<SellPopup*>(popup), nullptr) << c.item;
        } else {
            EXPECT_NE(dynamic_cast<ComposePopup*>(popup), nullptr) << c.item;
        }
        PopupMgr::getInstance()->clear();
        if (popup != nullptr) popup->removeFromParent();
    }
    // Selling one piece refreshes the grids and the count.
    store->getTabBar()->selected(0, false);
    store->getGrid(0)->select(0);
    store->updateItem();
    store->onFunc();
    auto* sell = dynamic_cast<SellPopup*>(PopupMgr::getInstance()->getTopPopup());
    ASSERT_NE(sell, nullptr);
    // With 5 held, setting the slider to 1 sells a single piece, which leaves 4 in the document
    // and "x4" on the label.
    sell->getSlider()->changePercent(1);
    sell->onSell();
    EXPECT_EQ(document.data()->getMaterial(1001), 4);
    EXPECT_EQ(store->getCountLabel()->getString(), "x4");
}

}  // namespace

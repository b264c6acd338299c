/*
 * Checks the widgets that show items, from single cells and icons to the reward and shortage
 * popups, against small config tables and a test document. Cells and icons are loaded directly and
 * questioned about which of their parts are visible. Popups go through the popup manager and are
 * tapped, because dismissal and callbacks depend on it. The shortage tests follow a purchase from
 * the price shown, through the crystals held in the document, to the items received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BrightenSprite.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/AccessoryConfig.h"
#include "config/ItemAutoSupplyConfig.h"
#include "document/GameDataMgr.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/CommonItem.h"
#include "ui/ItemBgSprite.h"
#include "ui/ItemSprite.h"
#include "ui/LackItemsPopup.h"
#include "ui/MaterialInfoPopup.h"
#include "ui/MaterialNeedItem.h"
#include "ui/PriceNode.h"
#include "ui/RewardPopup.h"

namespace {

using engine::RefPtr;
using engine::Vec2;
using ui_test::made;

class ItemWidgetsTest : public ui_test::UiTest {
protected:
    // The expected values below come from these tables. Accessory 2003 has rank 3 and 2001 rank 1.
    // Item 1001 is sold in packs of 5 for 20 crystals, 1002 has a pack size of 0, and 1003 is not
    // listed at all.
    void SetUp() override {
        UiTest::SetUp();
        config.load<AccessoryConfig>(R"([{"accessory_id": 2003, "rank": 3}, {"accessory_id": 2001, "rank": 1}])");
        config.load<ItemAutoSupplyConfig>(
            R"([{"item_id": 1001, "num": 5, "crystal": 20}, {"item_id": 1002, "num": 0, "crystal": 9}])");
    }
    void TearDown() override {
        // Frames made by shows() are registered under this fixture, so they are released while it
        // still exists.
        ResourceManager::getInstance()->releaseResources(this);
        UiTest::TearDown();
    }
    // Compares textures and not frames, so it relies on one path leading to one texture. A path
    // that gives no frame counts as not shown.
    bool shows(engine::Sprite* sprite, const char* path) {
        engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path);
        return frame != nullptr && sprite->getTexture() == frame->getTexture();
    }
    test_support::DocumentFixture document;
    test_support::ConfigFixture config;
};

TEST_F(ItemWidgetsTest, AnEmptyCellShowsTheLockAndNoNumber) {
    RefPtr<CommonItem> cell = made<CommonItem>();
    cell->loadData(1001, 5, -1);
    // The cell is filled first, so the empty id has to undo what the earlier load showed, even
    // though the count is still 5.
    cell->loadData(0, 5, -1);
    EXPECT_TRUE(cell->getLock()->isVisible());
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
    EXPECT_FALSE(cell->getItemSprite()->isVisible());
}

// The parts vary independently. 2003 and 3002 are both gold, but just 2003 has a badge; 2001 is
// not gold and still loses the background. The frame takes the accessory's rank from the table,
// while cube 3002 gets 5 and plain item 1001 gets 1.
TEST_F(ItemWidgetsTest, FragmentsAndCubesGetTheGoldLook) {
    struct Case {
        int id;
        bool gold;
        bool background;
        bool badge;
        int frameRank;
    };
    for (const Case& c : {Case{2003, true, false, true, 3}, Case{3002, true, false, false, 5},
                          Case{2001, false, false, true, 1}, Case{1001, false, true, false, 1}}) {
        RefPtr<CommonItem> cell = made<CommonItem>();
        cell->loadData(c.id, 4, -1);
        EXPECT_EQ(cell->isGold(), c.gold) << c.id;
        EXPECT_EQ(cell->getBgNode()->isVisible(), c.background) << c.id;
        EXPECT_EQ(cell->getRankBadge()->isVisible(), c.badge) << c.id;
        EXPECT_TRUE(
            shows(cell->getStrip(), c.gold ? TexturesConst::ITEM_NUM_BG_GOLD : TexturesConst::ITEM_NUM_BG_BLACK))
            << c.id;
        EXPECT_EQ(cell->getItemSprite()->getRankFrame()->getRank(), c.frameRank) << c.id;
    }
}

TEST_F(ItemWidgetsTest, ACubeIconShowsItsAnimationAndASkinShowsItsBox) {
    RefPtr<ItemSprite> icon = made<ItemSprite>();
    icon->loadData(3005, false);
    ASSERT_NE(icon->getCubeSkeleton(), nullptr);
    EXPECT_TRUE(icon->getCubeSkeleton()->isVisible());
    EXPECT_FALSE(icon->getRankFrame()->isVisible());
    EXPECT_STREQ(ItemSprite::cubeAnimation(3005), "jujita_play");
    // Loading the same id returns early, so the changed flag has no effect and the rank frame
    // stays hidden.
    icon->loadData(3005, true);  // same id: nothing changes
    EXPECT_FALSE(icon->getRankFrame()->isVisible());
    // An icon can be reused for another kind of item: the skeleton stays in place but is hidden,
    // and the box picture takes over.
    icon->loadData(4101, true);
    EXPECT_FALSE(icon->getCubeSkeleton()->isVisible());
    EXPECT_TRUE(icon->getBrightenSprite()->isVisible());
    EXPECT_FLOAT_EQ(icon->getBrightenSprite()->getScale(), 0.7f);
}

TEST_F(ItemWidgetsTest, TheCountColourChangesAtOnceAndPartsReadPartOverCount) {
    RefPtr<CommonItem> cell = made<CommonItem>();
    cell->loadData(1001, 10, 3);
    EXPECT_EQ(cell->getCountLabel()->getString(), "3 / 10");
    cell->setNumColor(engine::Color3B(255, 0, 0));
    EXPECT_EQ(cell->getCountLabel()->getColor(), engine::Color3B(255, 0, 0));
    // A later load must not reset a colour the caller has set.
    cell->loadData(1001, 11, 3);
    EXPECT_EQ(cell->getCountLabel()->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(ItemWidgetsTest, ATapOnAnIconOpensTheItemCardButADragOrAHiddenIconDoesNot) {
    engine::Node* holder = engine::Node::create();
    uiLayer->addChild(holder);
    RefPtr<ItemSprite> icon = made<ItemSprite>();
    icon->loadData(1001, true);
    holder->addChild(icon.get());
    icon->setPosition(400, 300);
    frames(1);
    const Vec2 centre = centreOf(icon.get());

    // The drag starts and ends 30 from the centre on either side, so it passes right over the icon
    // without counting as a tap.
    touches.drag(centre + Vec2(-30, 0), centre + Vec2(30, 0));
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    // Hides the parent and not the icon, so the icon has to look at its ancestors before it
    // accepts a touch.
    holder->setVisible(false);
    tap(centre);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    holder->setVisible(true);
    tap(centre);
    auto* card = dynamic_cast<MaterialInfoPopup*>(PopupMgr::getInstance()->getTopPopup());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getItemId(), 1001);
    // The document holds none of item 1001, so the card reads 0.
    EXPECT_EQ(card->getOwnedLabel()->getString(), "0");
}

// The arguments are id, needed, owned. With 7 of 20 the need is red; at 20 of 20 it is met, so
// equality is enough. The need label ends in a slash because the owned number is a label of its
// own.
TEST_F(ItemWidgetsTest, ANeedRowIsRedOnlyWhileTooFewAreOwned) {
    RefPtr<MaterialNeedItem> row = made<MaterialNeedItem>();
    row->loadData(1001, 20, 7);
    EXPECT_EQ(row->getNeedLabel()->getString(), "20 / ");
    EXPECT_EQ(row->getNeedLabel()->getColor(), MaterialNeedItem::SHORT_COLOR);
    EXPECT_EQ(row->getOwnedLabel()->getTargetNumber(), 7);
    row->loadData(1001, 20, 20);
    EXPECT_EQ(row->getNeedLabel()->getColor(), MaterialNeedItem::MET_COLOR);
    row->loadData(2003, 5, 1);
    EXPECT_FALSE(row->getBackground()->isVisible());
    row->loadData(0, 0, 0);
    EXPECT_TRUE(row->getLock()->isVisible());
    EXPECT_FALSE(row->getOwnedLabel()->isVisible());
}

// Columns are the item count held between 4 and 5, and rows are the count divided by 5, rounded
// up: 6 items need 2 rows and 11 need 3.
TEST_F(ItemWidgetsTest, RewardGridsAreFourOrFiveWideAndFiveToARow) {
    struct Case {
        int items;
        int columns;
        int rows;
    };
    for (const Case& c : {Case{1, 4, 1}, Case{4, 4, 1}, Case{5, 5, 1}, Case{6, 5, 2}, Case{11, 5, 3}}) {
        RefPtr<RewardPopup> popup = made<RewardPopup>();
        popup->loadData(ItemAmounts(static_cast<size_t>(c.items), {1001, 3}), 0);
        EXPECT_EQ(popup->getColumns(), c.columns) << c.items;
        EXPECT_EQ(popup->getRows(), c.rows) << c.items;
        if (c.items > 5) {
            const auto& cells = popup->getCells();
            // Cell 5 is the sixth and opens the second row: same x as the first cell, lower y.
            EXPECT_FLOAT_EQ(cells[5]->getPositionX(), cells[0]->getPositionX()) << c.items;
            EXPECT_LT(cells[5]->getPositionY(), cells[0]->getPositionY()) << c.items;
        }
    }
}

// Way 0 is OK, 1 the close button, 2 a tap outside and 3 the manager removing its top popup. Each
// is done twice in a row, so a popup that is already closing must not run its callback again.
TEST_F(ItemWidgetsTest, EveryWayOfDismissingARewardRunsItsCallbackOnce) {
    for (int way = 0; way < 4; ++way) {
        int runs = 0;
        RefPtr<RewardPopup> popup = made<RewardPopup>();
        popup->loadData({{1001, 3}}, 0);
        popup->setCallback([&runs](PopupBase*) { ++runs; });
        PopupMgr::getInstance()->addPopup(popup.get(), true);
        seconds(0.3f);
        const Vec2 where = way == 0   ? centreOf(popup->getOkButton())
                           : way == 1 ? centreOf(popup->getCloseButton())
                                      : Vec2(10, 10);
        if (way == 3) {
            PopupMgr::getInstance()->removeTopPopup();
            PopupMgr::getInstance()->removeTopPopup();
        } else {
            tap(where);
            tap(where);
        }
        frames(2);
        EXPECT_EQ(runs, 1) << way;
        // Leaves the popup time to finish closing before the next pass. The callback holds a
        // reference to runs, which ends with this one.
        seconds(0.2f);
    }
}

// A shortage of 7 needs two packs of 5, so 10 are bought for 2 x 20 = 40 crystals. 1002 and 1003
// cannot be bought, so they get neither a cell nor a share of the price.
TEST_F(ItemWidgetsTest, AShortageIsRoundedUpToWholePacksAndUnlistedOrEmptyPacksAreLeftOut) {
    RefPtr<LackItemsPopup> popup = made<LackItemsPopup>();
    popup->loadData({{1001, 7}, {1002, 3}, {1003, 4}}, 0);
    EXPECT_EQ(popup->getPurchases(), (ItemAmounts{{1001, 10}}));
    EXPECT_EQ(popup->getPrice(), 40);
    ASSERT_EQ(popup->getCells().size(), 1u);
    EXPECT_EQ(popup->getCells()[0]->getNumHas(), 10);
}

// Tries both sides of the price: 7 missing cost 40, so 39 crystals fall one short and 40 are just
// enough. Material 100 is the crystal balance.
TEST_F(ItemWidgetsTest, AutoFillBuysOnceWithEnoughCrystalsElseOpensTheTopUp) {
    for (int crystals : {39, 40}) {
        document.setMaterial(100, crystals);
        // The document outlives the pass, so the stock is set anew each time.
        document.setMaterial(1001, 0);
        int retries = 0;
        RefPtr<LackItemsPopup> popup = made<LackItemsPopup>();
        popup->loadData({{1001, 7}}, 0);
        popup->setCallback([&retries](PopupBase*) { ++retries; });
        PopupMgr::getInstance()->addPopup(popup.get(), true);
        seconds(0.3f);
        EXPECT_EQ(popup->getPriceNode()->getLabel()->getColor(),
                  crystals < 40 ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
        // Forgets popups created earlier, so the list holds just what the two taps bring up.
        factory.created.clear();
        tap(centreOf(popup->getSupplementButton()));
        tap(centreOf(popup->getSupplementButton()));
        if (crystals < 40) {
            EXPECT_EQ(factory.created, std::vector<std::string>{"recharge"});  // the top-up then covers the button
            EXPECT_EQ(document.data()->getMaterial(100), 39);
            EXPECT_EQ(retries, 0);
            EXPECT_FALSE(popup->isClosing());
        } else {
            EXPECT_TRUE(factory.created.empty());
            // The second tap must not buy again: 40 - 40 leaves 0, two packs add 10, and the
            // callback runs once. The purchase also has to reach the saved document.
            EXPECT_EQ(document.data()->getMaterial(100), 0);
            EXPECT_EQ(document.data()->getMaterial(1001), 10);
            EXPECT_EQ(retries, 1);
            EXPECT_TRUE(popup->isClosing());
            EXPECT_FALSE(document.savedText().empty());
        }
        // In the pass with 39 crystals the shortage popup is still open and would cover the next
        // one.
        PopupMgr::getInstance()->clear();
        seconds(0.2f);
    }
}

TEST_F(ItemWidgetsTest, ClosingTheShortagePopupBuysNothingAndRunsNoCallback) {
    // More than the price of 40, so an unchanged balance shows that closing bought nothing, and
    // not that the crystals ran short.
    document.setMaterial(100, 100);
    int retries = 0;
    RefPtr<LackItemsPopup> popup = made<LackItemsPopup>();
    popup->loadData({{1001, 7}}, 0);
    popup->setCallback([&retries](PopupBase*) { ++retries; });
    PopupMgr::getInstance()->addPopup(popup.get(), true);
    seconds(0.3f);
    tap(Vec2(10, 10));
    frames(2);
    EXPECT_TRUE(popup->isClosing());
    // Unlike the reward popup, this one keeps its callback for a purchase and does not run it when
    // dismissed.
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(document.data()->getMaterial(100), 100);
}

}  // namespace

namespace {

class ShortagePriceTest : public ItemWidgetsTest {};

TEST_F(ShortagePriceTest, ThePriceTurnsWhiteOnceATopUpBringsEnoughCrystals) {
    document.setMaterial(100, 10);
    RefPtr<LackItemsPopup> popup = made<LackItemsPopup>();
    popup->loadData({{1001, 7}}, 0);
    PopupMgr::getInstance()->addPopup(popup.get(), true);
    frames(1);
    EXPECT_EQ(popup->getPriceNode()->getLabel()->getColor(), engine::Color3B(255, 0, 0));
    document.setMaterial(100, 40);
    // The colour is read straight after the event with no frame between, so the popup has to
    // repaint while the event is handled.
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    EXPECT_EQ(popup->getPriceNode()->getLabel()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(ShortagePriceTest, ACellWithoutItsNumberKeepsItHiddenAcrossLoads) {
    RefPtr<CommonItem> cell = made<CommonItem>();
    const float full = cell->getContentSize().height;
    // Called before any load, so the load that follows must not bring the strip or the count back.
    // The cell also gets shorter, which matters to whatever lays it out by its size.
    cell->hideNumber();
    EXPECT_LT(cell->getContentSize().height, full);
    cell->loadData(1001, 4, -1);
    EXPECT_FALSE(cell->getStrip()->isVisible());
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
}

}  // namespace

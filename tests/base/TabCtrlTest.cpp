/*
 * Exercises a tab control through its layout, selection, touch handling and removal of tabs. The
 * fixture builds three equal tabs, each with a page that lives in the scene and not in the
 * control. A selection first asks the verify callback, then switches tab and page, then tells the
 * selection callback, and the fixture logs both callbacks so that tests can check what was asked
 * and what was reported. Tests that count calls rely on those logs being empty when setup ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/TabCtrl.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchTracker.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// A bare node of a known size stands in for a tab picture, which keeps the layout sums easy to
// follow.
Node* box(float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
}

class TabCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        // The scene is running before the control joins it. The control gets its touch listener on
        // entering, and tests tap straight after setup.
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        panel = Node::create();
        scene->addChild(panel);
        tabs = TabCtrl::create();
        tabs->setContentSize(Size(500, 60));
        panel->addChild(tabs);
        for (int i = 0; i < 3; ++i) {
            Node* page = Node::create();
            pages.push_back(page);
            scene->addChild(page);
            tabs->addTab(box(100, 40), box(100, 40), nullptr, page);
        }
        // Logs each index it is asked about, including those it refuses. With vetoed at -1 no tab
        // is refused.
        tabs->setVerifyCallback([this](int index) {
            verified.push_back(index);
            return index != vetoed;
        });
        tabs->layoutH(0, 0);
        tabs->selected(0, false);
        // Set only after the first selection, so that one isn't logged. The verify callback did
        // see it, which is why its log is cleared below.
        tabs->setCallback([this](engine::Ref* sender) {
            EXPECT_EQ(sender, tabs);
            selections.push_back(tabs->getSelectedIndex());
        });
        verified.clear();
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }
    // A tap at a point of the control's space.
    void tap(Vec2 point) { touches.tap(tabs->convertToWorldSpace(point)); }
    // Tab positions in index order. They are centres: the first 100-wide tab at the left edge
    // reads 50.
    std::vector<float> centresX() const {
        std::vector<float> xs;
        for (int i = 0; i < tabs->getTabCount(); ++i) xs.push_back(tabs->getTab(i)->getPositionX());
        return xs;
    }

    engine::Scene* scene = nullptr;
    Node* panel = nullptr;
    TabCtrl* tabs = nullptr;
    std::vector<Node*> pages;
    std::vector<int> verified;
    std::vector<int> selections;
    int vetoed = -1;
    engine::TouchTracker touches;
};

TEST_F(TabCtrlTest, RowAndColumnLayouts) {
    struct Case {
        bool row;
        float alignment, spacing;
        std::vector<float> centres;
    };
    // Tabs are 100 x 40 in a 500 x 60 control. Centred with spacing 10 the row is 320 wide and
    // starts at 90, giving 140, 250 and 360. At alignment 1 it runs from the right edge leftwards,
    // 450, 340, 230, so tab 0 stays outermost. A column steps by 40 + 5 = 45 and may leave the
    // control: 40, -5, -50.
    const Case cases[] = {
        {true, 0, 0, {50, 150, 250}},   {true, 0, -32, {50, 118, 186}}, {true, 0.5f, 10, {140, 250, 360}},
        {true, 1, 10, {450, 340, 230}}, {false, 0, 5, {40, -5, -50}},  // top edge of 60, then downwards
        {false, 1, 5, {20, 65, 110}},                                  // bottom edge, then upwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.row ? "row " : "column ") << c.alignment << " " << c.spacing);
        std::vector<float> got;
        if (c.row) {
            tabs->layoutH(c.alignment, c.spacing);
            got = centresX();
            // Across the layout's direction tabs are centred: 60 / 2 here, 500 / 2 for a column.
            EXPECT_FLOAT_EQ(tabs->getTab(0)->getPositionY(), 30);
        } else {
            tabs->layoutV(c.alignment, c.spacing);
            for (int i = 0; i < tabs->getTabCount(); ++i) got.push_back(tabs->getTab(i)->getPositionY());
            EXPECT_FLOAT_EQ(tabs->getTab(0)->getPositionX(), 250);
        }
        ASSERT_EQ(got.size(), c.centres.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.centres[i]) << "tab " << i;
    }
}

TEST_F(TabCtrlTest, SelectionShowsThePageAndScalesTheTab) {
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());
    // Set before the selection, which is what applies it to the newly selected tab.
    tabs->setSelectedScale(1.1f);
    tabs->selected(1, false);
    EXPECT_EQ(selections, std::vector<int>{1});
    EXPECT_TRUE(tabs->getTab(1)->isSelected());
    EXPECT_FALSE(tabs->getTab(0)->isSelected());
    EXPECT_FLOAT_EQ(tabs->getTab(1)->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(tabs->getTab(0)->getScale(), 1.0f);
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(pages[1]->isVisible());

    // The selected tab again, or an index outside the tabs: nothing.
    for (int index : {1, -1, 3}) tabs->selected(index, false);
    EXPECT_EQ(selections.size(), 1u);
    // The ignored calls stop before the verify callback, so only the real change was asked about.
    EXPECT_EQ(verified, std::vector<int>{1});
}

TEST_F(TabCtrlTest, AVetoKeepsEverythingAsItWas) {
    vetoed = 2;
    // A scale other than 1 is needed here, since otherwise a scale wrongly applied to the refused
    // tab wouldn't show.
    tabs->setSelectedScale(1.2f);
    tabs->selected(2, false);
    EXPECT_EQ(verified, std::vector<int>{2});
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_FALSE(pages[2]->isVisible());
    EXPECT_FLOAT_EQ(tabs->getTab(2)->getScale(), 1.0f);
}

TEST_F(TabCtrlTest, TouchesSelectOnTouchDownAndAreClaimed) {
    int below = 0;
    auto under = engine::EventListenerTouchOneByOne::create();
    under->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    // The positive fixed priority puts this listener behind the control, so it counts just the
    // touches that the control lets through.
    engine::EventDispatcher::getInstance().addFixedListener(under, 10);

    // The centre of tab 1, which setup laid out at 150 across and 30 up.
    touches.began(0, tabs->convertToWorldSpace(Vec2(150, 30)));
    EXPECT_EQ(tabs->getSelectedIndex(), 1);  // on touch-down
    touches.ended(0, tabs->convertToWorldSpace(Vec2(150, 30)));
    tap(Vec2(150, 30));  // the selected tab: claimed, no callback
    vetoed = 2;
    tap(Vec2(250, 30));  // vetoed: still claimed
    EXPECT_EQ(selections, std::vector<int>{1});
    EXPECT_EQ(below, 0);
    tap(Vec2(400, 30));  // no tab there
    EXPECT_EQ(below, 1);
    // The dispatcher outlives this test and the callback refers to the local counter, so the
    // listener must be gone before the function returns.
    engine::EventDispatcher::getInstance().removeListener(under.get());
}

TEST_F(TabCtrlTest, HiddenControlsTakeNoTouches) {
    tabs->setVisible(false);
    tap(Vec2(150, 30));
    tabs->setVisible(true);
    // The control itself is visible again here; a hidden ancestor alone is enough to stop the
    // touch.
    panel->setVisible(false);
    tap(Vec2(250, 30));
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    panel->setVisible(true);
    tap(Vec2(250, 30));
    EXPECT_EQ(tabs->getSelectedIndex(), 2);
}

TEST_F(TabCtrlTest, TheTouchListenerIsRegisteredOnce) {
    auto& dispatcher = engine::EventDispatcher::getInstance();
    const size_t before = dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey);
    // Keeps the control alive while it has no parent.
    engine::RefPtr<TabCtrl> keep(tabs);
    for (int i = 0; i < 3; ++i) {
        // Without cleanup the old listener stays registered, so entering again must not add a
        // second one.
        tabs->removeFromParent(false);
        panel->addChild(tabs);
    }
    EXPECT_EQ(dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey), before);
    // Removal with cleanup drops it; the next enter brings one back.
    tabs->removeFromParent(true);
    panel->addChild(tabs);
    EXPECT_EQ(dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey), before);
    tap(Vec2(150, 30));
    EXPECT_EQ(tabs->getSelectedIndex(), 1);
}

TEST_F(TabCtrlTest, RemovingTabsMovesTheSelection) {
    tabs->selected(1, false);
    selections.clear();
    verified.clear();
    // Fetched before the removal, because the tabs behind the removed one move down an index.
    engine::MenuItemImage* third = tabs->getTab(2);
    // Tab 2 takes over index 1, the number already selected. An ordinary selection of the same
    // index is ignored, so this one is forced, and both callbacks run for the new tab.
    tabs->removeTab(1);
    EXPECT_EQ(tabs->getTabCount(), 2);
    EXPECT_EQ(tabs->getTab(1), third);
    EXPECT_EQ(tabs->getSelectedIndex(), 1);
    EXPECT_EQ(verified, std::vector<int>{1});  // forced: asked again
    EXPECT_EQ(selections, std::vector<int>{1});
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_EQ(pages[1]->getParent(), nullptr);             // its page went with it
    EXPECT_EQ(centresX(), (std::vector<float>{50, 150}));  // laid out again

    tabs->removeTab(third);  // the selected last tab
    // No tab follows the removed one, so the selection goes to the tab that is left.
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    EXPECT_TRUE(tabs->getTab(0)->isSelected());
    tabs->removeTab(0);
    EXPECT_EQ(tabs->getTabCount(), 0);
}

TEST_F(TabCtrlTest, ClearDropsTabsPagesAndTheSelectionCallback) {
    tabs->clear();
    EXPECT_EQ(tabs->getTabCount(), 0);
    EXPECT_EQ(tabs->getChildrenCount(), 0u);
    EXPECT_EQ(tabs->getSelectedIndex(), -1);
    // A fresh tab shows which callbacks outlived the clear: selecting it reaches the verify log
    // but not the selection log.
    tabs->addTab(box(80, 40), box(80, 40), nullptr, nullptr);
    tabs->selected(0, false);
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(verified, std::vector<int>{0});  // the verify callback stays
    EXPECT_EQ(tabs->getTabPage(0), nullptr);
    tabs->setTabPage(0, pages[0]);
    EXPECT_EQ(tabs->getTabPage(0), pages[0]);
    // The page is shown at once because it was given to the selected tab.
    EXPECT_TRUE(pages[0]->isVisible());
    // An index past the last tab is ignored when setting and gives null when reading.
    tabs->setTabPage(5, pages[1]);
    EXPECT_EQ(tabs->getTabPage(5), nullptr);
}

}  // namespace

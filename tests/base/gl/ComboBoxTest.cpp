/*
 * Simulated taps drive a three-row combo box, and the tests check when its list opens and closes
 * and whether a touch goes on to what lies behind it. The box serves as its own table data source,
 * so a tapped row comes back as a call that sets the current index. A second listener counts the
 * touches that the box leaves unclaimed. Points are given in the box's own coordinates and
 * converted to world space, with the button above y = 0 and the list below it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameGLTest.h"
#include "base/ComboBox.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/TouchTracker.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

using engine::Vec2;

// A combo box of three entries, as a derived class builds one.
class ThreeChoices : public ComboBox, public engine::TableViewDataSource {
public:
    static ThreeChoices* create() {
        return engine::createAutoreleasedWith<ThreeChoices>([](ThreeChoices& box) {
            if (!box.init()) return false;
            box.setContentSize(engine::Size(120, 36));
            // The list is 90 high, exactly three rows of 30, so every row is visible without
            // scrolling.
            if (!box.initUI(&box, engine::Size(120, 90))) return false;
            box.getList()->reloadData();
            // Goes through the override below, which also leaves the list closed before a test
            // sees the box.
            box.setCurIndex(0);
            box.layout();
            return true;
        });
    }
    // The index is stored before the base call, so it is already current while the base class
    // reacts to the change.
    void setCurIndex(int index) override {
        curIndex_ = index;
        ComboBox::setCurIndex(index);
    }
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(120, 30); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int) override {
        // A cell is created only when the table has no used one to hand back.
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) cell = engine::TableViewCell::create();
        cell->setContentSize(engine::Size(120, 30));
        return cell;
    }
    int numberOfCellsInTableView(engine::TableView*) override { return 3; }
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override { setCurIndex(cell->getIdx()); }
};

class ComboBoxTest : public test_support::GameGLTest {
protected:
    void SetUp() override {
        test_support::GameGLTest::SetUp();
        // FAIL and GTEST_SKIP in the base SetUp return from that function only. Without this check
        // the lines below would go on with a null scene.
        if (HasFatalFailure() || IsSkipped()) return;
        panel = engine::Node::create();
        scene->addChild(panel);
        combo = ThreeChoices::create();
        ASSERT_NE(combo, nullptr);
        combo->setPosition(0, 100);
        panel->addChild(combo);
        below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            // Returning true claims the touch, so each tap that gets this far is counted once, at
            // its start.
            return true;
        };
        engine::EventDispatcher::getInstance().addFixedListener(below, 10);
    }
    void TearDown() override {
        // The callback captures this fixture while the dispatcher is a singleton, so the listener
        // must go before the fixture does. It is still null if SetUp returned early.
        if (below) engine::EventDispatcher::getInstance().removeListener(below.get());
        test_support::GameGLTest::TearDown();
    }
    Vec2 onButton() const { return combo->convertToWorldSpace(Vec2(60, 18)); }
    // The open list spans y = 0 down to -90, so -45 is its middle.
    Vec2 inList() const { return combo->convertToWorldSpace(Vec2(60, -45)); }
    bool arrowShows(const char* path) const {
        return combo->getArrow()->isFrameDisplayed(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(path));
    }

    engine::Node* panel = nullptr;
    ThreeChoices* combo = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> below;
    int touchesBelow = 0;
    engine::TouchTracker touches;
};

TEST_F(ComboBoxTest, TheButtonOpensAndClosesTheList) {
    EXPECT_FALSE(combo->isListOpen());  // the first setCurIndex closed it
    EXPECT_TRUE(arrowShows(TexturesConst::COMBOBOX_ARROW_DOWN));
    EXPECT_EQ(combo->getButtonBackground()->getContentSize(), engine::Size(120, 36));
    EXPECT_EQ(combo->getListBackground()->getContentSize(), engine::Size(120, 90));
    EXPECT_FLOAT_EQ(combo->getListBackground()->getBoundingBox().getMaxY(), 0);  // hangs below the button

    touches.tap(onButton());
    EXPECT_TRUE(combo->isListOpen());
    EXPECT_TRUE(combo->getListBackground()->isVisible());
    EXPECT_TRUE(arrowShows(TexturesConst::COMBOBOX_ARROW_UP));
    touches.tap(onButton());
    EXPECT_FALSE(combo->isListOpen());
    EXPECT_TRUE(arrowShows(TexturesConst::COMBOBOX_ARROW_DOWN));
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(ComboBoxTest, TouchesOutsideAndOnTheClosedListPassOn) {
    touches.tap(inList());  // closed: nothing hangs there
    EXPECT_EQ(touchesBelow, 1);
    touches.tap(onButton());
    touches.tap(combo->convertToWorldSpace(Vec2(400, 18)));  // outside: passes on, list stays open
    // One from the tap on the closed list and one from the tap outside; the tap on the button
    // between them adds nothing.
    EXPECT_EQ(touchesBelow, 2);
    EXPECT_TRUE(combo->isListOpen());
    touches.began(0, inList());  // in the open list: claimed
    touches.moved(0, onButton());
    // The box claimed this touch when it began in the list, so it also receives the end, and the
    // place of the end decides the toggle.
    touches.ended(0, onButton());  // ending on the button toggles
    EXPECT_EQ(touchesBelow, 2);
    EXPECT_FALSE(combo->isListOpen());
    touches.began(0, onButton());
    touches.ended(0, combo->convertToWorldSpace(Vec2(400, 18)));  // ends elsewhere: nothing
    EXPECT_FALSE(combo->isListOpen());
}

TEST_F(ComboBoxTest, TappingAnEntrySelectsItAndCloses) {
    touches.tap(onButton());
    ASSERT_TRUE(combo->isListOpen());
    frame();
    // Rows run from 0 to -30, -30 to -60 and -60 to -90, so -75 is the middle of row index 2.
    touches.tap(combo->convertToWorldSpace(Vec2(60, -75)));  // the third row, from the top
    EXPECT_EQ(combo->getCurIndex(), 2);
    EXPECT_FALSE(combo->isListOpen());
    combo->setCurIndex(1);  // on a closed list: stays closed
    EXPECT_FALSE(combo->isListOpen());
}

TEST_F(ComboBoxTest, HiddenComboBoxesTakeNoTouchesAndListenOnce) {
    auto& dispatcher = engine::EventDispatcher::getInstance();
    const size_t listeners = dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey);
    // Holds a reference, so that taking the box off its parent does not destroy it.
    engine::RefPtr<ThreeChoices> keep(combo);
    for (int i = 0; i < 3; ++i) {
        combo->removeFromParent(false);
        panel->addChild(combo);
    }
    // Leaving without cleanup and entering again, three times over, must not add up listeners.
    EXPECT_EQ(dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey), listeners);
    combo->removeFromParent(true);  // drops its listener; entering again brings one back
    panel->addChild(combo);

    panel->setVisible(false);
    touches.tap(onButton());
    EXPECT_FALSE(combo->isListOpen());
    // The tap on the hidden box went through to the listener behind it.
    EXPECT_EQ(touchesBelow, 1);
    panel->setVisible(true);
    combo->setVisible(false);
    touches.tap(onButton());
    EXPECT_FALSE(combo->isListOpen());
    combo->setVisible(true);
    touches.tap(onButton());
    EXPECT_TRUE(combo->isListOpen());
}

TEST_F(ComboBoxTest, TheArrowPicturesGoWithTheComboBox) {
    ResourceManager* resources = ResourceManager::getInstance();
    EXPECT_GT(resources->getTextureCount(TexturesConst::COMBOBOX_ARROW_UP), 0);
    EXPECT_GT(resources->getTextureCount(TexturesConst::COMBOBOX_ARROW_DOWN), 0);
    combo->removeFromParent();
    // Draining the pool releases references still waiting there, so the box is destroyed now and
    // its hold on the two textures ends before the counts are read.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(resources->getTextureCount(TexturesConst::COMBOBOX_ARROW_UP), 0);
    EXPECT_EQ(resources->getTextureCount(TexturesConst::COMBOBOX_ARROW_DOWN), 0);
}

}  // namespace

/*
 * Drives menus with simulated fingers and checks which item is hit, how it looks while held and
 * when its callback runs. The fixture puts an empty menu into a running scene; tests add items and
 * send touches through the tracker, and the dispatcher carries them to the menu. Callbacks append
 * to a log, so its contents show which items were activated and in what order. Later tests remove
 * items or the whole menu in the middle of a touch, where stale pointers would be the danger.
 */
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Menu.h"
#include "engine/core/TouchTracker.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Node;
using engine::Size;
using engine::Vec2;

// Gives a bare node of fixed size, enough to serve as an item's picture or label without loading
// an image.
Node* look(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

class MenuTest : public test_support::EngineTest {
protected:
    engine::TouchTracker fingers;
    std::vector<std::string> log;
    engine::Scene* scene = nullptr;
    Menu* menu = nullptr;

    void SetUp() override {
        scene = runScene();
        menu = Menu::create();
        // z 1 leaves room for siblings in front and behind. The scene owns the menu; `menu` is a
        // borrowed pointer and stops being valid when the scene lets the menu go.
        scene->addChild(menu, 1);
    }
    // An area item of 40 x 20 centred on (x, y) in the menu.
    MenuItem* item(const std::string& name, float x, float y) {
        MenuItem* i = MenuItem::create([this, name](engine::Ref*) { log.push_back(name); });
        // At 100,100 this covers x from 80 to 120 and y from 90 to 110, which the touch points in
        // the tests are chosen around.
        i->setContentSize(Size(40, 20));
        i->setPosition(x, y);
        menu->addChild(i);
        return i;
    }
};

TEST_F(MenuTest, ActivatesOnlyWhenTheFingerIsLiftedOnTheItem) {
    MenuItem* ok = item("ok", 100, 100);
    fingers.began(0, Vec2(100, 100));
    EXPECT_TRUE(ok->isSelected());
    EXPECT_TRUE(log.empty());  // nothing on touch-down
    fingers.ended(0, Vec2(105, 95));
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(ok->isSelected());

    // Off the item and back on: still a click; off and lifted off: none.
    fingers.began(0, Vec2(100, 100));
    // Leaving the item only drops the highlight; the menu keeps the touch and can select the item
    // again when the finger returns.
    fingers.moved(0, Vec2(300, 300));
    EXPECT_FALSE(ok->isSelected());
    fingers.moved(0, Vec2(101, 101));
    fingers.ended(0, Vec2(101, 101));
    fingers.drag(Vec2(100, 100), Vec2(300, 300));
    // Lifted elsewhere without a move event in between.
    fingers.began(0, Vec2(100, 100));
    // The lift has to be tested at its own position, because the item is still selected from
    // touch-down. The log ends with two clicks: the first tap, and the one that left the item and
    // came back.
    fingers.ended(0, Vec2(500, 500));
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(MenuTest, TouchScaleGrowsTheAreaAboutTheAnchorPoint) {
    MenuItem* button = item("b", 100, 100);
    struct Case {
        Vec2 scale;
        Vec2 anchor;
        Vec2 point;
        bool hit;
    };
    const Vec2 centre(0.5f, 0.5f);
    // The 40 x 20 box is multiplied by the touch scale around the anchor. Scale 2,2 about the
    // centre covers x 60 to 140 and y 80 to 120, so 59 and 121 miss. Scale 3,10 covers x 40 to 160
    // and y 0 to 200. With anchor 0,0 the item's corner sits on 100,100 and the area reaches
    // 180,140, so 179,139 hits and 99,101 does not.
    const Case cases[] = {
        {{1, 1}, centre, {80, 90}, true},  // the box's corner
        {{1, 1}, centre, {79, 100}, false},
        {{2, 2}, centre, {60, 80}, true},  // 80 x 40 about the centre
        {{2, 2}, centre, {59, 100}, false},
        {{2, 2}, centre, {100, 121}, false},
        {{3, 10}, centre, {41, 1}, true},  // 120 x 200 about the centre
        {{3, 10}, centre, {159, 199}, true},
        {{3, 10}, centre, {39, 100}, false},
        {{3, 10}, centre, {100, 201}, false},
        {{2, 2}, {0, 0}, {179, 139}, true},  // anchored at the corner: it grows right and up
        {{2, 2}, {0, 0}, {99, 101}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale.x << "x" << c.scale.y << " at " << c.point.x << "," << c.point.y);
        // The same button serves all rows, so both values are set each time to leave nothing over
        // from the row before.
        button->setTouchScale(c.scale.x, c.scale.y);
        button->setAnchorPoint(c.anchor);
        EXPECT_EQ(menu->itemAt(c.point) == button, c.hit);
    }
}

TEST_F(MenuTest, HiddenDisabledOrHiddenMenusTakeNoTouchAndLetItPass) {
    MenuItem* hidden = item("hidden", 100, 100);
    MenuItem* disabled = item("disabled", 300, 100);
    hidden->setVisible(false);
    disabled->setEnabled(false);
    auto below = engine::EventListenerTouchOneByOne::create();
    // Bound to the scene, it is asked after the menu, so it logs only the touches that the menu
    // lets through.
    below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        log.push_back("below");
        return false;
    };
    engine::EventDispatcher::getInstance().addNodeListener(below, scene);
    fingers.tap(Vec2(100, 100));
    fingers.tap(Vec2(300, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"below", "below"}));

    log.clear();
    disabled->setEnabled(true);
    Node* panel = Node::create();
    scene->addChild(panel, 2);
    // The menu needs a reference of its own while it has no parent, and detaching without cleanup
    // keeps it listening after the move.
    menu->retain();
    menu->removeFromParent(false);
    panel->addChild(menu);
    menu->release();
    // The menu itself stays visible here; only its new parent is hidden. The dispatcher still asks
    // invisible nodes, so the menu has to check its ancestors before it claims a touch.
    panel->setVisible(false);
    fingers.tap(Vec2(300, 100));
    panel->setVisible(true);
    fingers.tap(Vec2(300, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"below", "disabled"}));
}

TEST_F(MenuTest, TheTopmostItemWinsAndOneFingerAtATime) {
    item("under", 100, 100);
    MenuItem* over = item("over", 110, 100);
    // The two boxes overlap from x = 90 to 120, and the touches at 105 lie in both, so the z order
    // decides.
    over->setLocalZOrder(5);
    fingers.began(0, Vec2(105, 100));
    fingers.began(1, Vec2(105, 100));  // ignored while the first finger is held
    // Lifting the second finger must neither activate the item nor end the touch of the first one.
    fingers.ended(1, Vec2(105, 100));
    fingers.ended(0, Vec2(105, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"over"}));
}

TEST_F(MenuTest, ImageItemsShowTheLookOfTheirState) {
    Node* normal = look(60, 30);
    Node* pressed = look(60, 30);
    Node* grey = look(60, 30);
    MenuItemImage* button = MenuItemImage::create(
        normal, pressed, grey, [this](engine::Ref* sender) { log.push_back(sender ? "sender" : "null"); });
    menu->addChild(button);
    button->setPosition(200, 200);
    EXPECT_EQ(button->getContentSize(), Size(60, 30));
    // Gives one letter for each visible picture, so a single letter also proves that the other two
    // are hidden.
    auto shown = [&] {
        return std::string(normal->isVisible() ? "n" : "") + (pressed->isVisible() ? "s" : "") +
               (grey->isVisible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    fingers.began(0, Vec2(200, 200));
    EXPECT_EQ(shown(), "s");
    fingers.ended(0, Vec2(200, 200));
    EXPECT_EQ(shown(), "n");
    button->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    // A tap on the disabled button adds nothing to the log, so the two entries at the end come
    // from the first and the last touch.
    fingers.tap(Vec2(200, 200));
    button->setEnabled(true);
    button->setSelectedImage(nullptr);  // falls back to the normal look
    fingers.began(0, Vec2(200, 200));
    EXPECT_EQ(shown(), "n");
    fingers.ended(0, Vec2(200, 200));
    EXPECT_EQ(log, (std::vector<std::string>{"sender", "sender"}));
}

TEST_F(MenuTest, ToggleAdvancesItsIndexBeforeCallingBack) {
    MenuItem* off = MenuItemImage::create(look(50, 20), nullptr, nullptr);
    MenuItem* on = MenuItemImage::create(look(50, 20), nullptr, nullptr);
    std::vector<std::size_t> seen;
    engine::MenuItemToggle* toggle = engine::MenuItemToggle::create({off, on}, [&](engine::Ref* sender) {
        // The index is read inside the callback, which proves that the toggle has moved on before
        // it calls back.
        seen.push_back(static_cast<engine::MenuItemToggle*>(sender)->getSelectedIndex());
    });
    menu->addChild(toggle);
    toggle->setPosition(100, 100);
    EXPECT_EQ(toggle->getSelectedItem(), off);
    // Only the item being shown is a child of the toggle; the other one has no parent until its
    // turn comes.
    EXPECT_EQ(off->getParent(), toggle);
    fingers.tap(Vec2(100, 100));
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(on->getParent(), toggle);
    EXPECT_EQ(off->getParent(), nullptr);
    fingers.tap(Vec2(100, 100));
    // Setting the index from code does not call back. The next tap therefore goes from 1 to 0, and
    // three taps leave 1, 0, 0.
    toggle->setSelectedIndex(1);
    toggle->setSelectedIndex(7);  // ignored
    fingers.tap(Vec2(100, 100));
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0, 0}));
}

TEST_F(MenuTest, LabelItemsGreyTheirLabelWhileDisabled) {
    Node* label = look(80, 30);
    label->setColor(engine::Color3B(255, 200, 0));
    engine::MenuItemLabel* add = engine::MenuItemLabel::create(label, [this](engine::Ref*) { log.push_back("add"); });
    EXPECT_EQ(add->getContentSize(), Size(80, 30));
    add->setEnabled(false);
    // The grey replaces the label's own colour, so the item has to remember the old one to put it
    // back when enabled.
    EXPECT_EQ(label->getColor(), engine::Color3B(126, 126, 126));
    add->setEnabled(true);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 200, 0));
    label->setContentSize(Size(120, 30));
    // Copies the label's new size to the item, whose size is also its touch area.
    add->refreshSize();
    EXPECT_EQ(add->getContentSize(), Size(120, 30));
}

TEST_F(MenuTest, AnItemRemovedWhileHeldIsNotActivated) {
    MenuItem* gone = item("gone", 100, 100);
    fingers.began(0, Vec2(100, 100));
    gone->removeFromParent();
    // The menu has to forget a held item as soon as it is removed, not when the finger is lifted,
    // since the item may be freed in between.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    fingers.ended(0, Vec2(100, 100));
    item("back", 100, 100);
    fingers.began(0, Vec2(100, 100));
    // The same check for removing all children at once, with a new item at the same spot.
    menu->removeAllChildren();
    fingers.ended(0, Vec2(100, 100));
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, ACallbackMayRemoveTheWholeMenu) {
    MenuItem* close = item("close", 100, 100);
    close->setCallback([this](engine::Ref*) {
        log.push_back("close");
        // The menu is detached while it is still handling the touch that led here, so it must
        // survive until its handler returns.
        menu->removeFromParent();
    });
    fingers.tap(Vec2(100, 100));
    // Frees what the removal let go. From here on `menu` and `close` must not be used, and the
    // second tap finds no item to activate.
    engine::AutoreleasePool::instance().drain();
    fingers.tap(Vec2(100, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
}

}  // namespace

/*
 * Plays short scripts through the ScriptRunner on a small scene and checks what the resulting
 * touches do. The fixture's play wraps the steps in one segment and advances the engine frame by
 * frame until the runner finishes or the frame limit is reached. Buttons and the camera callback
 * write into shared lists, which tests with several cases clear before each one. The runner is
 * kept after play, so its result and failure text can be read, or further frames run. The last
 * test needs no scene and checks only the time allowance for requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/util/GameClock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Touch.h"
#include "host/playthrough/ScriptRunner.h"
#include "host/playthrough/Steps.h"
#include "tests/support/EngineTest.h"
#include "ui/PopupBase.h"
#include "ui/PopupMgr.h"
#include "ui/UiServices.h"

namespace {

using host::playthrough::Covers;
using host::playthrough::ScriptRunner;
using host::playthrough::Segment;
using host::playthrough::Step;

// A scene with buttons "fight", "hidden", "disabled" and "under", and over "under" a popup layer
// whose listener swallows every touch on its half of the screen.
class ScriptKitTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::Scene* scene = runScene();
        // Each button captures its own name by value and adds it to the pressed list, so the list
        // shows both which buttons fired and in what order.
        auto item = [this](const std::string& name, float x) {
            engine::MenuItem* button =
                engine::MenuItem::create([this, name](engine::Ref*) { pressed_.push_back(name); });
            button->setName(name);
            button->setContentSize(engine::Size(100, 60));
            button->setPosition(x, 100);
            return button;
        };
        engine::MenuItem* hidden = item("hidden", 250);
        hidden->setVisible(false);
        engine::MenuItem* disabled = item("disabled", 400);
        disabled->setEnabled(false);
        // The first three buttons end at x = 450 at most (400 plus half of 100). Only "under",
        // from 650 to 750, lies in the part of the screen that the popup's listener claims.
        engine::Menu* menu = engine::Menu::create({item("fight", 100), hidden, disabled, item("under", 700)});
        menu->setPosition(0, 0);
        scene->addChild(menu, 0);

        engine::Layer* popup = engine::Layer::create();
        popup->setName("popup");
        // The higher order puts the layer, and so its listener, in front of the menu at 0.
        scene->addChild(popup, 10);
        auto swallow = engine::EventListenerTouchOneByOne::create();
        swallow->setSwallowTouches(true);
        // Returning true claims the touch, and swallowing then keeps it from the menu behind.
        // Touches at x = 600 or less return false and go on to the buttons.
        swallow->onTouchBegan = [](engine::Touch* touch, engine::Event*) { return touch->getLocation().x > 600; };
        engine::EventDispatcher::getInstance().addNodeListener(swallow, popup);
        frames(1);
    }

    // Plays the steps as one segment until it ends or the frames run out.
    void play(std::vector<Step> steps, int frameLimit = 400) {
        ScriptRunner::Settings settings;
        settings.pictureDir = "pictures";
        // Records the path and reports success without writing a file, so tests can compare the
        // pictures asked for and their order.
        settings.camera = [this](const std::string& path) {
            pictures_.push_back(path);
            return true;
        };
        // This text ends up in the failure message after "on top instead:".
        settings.onTop = [] { return std::string("the test scene"); };
        // The time granted to each request that a wait covers. A wait covering two of them
        // therefore lasts at least 30 s.
        settings.requestSeconds = 15;
        // The tests go on using the director and its scene after a script has ended, so the runner
        // must not close the application.
        settings.endApplication = false;
        settings.layoutCheck = layoutCheck_;
        settings.layoutProblemsFail = layoutProblemsFail_;
        // Replaces the runner of an earlier play, so results have to be read before the next one.
        // The segment's name is what failure messages show as "the test segment".
        runner_ = std::make_unique<ScriptRunner>(std::vector<Segment>{{"test", std::move(steps)}}, settings);
        runner_->start();
        for (int i = 0; i < frameLimit && !runner_->isFinished(); ++i) {
            frames(1);
            // Real time moves only when a test has installed the manual clock, by 10 ms after each
            // frame. Game frames and real seconds can thus be driven apart.
            if (clock_) clock_->advance(10);
        }
    }

    std::vector<std::string> pressed_;
    std::vector<std::string> pictures_;
    std::unique_ptr<ScriptRunner> runner_;
    std::unique_ptr<ScopedManualClock> clock_;
    // Left empty unless a test sets it. Like the flag below, it is copied into the settings when
    // play begins, so a later change does not reach a running script.
    std::function<std::vector<std::string>()> layoutCheck_;
    bool layoutProblemsFail_ = true;
};

// Covers taps that land, controls that cannot be tapped, and waits that expire. A failure has to
// name the step, what it waited for and what was on top, and has to leave one picture.
TEST_F(ScriptKitTest, TapsFindControlsByNameAndFailWithWhatTheyWaitedForAndWhatWasOnTop) {
    auto pressedUnder = [this] { return !pressed_.empty() && pressed_.back() == "under"; };
    struct Case {
        const char* label;
        std::vector<Step> steps;
        std::vector<std::string> pressed;
        std::string failure;  // "" : the run succeeds
        std::string failedPicture;
    };
    // For the covered button the tap step itself succeeds, since the node is visible and enabled;
    // only the wait after it shows that the press never arrived. The step's name is its wait text
    // with hyphens, and the failure picture puts "failed-" in front of it. In the last row a tap
    // on "fight" follows the failed wait and must not happen, hence the empty list. The limits of
    // 20 and 30 frames stay well below the 400 that play allows.
    const std::vector<Case> cases = {
        {"a named button", {host::playthrough::tapNode("fight")}, {"fight"}, "", ""},
        {"a button under a popup that swallows",
         {host::playthrough::tapNode("under"),
          host::playthrough::waitUntil("the button under the popup", pressedUnder, 30)},
         {},
         "step \"wait-the-button-under-the-popup\" of the test segment waited for the button under the popup; on top "
         "instead: the test scene",
         "pictures/failed-wait-the-button-under-the-popup.png"},
        {"a hidden button",
         {host::playthrough::tapNode("hidden", 20)},
         {},
         "step \"tap-hidden\" of the test segment waited for a visible, enabled node named \"hidden\" (it is hidden); "
         "on top instead: the test scene",
         "pictures/failed-tap-hidden.png"},
        {"a disabled button",
         {host::playthrough::tapNode("disabled", 20)},
         {},
         "waited for a visible, enabled node named \"disabled\" (it is disabled)",
         "pictures/failed-tap-disabled.png"},
        {"a missing name",
         {host::playthrough::tapNode("fight"), host::playthrough::tapNode("missing", 20)},
         {"fight"},
         "waited for a visible, enabled node named \"missing\" (there is none)",
         "pictures/failed-tap-missing.png"},
        {"typing with no edit box open",
         {host::playthrough::typeText("Quorvanti")},
         {},
         "step \"type\" of the test segment waited for an edit box open for typing",
         "pictures/failed-type.png"},
        {"a wait that times out",
         {host::playthrough::waitUntil(
              "never", [] { return false; }, 30),
          host::playthrough::tapNode("fight")},
         {},
         "step \"wait-never\" of the test segment waited for never",
         "pictures/failed-wait-never.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture is set up once for the whole test, so the lists would otherwise carry over
        // from case to case.
        pressed_.clear();
        pictures_.clear();
        play(c.steps);
        // play also returns when its frames run out. Without this check an unfinished script would
        // be judged as if it had reached a result.
        ASSERT_TRUE(runner_->isFinished());
        EXPECT_EQ(pressed_, c.pressed);
        if (c.failure.empty()) {
            EXPECT_TRUE(runner_->succeeded()) << runner_->failure();
            EXPECT_TRUE(pictures_.empty());
        } else {
            EXPECT_FALSE(runner_->succeeded());
            // A substring search, since several rows give only the part of the message that is
            // particular to them.
            EXPECT_NE(runner_->failure().find(c.failure), std::string::npos) << runner_->failure();
            EXPECT_EQ(pictures_, std::vector<std::string>{c.failedPicture});
        }
    }
}

// The scene's popup layer for the popup manager; nothing else of a scene manager.
class PopupLayerHost : public SceneHost {
public:
    explicit PopupLayerHost(engine::Node* layer) : layer_(layer) {}
    engine::Node* getPopupLayer() override { return layer_; }
    engine::Node* getSystemLayer() override { return layer_; }
    engine::Node* getTutorialNode() override { return nullptr; }
    void setTutorialNode(engine::Node*) override {}
    void pauseTutorial() override {}
    void setKeybackEnabled(bool) override {}
    void goBack() override {}
    void goScene(int, bool) override {}
    void showRewards(const ItemAmounts&, std::function<void(PopupBase*)>) override {}
    void setShopTabIdx(int) override {}
    TutorialBattleInput* getBattleInput() override { return nullptr; }

private:
    // Not owned: the scene keeps the layer alive as its child.
    engine::Node* layer_;
};

// A popup of 300 x 200 with the button "popup_ok" in its middle.
class OkPopup : public PopupBase {
public:
    explicit OkPopup(std::function<void()> onOk) : onOk_(std::move(onOk)) {}
    bool init() override {
        if (!PopupBase::init()) return false;
        setContentSize(engine::Size(300, 200));
        engine::MenuItem* ok = engine::MenuItem::create([this](engine::Ref*) { onOk_(); });
        ok->setName("popup_ok");
        ok->setContentSize(engine::Size(80, 40));
        // The button is placed by its centre, so half of 300 x 200 puts it in the middle.
        ok->setPosition(150, 100);
        engine::Menu* menu = engine::Menu::create({ok});
        // With the menu at the corner, the button's position counts directly from the popup's own
        // corner.
        menu->setPosition(0, 0);
        addChild(menu);
        return true;
    }

private:
    std::function<void()> onOk_;
};

TEST_F(ScriptKitTest, APopupOverTheSceneTakesTheFingerItsOwnButtonsAndNotThoseItCovers) {
    engine::Scene* scene = director()->getRunningScene();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer, 200);
    // Lives on the stack while the UI services hold its address, so it has to be unregistered
    // before the test returns.
    PopupLayerHost host(layer);
    UiServices::setSceneHost(&host);
    // A scene button where the popup's button will be, and one beside it under the popup's box.
    const engine::Size window = director()->getWinSize();
    auto button = [this](const std::string& name, engine::Vec2 at) {
        engine::MenuItem* item = engine::MenuItem::create([this, name](engine::Ref*) { pressed_.push_back(name); });
        item->setName(name);
        item->setContentSize(engine::Size(80, 40));
        item->setPosition(at);
        return item;
    };
    const engine::Vec2 middle(window.width / 2, window.height / 2);
    engine::Menu* menu =
        engine::Menu::create({button("beneath_ok", middle), button("covered", middle + engine::Vec2(-100, 0))});
    menu->setPosition(0, 0);
    scene->addChild(menu, 0);
    PopupMgr::getInstance()->addPopup(engine::createAutoreleased<OkPopup>([this] { pressed_.push_back("popup_ok"); }),
                                      false);
    // The popup has grown to its size and is armed.
    frames(30);

    struct Case {
        const char* label;
        std::string control;
        std::vector<std::string> pressed;
    };
    // In the first row a touch that went through the popup would also press "beneath_ok" and
    // lengthen the list. In the second the tap step succeeds, as the button is visible and
    // enabled, but nothing may be pressed.
    const std::vector<Case> cases = {
        {"a button inside the popup", "popup_ok", {"popup_ok"}},
        {"a scene button that the popup covers", "covered", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        pressed_.clear();
        // The extra steps after the tap give a late or second press time to appear before the list
        // is compared.
        play({host::playthrough::tapNode(c.control), host::playthrough::settle(5)});
        ASSERT_TRUE(runner_->succeeded()) << runner_->failure();
        EXPECT_EQ(pressed_, c.pressed);
        // Both cases use the one popup added above, so a tap that closed it would also spoil the
        // next case.
        EXPECT_NE(PopupMgr::getInstance()->getTopPopup(), nullptr) << "a tap inside its box keeps the popup";
    }
    // The popups sit in the layer that the host hands out, so they are cleared while the host is
    // still registered.
    PopupMgr::getInstance()->clear();
    UiServices::setSceneHost(nullptr);
}

TEST_F(ScriptKitTest, AWaitCoveringARequestLastsTheRequestTimeOutHoweverFastTheGameClockRuns) {
    // Must exist before play, which advances it only if it is set.
    clock_ = std::make_unique<ScopedManualClock>(0, 0);
    bool answered = false;
    // 10 ms of real time a frame: the frame limit passes after 5 frames, two requests' 15 s only
    // after 3,000.
    std::vector<Step> steps = {host::playthrough::waitUntil(
        "the replies", [&answered] { return answered; }, 5, Covers{2})};
    // 2900 frames of 10 ms are 29 s, just short of the 30 s that two requests are granted, so the
    // wait must still be open although its limit of 5 frames passed long ago.
    play(steps, 2900);
    EXPECT_FALSE(runner_->isFinished()) << runner_->failure();
    // The condition reads this variable by reference, so the waiting step sees the reply on the
    // next frame.
    answered = true;
    frames(1);
    EXPECT_TRUE(runner_->succeeded()) << runner_->failure();

    answered = false;
    // A new runner starts its wait from the beginning. 3100 frames are 31 s, just past the
    // allowance, so this time it must fail.
    play(steps, 3100);
    EXPECT_TRUE(runner_->isFinished());
    EXPECT_NE(runner_->failure().find("waited for the replies"), std::string::npos) << runner_->failure();
}

TEST_F(ScriptKitTest, PicturesAreWrittenInOrderAndADragGoesDownOnTheNodeAndUpAtItsEnd) {
    std::vector<engine::Vec2> began, ended;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&began](engine::Touch* touch, engine::Event*) {
        began.push_back(touch->getLocation());
        // Claiming the touch is what makes the dispatcher send its end to this listener as well.
        return true;
    };
    listener->onTouchEnded = [&ended](engine::Touch* touch, engine::Event*) { ended.push_back(touch->getLocation()); };
    engine::Node* handle = engine::Node::create();
    handle->setName("handle");
    handle->setContentSize(engine::Size(40, 20));
    // A plain node is placed by its lower left corner here: 80 + 20 and 290 + 10 give the centre
    // (100, 300) expected below. That height is clear of the buttons, and the whole drag stays
    // left of the part that the popup swallows.
    handle->setPosition(80, 290);
    director()->getRunningScene()->addChild(handle);
    engine::EventDispatcher::getInstance().addNodeListener(listener, handle);
    play({host::playthrough::picture("one"),
          host::playthrough::dragNode(
              "handle", [] { return std::optional<engine::Vec2>(engine::Vec2(500, 300)); }, 10),
          host::playthrough::picture("two")});
    ASSERT_TRUE(runner_->succeeded()) << runner_->failure();
    EXPECT_EQ(pictures_, (std::vector<std::string>{"pictures/one.png", "pictures/two.png"}));
    ASSERT_EQ(began.size(), 1u);
    EXPECT_FLOAT_EQ(began[0].x, 100);  // the handle's centre
    EXPECT_FLOAT_EQ(began[0].y, 300);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FLOAT_EQ(ended[0].x, 500);
    EXPECT_FLOAT_EQ(ended[0].y, 300);
}

TEST_F(ScriptKitTest, APictureWithLayoutProblemsFailsTheRunAfterItsLastStep) {
    int checks = 0;
    layoutCheck_ = [&checks] {
        ++checks;
        // Only the second check reports a problem, so exactly the picture "two" must be listed as
        // bad, whatever the others look like.
        return checks == 2 ? std::vector<std::string>{"text over a text: a and b"} : std::vector<std::string>{};
    };
    bool tappedAfter = false;
    auto steps = [&tappedAfter] {
        return std::vector<Step>{host::playthrough::picture("one"), host::playthrough::picture("two"),
                                 Step("after",
                                      [&tappedAfter](host::playthrough::StepContext&) {
                                          // Shows that the run went past the bad picture: the step
                                          // comes after it and still has to be carried out.
                                          tappedAfter = true;
                                          return host::playthrough::StepState::Done;
                                      }),
                                 host::playthrough::picture("three")};
    };
    play(steps());
    ASSERT_TRUE(runner_->isFinished());
    EXPECT_TRUE(tappedAfter);
    // One check for each of the three pictures, including the one taken after the problem was
    // found.
    EXPECT_EQ(checks, 3);
    EXPECT_FALSE(runner_->succeeded());
    EXPECT_EQ(runner_->badLayouts(), (std::vector<std::string>{"two.png"}));
    EXPECT_NE(runner_->failure().find("two.png"), std::string::npos) << runner_->failure();

    // Reporting only: the same problems, a run that succeeds.
    checks = 0;
    // The count starts again so that the problem falls on the second picture once more, and the
    // flag is changed before play copies it into the settings.
    layoutProblemsFail_ = false;
    play(steps());
    EXPECT_TRUE(runner_->succeeded()) << runner_->failure();
    EXPECT_EQ(runner_->badLayouts().size(), 1u);
}

TEST_F(ScriptKitTest, APinchMovesTwoFingersFromOneGapToTheOther) {
    std::vector<std::vector<engine::Vec2>> began, ended;
    auto listener = engine::EventListenerTouchAllAtOnce::create();
    // Copies the positions at the time of the event, because the touch objects move on with the
    // fingers.
    auto locations = [](const std::vector<engine::Touch*>& touches) {
        std::vector<engine::Vec2> points;
        for (engine::Touch* touch : touches) points.push_back(touch->getLocation());
        return points;
    };
    // This kind of listener receives the fingers together. The outer list therefore has one entry
    // for each event and the inner one an entry for each finger, and a single entry proves that
    // both went down at once.
    listener->onTouchesBegan = [&](const std::vector<engine::Touch*>& t, engine::Event*) {
        began.push_back(locations(t));
    };
    listener->onTouchesEnded = [&](const std::vector<engine::Touch*>& t, engine::Event*) {
        ended.push_back(locations(t));
    };
    engine::EventDispatcher::getInstance().addNodeListener(listener, director()->getRunningScene());
    // The fingers lie half a gap to each side of the centre: 300 - 50 and 300 + 50 at the start,
    // 300 - 150 and 300 + 150 at the end. The height stays at 200.
    play({host::playthrough::pinch("the town", engine::Vec2(300, 200), 100, 300, 12)});
    ASSERT_TRUE(runner_->succeeded()) << runner_->failure();
    ASSERT_EQ(began.size(), 1u);
    ASSERT_EQ(began[0].size(), 2u);
    EXPECT_FLOAT_EQ(began[0][0].x, 250);
    EXPECT_FLOAT_EQ(began[0][1].x, 350);
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_EQ(ended[0].size(), 2u);
    EXPECT_FLOAT_EQ(ended[0][0].x, 150);
    EXPECT_FLOAT_EQ(ended[0][1].x, 450);
    EXPECT_FLOAT_EQ(ended[0][1].y, 200);
}

}  // namespace

namespace {
// Each request that a wait covers gets at least the longest that one post can last by the request
// layer's own time-outs: a chain of four outlasts five posts run to their time-outs (a retry
// slipping in) and 5 s of a loaded machine for each reply to be handled.
TEST(RequestAllowance, AWaitOutlastsThePostsItCoversRunToTheirTimeOuts) {
    struct Row {
        long total, connect, lowSpeedTime;
        double longestPost;
    };
    // The longest post is the smaller of the total limit and connect plus low-speed time, 8 + 20 =
    // 28. A total of 0 means no such limit, so 28 applies; 60 is cut to 28, while 15 and 5 are
    // reached first.
    const Row rows[] = {{15, 8, 20, 15}, {0, 8, 20, 28}, {60, 8, 20, 28}, {5, 8, 20, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.total) + " s total");
        const double allowance = host::playthrough::requestAllowanceSeconds(row.total, row.connect, row.lowSpeedTime);
        // For the first row this asks for 4 x allowance >= 5 x 15 + 20 = 95, so at least 23.75 s a
        // request. Without a total limit it is 5 x 28 + 20 = 160, or 40 s each.
        EXPECT_GE(4 * allowance, 5 * row.longestPost + 4 * 5);
    }
}
}  // namespace

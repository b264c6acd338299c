/*
 * Plays tutorial groups as a player would: wait for the text, tap onwards, then tap or drag on the
 * lit hole. The dialog hangs in the system layer above the scene's buttons, so each test can check
 * which touches it swallows and which get through. Its results show in the scene host, the
 * tutorial saver, the click counter and, for the skill drag, the recording battle. The texts come
 * from rows that SetUp builds, so they must be loaded before a dialog is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LabelEx.h"
#include "config/TNpcConfig.h"
#include "config/TTutorialConfig.h"
#include "document/TutorialSaver.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/LayoutCheck.h"
#include "ui/TutorialDialog.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

class RecordingBattle : public TutorialBattleInput {
public:
    void stopAttackMode() override { calls.push_back("stop"); }
    void touchBegan(engine::Touch*) override { calls.push_back("began"); }
    void touchMoved(engine::Touch*) override {
        // Consecutive moves are recorded once, so the expected lists do not depend on how many
        // steps a drag is split into.
        if (calls.empty() || calls.back() != "moved") calls.push_back("moved");
    }
    void touchEnded(engine::Touch*) override { calls.push_back("ended"); }
    std::vector<std::string> calls;
};

class TutorialDialogTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        std::string rows = "[";
        for (int id : {1, 2, 3, 4, 5, 6, 9, 70}) {
            // The comma is added once rows holds more than the opening bracket. Text 1 gets 250
            // letters, which the typing test counts on, and the others get 12 to keep the
            // remaining tests short.
            rows += std::string(rows.size() > 1 ? "," : "") + R"({"id": )" + std::to_string(id) + R"(, "text": ")" +
                    std::string(id == 1 ? 250 : 12, 'a') + R"("})";
        }
        config.load<TTutorialConfig>(rows + "]");
    }
    // A button of the scene's content that counts its clicks.
    engine::MenuItem* button(Vec2 at) {
        auto* item = engine::MenuItem::create([this](engine::Ref*) { ++clicks; });
        // With this size the middle of a button is at (60, 30) in its own space, the point the
        // tests convert to world positions.
        item->setContentSize(engine::Size(120, 60));
        auto* menu = engine::Menu::create({item});
        uiLayer->addChild(menu);
        item->setPosition(at);
        return item;
    }
    RefPtr<TutorialDialog> show(int group, const TutorialDialog::FocusNodes& nodes) {
        // The returned pointer keeps the dialog alive after it leaves its parent, so a test can
        // still read its state once it has paused or finished.
        RefPtr<TutorialDialog> dialog(TutorialDialog::create(group, nodes, 0));
        host.systemLayer->addChild(dialog.get());
        host.tutorial = dialog.get();
        frames(1);
        return dialog;
    }
    // Steps until the current text is typed out and its next arrow is up.
    void untilTyped(const RefPtr<TutorialDialog>& dialog) {
        // The limit of 600 frames turns a text that never ends into a failure instead of an
        // endless loop. The assertion below leaves only this helper, not the test that called it.
        for (int i = 0; i < 600 && dialog->isTyping(); ++i) frames(1);
        ASSERT_FALSE(dialog->isTyping());
    }
    Vec2 holeCentre(const RefPtr<TutorialDialog>& dialog) const {
        // The hole is given in the dialog's own space, whereas taps need world positions.
        const engine::Rect hole = dialog->getHoleRect();
        return dialog->convertToWorldSpace(Vec2(hole.getMidX(), hole.getMidY()));
    }
    test_support::DocumentFixture document;
    test_support::ConfigFixture config;
    int clicks = 0;
};

TEST_F(TutorialDialogTest, TypingShowsOneCharacterPerFrameAt60FpsAndThreeAt30) {
    struct Case {
        float dt;
        int frames;
    };
    // At 60 frames a second one letter appears per frame, so 250 letters take 250 frames. At 30 it
    // is three per frame, and 250 / 3 = 83.3 is rounded up to 84.
    for (const Case& c : {Case{1.0f / 60, 250}, Case{1.0f / 30, 84}}) {
        RefPtr<TutorialDialog> dialog = show(1, {});
        int typing = 0;
        for (int i = 0; i < 1000 && dialog->getShownBytes() < 250; ++i) {
            frames(1, c.dt);
            // Frames before the first letter are not counted, so a delay at the start does not
            // change the result.
            typing += dialog->getShownBytes() > 0;
        }
        EXPECT_EQ(typing, c.frames) << c.dt;
        tap(Vec2(640, 600));  // during typing: nothing
        EXPECT_EQ(dialog->getStepIndex(), 1);
        EXPECT_FALSE(dialog->getNextArrow()->isVisible());
        // The two waits bracket the arrow: still hidden after 0.25 seconds, visible after 0.35 in
        // all.
        seconds(0.25f, c.dt);
        EXPECT_FALSE(dialog->getNextArrow()->isVisible());
        seconds(0.1f, c.dt);
        EXPECT_TRUE(dialog->getNextArrow()->isVisible());
        dialog->removeFromParent();
    }
}

TEST_F(TutorialDialogTest, ALongSpeakerNameStaysOnItsPlate) {
    const std::string name = "Commander Reyes of the Northern Front";
    config.load<TNpcConfig>(R"([{"npc": 1, "name": ")" + name + R"("}])");
    RefPtr<TutorialDialog> dialog = show(1, {});
    untilTyped(dialog);
    ASSERT_EQ(dialog->getNameLabel()->getString(), name);
    // The check covers the whole scene, but only an off-plate problem with this name as its text
    // fails the test.
    for (const LayoutProblem& problem : LayoutCheck::check(scene, engine::Rect(0, 0, 1280, 720)))
        EXPECT_FALSE(problem.kind == LayoutProblem::Kind::OffPlate && problem.text == name) << problem.describe();
    dialog->removeFromParent();
}

TEST_F(TutorialDialogTest, TheTapOnTheHoleReachesTheControlAndPauseAndResumeKeepTheFocusIndex) {
    engine::MenuItem* first = button(Vec2(300, 400));
    RefPtr<TutorialDialog> dialog = show(1, {first});
    untilTyped(dialog);
    tap(Vec2(640, 600));  // next step: text with a focus
    seconds(0.1f);
    untilTyped(dialog);
    tap(Vec2(640, 600));  // opens the hole
    EXPECT_TRUE(dialog->isFocusShown());
    EXPECT_TRUE(dialog->getDimClip()->isVisible());
    EXPECT_FLOAT_EQ(dialog->getHoleRect().size.width, 120);

    tap(Vec2(20, 20));  // on the dimmed area: swallowed
    frames(2);
    EXPECT_EQ(clicks, 0);
    tap(holeCentre(dialog));
    // The tap does not click within the same call; the button's click arrives with the next frame.
    EXPECT_EQ(clicks, 0);
    frames(1);
    EXPECT_EQ(clicks, 1);
    // The tap also pauses the tutorial: the host took the dialog out of its layer and holds it.
    // The focus index is already 1, so resuming goes on with the second node.
    EXPECT_EQ(host.paused, dialog.get());
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getFocusIndex(), 1);

    // The next scene appends its own node and resumes the group.
    engine::MenuItem* second = button(Vec2(900, 300));
    TutorialDialog::FocusNodes nodes = dialog->getFocusNodes();
    nodes.push_back(second);
    dialog->setFocusNodes(nodes);
    // getFocusNodes hands out a reference for each node it returns, and those are released here.
    // The second button was added by the test and not handed out, so it is taken off the list
    // first; releasing it too would drop a reference that is not the test's.
    nodes.pop_back();
    for (engine::Node* node : nodes) node->release();  // the references getFocusNodes handed out
    host.systemLayer->addChild(dialog.get());
    frames(1);
    // Three texts are typed out and tapped away, and the third tap opens the hole on the second
    // button.
    for (int text = 0; text < 3; ++text) {
        untilTyped(dialog);
        tap(Vec2(640, 600));
        seconds(0.1f);
    }
    EXPECT_TRUE(dialog->isFocusShown());
    EXPECT_EQ(dialog->getFocusIndex(), 2);
    EXPECT_EQ(holeCentre(dialog), second->convertToWorldSpace(Vec2(60, 30)));
}

TEST_F(TutorialDialogTest, FocusStepsWithoutTheirNodesAreSkippedAndTheGroupFinishes) {
    // The group gets no nodes, so its focus steps have nothing to point at. It must still end: the
    // dialog leaves the layer, the host's tutorial is cleared and the group is saved as done.
    RefPtr<TutorialDialog> dialog = show(11, {});
    untilTyped(dialog);
    tap(Vec2(640, 600));
    frames(1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(host.tutorial, nullptr);
    EXPECT_TRUE(saverOf<TutorialSaver>()->isTutorial(11));
    EXPECT_FALSE(document.savedText().empty());
    engine::MenuItem* control = button(Vec2(300, 300));
    // Once the group is done, a tap must reach the scene's button again.
    tap(control->convertToWorldSpace(Vec2(60, 30)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialDialogTest, TheSkillDragIsHandedToTheBattleAndOnlyADragIntoTheFieldFinishes) {
    RecordingBattle battle;
    host.battle = &battle;
    engine::MenuItem* skill = button(Vec2(200, 100));
    RefPtr<TutorialDialog> dialog = show(3, {skill});
    untilTyped(dialog);
    tap(Vec2(640, 600));
    EXPECT_TRUE(dialog->isFocusShown());
    frames(1);
    EXPECT_TRUE(dialog->getHand()->isVisible());

    const Vec2 hole = holeCentre(dialog);
    // This drag ends 10 by 5 away from the hole. The battle receives it in full, but the tutorial
    // stays on screen because the drag did not reach the field.
    touches.drag(hole, hole + Vec2(10, 5));
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"stop", "began", "moved", "ended"}));
    EXPECT_EQ(dialog->getParent(), host.systemLayer);

    battle.calls.clear();
    touches.drag(hole, Vec2(800, 450));
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"stop", "began", "moved", "ended"}));
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(saverOf<TutorialSaver>()->isTutorial(3));
    // Both drags began on the skill button, yet it was not clicked: the touches went to the battle
    // instead.
    EXPECT_EQ(clicks, 0);
}

}  // namespace

// The integer picker: its range, its buttons with their sound, its reports and switching it off.

#include <gtest/gtest.h>

#include <vector>

#include "base/HighlightButton.h"
#include "base/SoundsConst.h"
#include "engine/ui/Slider.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/MineSlider.h"

namespace {

using engine::RefPtr;
using engine::SliderEventType;
using ui_test::made;

// Each test gets its own picker at (640, 360) in the UI layer, with a callback that logs its
// reports, so a test can count them and see who sent them.
class MineSliderTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        slider = made<MineSlider>();
        uiLayer->addChild(slider.get());
        slider->setPosition(engine::Vec2(640, 360));
        // Sender and type are pushed together, so one index in both vectors describes one report.
        // The lambda captures the fixture, which therefore has to outlive the callback.
        slider->setSliderCallback([this](engine::Ref* sender, SliderEventType type) {
            senders.push_back(sender);
            types.push_back(type);
        });
    }
    int clicks() const { return effectsPlayed(SoundsConst::BUTTON_PHYSICS); }

    RefPtr<MineSlider> slider;
    std::vector<engine::Ref*> senders;
    std::vector<SliderEventType> types;
};

TEST_F(MineSliderTest, StartsAtZeroOfAHundredWithoutASizeOfItsOwn) {
    EXPECT_EQ(slider->getMaxPercent(), 100);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(slider->getContentSize(), engine::Size(0, 0));
    // The origin is the slider's centre, the buttons beside it.
    EXPECT_TRUE(slider->getSlider()->getBoundingBox().containsPoint(engine::Vec2(0, 0)));
    EXPECT_LT(slider->getMinusButton()->getBoundingBox().getMaxX(), slider->getSlider()->getBoundingBox().getMinX());
    EXPECT_GT(slider->getPlusButton()->getBoundingBox().getMinX(), slider->getSlider()->getBoundingBox().getMaxX());
}

TEST_F(MineSliderTest, ButtonsStepClampReportAndClick) {
    // A maximum of 3 keeps both limits within reach: plus from 3 must stay at 3, and minus from 0
    // must stay at 0.
    slider->setMaxPercent(3);
    const struct {
        const char* name;
        int start;
        bool plus;
        int expected;
    } cases[] = {
        {"plus", 1, true, 2},
        {"plus at the maximum", 3, true, 3},
        {"minus", 2, false, 1},
        {"minus at 0", 0, false, 0},
    };
    for (const auto& c : cases) {
        frames(4);  // past the sound's repeat guard
        slider->setPercent(c.start);
        // Clearing after setPercent leaves only what the tap itself causes.
        types.clear();
        senders.clear();
        const int before = clicks();
        tap(centreOf(c.plus ? slider->getPlusButton() : slider->getMinusButton()));
        EXPECT_EQ(slider->getPercent(), c.expected) << c.name;
        // A press at a limit still reports once and still clicks, although the value does not
        // move. The assert also guards the reads of index 0 below.
        ASSERT_EQ(types.size(), 1u) << c.name;
        EXPECT_EQ(types[0], SliderEventType::PercentChanged) << c.name;
        EXPECT_EQ(senders[0], slider->getSlider()) << c.name;
        EXPECT_EQ(clicks(), before + 1) << c.name;
    }
}

TEST_F(MineSliderTest, ValuesSetByCodeAreClampedAndOnlyChangePercentReports) {
    slider->setPercent(80);
    // Lowering the maximum pulls the current value down with it, 80 to 10, and neither setter
    // reports.
    slider->setMaxPercent(10);
    EXPECT_EQ(slider->getPercent(), 10);
    EXPECT_TRUE(types.empty());

    // changePercent takes a target, not a step: 25 is clamped to 10 and -4 to 0, whereas a step of
    // -4 from 10 would give 6.
    slider->changePercent(25);
    EXPECT_EQ(slider->getPercent(), 10);
    slider->changePercent(-4);
    EXPECT_EQ(slider->getPercent(), 0);
    // The first call counts although the value stayed at 10, so the report follows the call and
    // not a change.
    EXPECT_EQ(types.size(), 2u);
    EXPECT_EQ(clicks(), 0);

    slider->setMaxPercent(0);
    slider->onPlus();
    EXPECT_EQ(slider->getPercent(), 0);
}

TEST_F(MineSliderTest, DragsAreReportedByTheSliderAndSwitchingOffStopsEverything) {
    slider->setMaxPercent(10);
    const engine::Rect bar = slider->getSlider()->getBoundingBox();
    // One unit inside the right edge, so the touch still hits the bar. The box is in the picker's
    // coordinates, so the picker does the conversion.
    const engine::Vec2 right = slider->convertToWorldSpace(engine::Vec2(bar.getMaxX() - 1, bar.getMidY()));
    tap(right);
    EXPECT_GT(slider->getPercent(), 5);
    ASSERT_FALSE(senders.empty());
    EXPECT_EQ(senders.front(), slider->getSlider());

    // 5 is the middle of the range, so a step either way or a jump to the touched end would show.
    slider->setPercent(5);
    slider->setEnabled(false);
    types.clear();
    tap(right);
    tap(centreOf(slider->getPlusButton()));
    tap(centreOf(slider->getMinusButton()));
    EXPECT_EQ(slider->getPercent(), 5);
    EXPECT_TRUE(types.empty());

    // Without a callback the buttons still step and click.
    RefPtr<MineSlider> bare = made<MineSlider>();
    bare->onPlus();
    EXPECT_EQ(bare->getPercent(), 1);
    EXPECT_GT(clicks(), 0);
}

}  // namespace

// The attribute lines, the anti-zombie value nodes and the star level widget.

#include <gtest/gtest.h>

#include <string>

#include "base/BrightenSprite.h"
#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "base/ResourceManager.h"
#include "base/SweepLight.h"
#include "config/TextDefine.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AntiZombieCompareNode.h"
#include "ui/AntiZombieNode.h"
#include "ui/AttributeCompareNode.h"
#include "ui/AttributeNode.h"
#include "ui/StarLvNode.h"

namespace {

using engine::Color3B;
using engine::RefPtr;
using engine::Size;

// An improvement is expected in green and a worsening in red. A line without any change is
// expected in green too.
const Color3B GREEN{102, 204, 0};
const Color3B RED{255, 51, 51};

// Widgets are checked through their getters and through the textures they show. The frames that
// shows() loads are registered under the fixture itself, so each test gives them back when it
// ends.
class UpgradeWidgetsTest : public ui_test::UiTest {
protected:
    // The owner passed here must be the one that shows() passes to createFrame. The frames are
    // given back before the base class takes down its own part.
    void TearDown() override {
        ResourceManager::getInstance()->releaseResources(this);
        UiTest::TearDown();
    }
    // Compares textures, not frames, so it tells two pictures apart only where each has a texture
    // of its own. A path that gives no frame counts as not shown.
    bool shows(engine::Sprite* sprite, const char* path) {
        engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path);
        return frame != nullptr && sprite->getTexture() == frame->getTexture();
    }
};

// One line widget serves all the cases, so each load must also replace the text, colour and tail
// left by the case before. The equal decimals, for example, follow a red fall and must be green
// again.
TEST_F(UpgradeWidgetsTest, CompareLinesShowTheSignedChangeInItsColour) {
    RefPtr<AttributeCompareNode> line(AttributeCompareNode::create(TextDefine::Atk, AttributeNode::STYLE_NORMAL));
    ASSERT_TRUE(line);
    // Before any load the line shows a dash for the number and no change.
    EXPECT_EQ(line->getCurrentLabel()->getString(), "-");
    EXPECT_EQ(line->getChangeLabel()->getString(), "");

    struct Case {
        const char* name;
        bool decimal;
        // Held as floats for both kinds of case; the integer cases are cast back when they are
        // loaded.
        float current, next;
        bool lowerIsBetter;
        const char* currentText;
        const char* changeText;
        Color3B colour;
        const char* tail;
    };
    // The sign follows the numbers, while the colour follows whether the change is good. From 1.0
    // to 1.5 reads " + 0.5" both times, but red when lower is better and green otherwise. Equal
    // values leave the change text empty.
    const Case cases[] = {
        {"equal ints", false, 12, 12, false, "12", "", GREEN, ""},
        {"int rise", false, 12, 20, false, "12", " + 8", GREEN, ""},
        {"int fall", false, 20, 12, false, "20", " - 8", RED, ""},
        {"equal decimals", true, 2.5f, 2.5f, false, "2.5", "", GREEN, "%"},
        {"decimal rise, lower is better", true, 1.0f, 1.5f, true, "1.0", " + 0.5", RED, "%"},
        {"decimal rise", true, 1.0f, 1.5f, false, "1.0", " + 0.5", GREEN, "%"},
        {"decimal fall, lower is better", true, 1.5f, 1.0f, true, "1.5", " - 0.5", GREEN, "%"},
        {"decimal fall", true, 12.5f, 10.0f, false, "12.5", " - 2.5", RED, "%"},
    };
    for (const Case& c : cases) {
        if (c.decimal) {
            line->load(c.current, c.next, "%", c.lowerIsBetter);
        } else {
            // The casts select the integer overload. Its text argument must not reach the tail
            // label, which these cases expect to be empty.
            line->load(static_cast<int>(c.current), static_cast<int>(c.next), "ignored");
        }
        EXPECT_EQ(line->getCurrentLabel()->getString(), c.currentText) << c.name;
        EXPECT_EQ(line->getChangeLabel()->getString(), c.changeText) << c.name;
        EXPECT_EQ(line->getChangeLabel()->getColor(), c.colour) << c.name;
        EXPECT_EQ(line->getTailLabel()->getString(), c.tail) << c.name;
    }
    // Right-aligned: current, change, tail.
    line->load(1.0f, 1.5f, "%", false);
    // Loaded with a change, so that all three labels hold text when their places are compared.
    EXPECT_LT(line->getCurrentLabel()->getBoundingBox().getMaxX(), line->getTailLabel()->getBoundingBox().getMinX());
}

// Covers the sizes that come from the style, then a widening by hand, then a number shown through
// a format and a divisor.
TEST_F(UpgradeWidgetsTest, StylesSizeTheLineAndWideningStretchesOnlyTheBox) {
    RefPtr<AttributeCompareNode> power(AttributeCompareNode::create(TextDefine::CP, AttributeNode::STYLE_LARGE));
    // The last argument divides the number before it is formatted: 5 / 2 printed with "%.1fh"
    // gives "2.5h".
    RefPtr<AttributeNode> time(
        AttributeNode::create(TextDefine::MINE_Max_Time, AttributeNode::STYLE_NORMAL, "%.1fh", 2));
    ASSERT_TRUE(power && time);
    EXPECT_EQ(power->getNumberBox()->getContentSize(), Size(248, 60));
    EXPECT_FLOAT_EQ(power->getCurrentLabel()->getFontSize(), 36);
    EXPECT_EQ(time->getNumberBox()->getContentSize(), Size(122, 32));
    // The head plate's width is read from the widget rather than written down, so the sums below
    // hold whatever it measures.
    const float head = time->getHeadPlate()->getContentSize().width;
    // Head plate and number box touch without a gap: the line is exactly as wide as both together.
    EXPECT_FLOAT_EQ(time->getContentSize().width, head + 122);

    // All the extra width must go to the box, which takes 340 less the head's width.
    time->setContentSize(Size(340, 32));
    EXPECT_FLOAT_EQ(time->getHeadPlate()->getContentSize().width, head);
    EXPECT_EQ(time->getNumberBox()->getContentSize(), Size(340 - head, 32));
    // Position less half the width is the box's left edge, which must still meet the end of the
    // head plate.
    EXPECT_FLOAT_EQ(time->getNumberBox()->getPositionX() - time->getNumberBox()->getContentSize().width / 2, head);

    // Five half hours read as hours, reached by counting.
    uiLayer->addChild(time.get());
    // The node is in the scene by now, so the frames that follow can drive the counting to its
    // end.
    time->setNumber(5);
    frames(30);
    EXPECT_EQ(time->getNumberLabel()->getString(), "2.5h");
    // Setting the number already shown must leave the text as it is, with no frames run in
    // between.
    time->setNumber(5);
    EXPECT_EQ(time->getNumberLabel()->getString(), "2.5h");
}

// The argument of create picks the layout: 0 puts the values in a row under the title, 1 puts
// everything on a single line with wider boxes, 4 x 140 = 560.
TEST_F(UpgradeWidgetsTest, AntiZombieNodesSizeByLayoutAndShowEachKindsChange) {
    RefPtr<AntiZombieCompareNode> stacked(AntiZombieCompareNode::create(0));
    RefPtr<AntiZombieCompareNode> line(AntiZombieCompareNode::create(1));
    RefPtr<AntiZombieNode> plain(AntiZombieNode::create(0));
    ASSERT_TRUE(stacked && line && plain);
    EXPECT_EQ(stacked->getContentSize(), Size(490, 66));
    EXPECT_EQ(line->getContentSize(), Size(560, 32));
    EXPECT_EQ(stacked->getBox(0)->getContentSize(), Size(122, 32));
    EXPECT_EQ(line->getBox(0)->getContentSize(), Size(140, 32));
    // One row under the title: 4 x 122 + 2.
    EXPECT_FLOAT_EQ(stacked->getBox(3)->getBoundingBox().getMaxX() - stacked->getBox(0)->getBoundingBox().getMinX(),
                    490);
    // Equal top edges show that the first and the last box stand in the same row.
    EXPECT_FLOAT_EQ(stacked->getBox(0)->getBoundingBox().getMaxY(), stacked->getBox(3)->getBoundingBox().getMaxY());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line->getCurrentLabel(i)->getString(), "-");
        EXPECT_EQ(line->getChangeLabel(i)->getString(), "");
    }

    // The pairs cover each kind of change: the first and last are equal, the second rises by 5 and
    // the third falls by 2.
    const int current[] = {10, 20, 30, 40};
    const int next[] = {10, 25, 28, 40};
    line->loadData(current);
    // Changes are next less current, so the current numbers are loaded first: 25 - 20 reads " +
    // 5". The current labels must keep their numbers after this call.
    line->loadNextLevel(next);
    const char* changes[] = {"", " + 5", " - 2", ""};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line->getCurrentLabel(i)->getString(), std::to_string(current[i]));
        EXPECT_EQ(line->getChangeLabel(i)->getString(), changes[i]) << i;
    }
    EXPECT_EQ(line->getChangeLabel(1)->getColor(), GREEN);
    EXPECT_EQ(line->getChangeLabel(2)->getColor(), RED);

    uiLayer->addChild(plain.get());
    plain->loadData(current);
    frames(30);
    EXPECT_EQ(plain->getNumberLabel(3)->getString(), "40");
}

// A star's tier goes up once for every five levels, starting with the first star. Level 7 is a
// full copper row plus two, so stars 0 and 1 are silver and the other three stay copper.
TEST_F(UpgradeWidgetsTest, StarLevelsClimbColourTiersFromTheFirstStar) {
    RefPtr<StarLvNode> stars(StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE));
    ASSERT_TRUE(stars);
    const float w = stars->getStar(0)->getContentSize().width;
    // Five stars with four overlaps of 10 between them take 5 * w - 40.
    EXPECT_FLOAT_EQ(stars->getContentSize().width, 5 * w - 40);

    using T = StarLvNode::Tier;
    // Level 24 lacks one star to a full rainbow row, so the last is still crystal. Level 25 fills
    // the row, and a level above it, such as 29, shows the same.
    const struct {
        int level;
        int tiers[5];
    } cases[] = {
        {0, {T::EMPTY, T::EMPTY, T::EMPTY, T::EMPTY, T::EMPTY}},
        {3, {T::COPPER, T::COPPER, T::COPPER, T::EMPTY, T::EMPTY}},
        {5, {T::COPPER, T::COPPER, T::COPPER, T::COPPER, T::COPPER}},
        {7, {T::SILVER, T::SILVER, T::COPPER, T::COPPER, T::COPPER}},
        {24, {T::RAINBOW, T::RAINBOW, T::RAINBOW, T::RAINBOW, T::CRYSTAL}},
        {25, {T::RAINBOW, T::RAINBOW, T::RAINBOW, T::RAINBOW, T::RAINBOW}},
        {29, {T::RAINBOW, T::RAINBOW, T::RAINBOW, T::RAINBOW, T::RAINBOW}},
    };
    for (const auto& c : cases) {
        stars->loadData(c.level);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stars->getShownTier(i), c.tiers[i]) << "level " << c.level << " star " << i;
            // The first argument of tierPath goes with the style: 0 here for STYLE_FIVE, 1 for
            // STYLE_FOUR in the next test.
            EXPECT_TRUE(shows(stars->getStar(i), StarLvNode::tierPath(0, c.tiers[i])))
                << "level " << c.level << " star " << i;
            // A star's light shows only when the star has a tier, so level 0 hides all five.
            EXPECT_EQ(stars->getLight(i)->isVisible(), c.tiers[i] > 0) << "level " << c.level << " star " << i;
        }
    }
    // Neighbours overlap by ten units.
    EXPECT_FLOAT_EQ(stars->getStar(1)->getBoundingBox().getMinX(), stars->getStar(0)->getBoundingBox().getMaxX() - 10);

    // The star reached last is (level - 1) % 5: level 5 gives star 4, level 6 starts the row again
    // at star 0. Level 0 has no such star and falls back to the first.
    const struct {
        int level;
        int star;
    } latest[] = {{0, 0}, {5, 4}, {6, 0}, {10, 4}};
    for (const auto& c : latest) {
        stars->loadData(c.level);
        EXPECT_EQ(stars->startLatestBright(), stars->getStar(c.star)) << c.level;
        EXPECT_TRUE(stars->getStar(c.star)->isShining());
    }
}

// Repeating the current setting must change nothing, while a new style replaces the pictures and
// drops the tiers shown until loadData is called again.
TEST_F(UpgradeWidgetsTest, ChangingTheStarStyleShowsEmptyStarsUntilTheNextLevel) {
    RefPtr<StarLvNode> stars(StarLvNode::create(StarLvNode::ALIGN_COLUMN, StarLvNode::STYLE_FIVE));
    ASSERT_TRUE(stars);
    EXPECT_FLOAT_EQ(stars->getContentSize().height, 5 * stars->getStar(0)->getContentSize().height - 40);
    stars->loadData(3);
    BrightenSprite* first = stars->getStar(0);
    // The same alignment and style again: the sprite object and its copper tier must both survive.
    stars->loadSetting(StarLvNode::ALIGN_COLUMN, StarLvNode::STYLE_FIVE);
    EXPECT_EQ(stars->getStar(0), first);
    EXPECT_EQ(stars->getShownTier(0), StarLvNode::COPPER);

    stars->loadSetting(StarLvNode::ALIGN_COLUMN, StarLvNode::STYLE_FOUR);
    // The count stays at five, so a change of style must not leave the old stars behind beside new
    // ones.
    EXPECT_EQ(stars->getChildrenCount(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(shows(stars->getStar(i), StarLvNode::tierPath(1, StarLvNode::EMPTY)));
        // Unlike after loadData(0), the lights are visible here although the stars are empty. The
        // next loadData sets them by level again.
        EXPECT_TRUE(stars->getLight(i)->isVisible());
    }
    // Level 2 lights stars 0 and 1 in the new style's pictures and hides the light of star 2.
    stars->loadData(2);
    EXPECT_TRUE(shows(stars->getStar(1), StarLvNode::tierPath(1, StarLvNode::COPPER)));
    EXPECT_FALSE(stars->getLight(2)->isVisible());
}

}  // namespace

/*
 * Drives the skill bar of a started battle scene with touches and checks where the resulting casts
 * land, then tests the monster markers and the aiming aids by themselves. A touch goes through
 * touchBegan, touchMoved and touchEnded on the bar; the aid follows the finger within the arena,
 * and the release turns its place into a cast that a recorder catches in place of the real skill
 * access. Three coordinate spaces meet here: touches are in world space, aids and buttons in the
 * bar's space, casts in the container's game space. The fixture's helpers convert between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BattleFrameKit.h"
#include "base/LabelEx.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/view/AimSprite.h"
#include "battle/view/Monster.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillButtonMgr.h"
#include "battle/view/SkillSpriteMgr.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace {

using battle_view_test::BattleFrameTest;

// Records the casts instead of casting.
class RecordingSkills final : public BattleSkillAccess {
public:
    // One recorded call, in game coordinates and already whole numbers when it arrives; the battle
    // index is dropped.
    struct Cast {
        int skillId, x, y;
    };
    std::vector<Cast> casts;
    int getNum(int, int) override { return 1; }
    // Reports success without touching the battle, so charges and cooldown stay as readySkill left
    // them.
    bool cast(int, int skillId, int x, int y) override {
        casts.push_back({skillId, x, y});
        return true;
    }
    std::vector<SkillEntry> getModels(int) override { return {}; }
    std::vector<SkillUnitEntry> getUnits(int, const SkillModel*) override { return {}; }
};

// Starts a real scene and works on the first button shown. Its raw pointers are borrowed from that
// scene, and the tests take no reference through them.
class SkillBarTest : public BattleFrameTest {
protected:
    void SetUp() override {
        BattleFrameTest::SetUp();
        scene_ = startScene();
        layer_ = scene_->getLayerBattle();
        bar_ = dynamic_cast<SkillButtonMgr*>(layer_->getSkillBar());
        ASSERT_NE(bar_, nullptr);
        // front() on an empty list is undefined, so SetUp stops here when the bar shows no button.
        ASSERT_FALSE(bar_->getShownButtons().empty());
        button_ = bar_->getShownButtons().front().get();
        // Installed once the scene runs, so from here on a cast from the bar ends in skills_.
        BattleSkillAccess::install(&skills_);
    }
    // The skill of the first button: ready, with charges, of the aim type.
    void readySkill(int aimType, int aimRange = 100) {
        SkillDataModel* data = battle()->getSkillModelMgr()->getData(button_->getSkillId());
        ASSERT_NE(data, nullptr);
        data->setNum(3);
        // The cooldown counts up towards the duration: a value beyond it means ready, while 0
        // makes the button refuse the touch.
        data->setCooldown(data->getDuration() + 1);
        data->setAimType(aimType);
        data->setAimRange(aimRange);
    }
    engine::Node* container() { return BattleSpriteMgr::getInstance(0)->getContainer(); }
    // Touches are given in world space; this lets a test name the point in game coordinates.
    engine::Vec2 world(float gameX, float gameY) { return container()->convertToWorldSpace({gameX, gameY}); }
    engine::Vec2 buttonPoint() { return bar_->convertToWorldSpace(button_->getPosition()); }
    // Where the aid of the type stands, in game coordinates.
    engine::Vec2 aidInGame(int aimType) {
        // The aid stands in the bar's space, so its position goes through world space before it
        // can be compared with a cast.
        return container()->convertToNodeSpace(bar_->convertToWorldSpace(bar_->getAid(aimType)->getPosition()));
    }
    // A failed ASSERT leaves just this helper, not the calling test, which then goes on with its
    // own checks.
    void drag(const engine::Vec2& to) {
        ASSERT_TRUE(bar_->touchBegan(buttonPoint()));
        bar_->touchMoved(to);
    }

    BattleScene* scene_ = nullptr;
    BattleLayer* layer_ = nullptr;
    SkillButtonMgr* bar_ = nullptr;
    SkillButton* button_ = nullptr;
    RecordingSkills skills_;
};

TEST_F(SkillBarTest, ASkillLandsAtItsAidsClampedPlaceNeverAtAFingerLeftOfTheWall) {
    // Type: the game x its aid keeps for a finger left of the wall (arena from x 225, 1055 wide).
    const struct {
        int aimType;
        float x;
    } cases[] = {{2, 225}, {4, 225 + 1055 / 2.0f}, {5, 225 + 50}, {6, 225 + 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aimType);
        // The default range of 100 gives type 5 a half width of 50, hence 225 + 50 = 275. Type 4
        // sits at the middle of the arena, 225 + 527.5 = 752.5, which is cast as 752.
        readySkill(c.aimType);
        // x 100 lies left of the arena's edge at 225, so a cast at the raw finger position would
        // differ from the expected x in all four cases.
        drag(world(100, 300));
        EXPECT_TRUE(bar_->getAid(c.aimType)->isVisible());
        // Read before the release, which hides the aid.
        const engine::Vec2 aid = aidInGame(c.aimType);
        EXPECT_NEAR(aid.x, c.x, 0.01f);
        bar_->touchEnded(world(100, 300));
        ASSERT_FALSE(skills_.casts.empty());
        EXPECT_EQ(skills_.casts.back().x, static_cast<int>(aid.x));
        EXPECT_EQ(skills_.casts.back().y, static_cast<int>(aid.y));
        EXPECT_FALSE(bar_->getAid(c.aimType)->isVisible());
        EXPECT_EQ(bar_->getSelected(), nullptr);
    }
    EXPECT_EQ(skills_.casts.size(), 4u);
}

TEST_F(SkillBarTest, CannonSkillsAreCastFromTheCannonAndTurnIt) {
    for (int aimType : {1, 3}) {
        SCOPED_TRACE(aimType);
        readySkill(aimType);
        drag(world(900, 600));
        engine::Node* cannon = layer_->getCannon()->getNode();
        EXPECT_FALSE(layer_->getCannon()->isActive());  // suspended while the skill is aimed
        // The cannon's position is relative to its parent, so it is taken through world space into
        // game coordinates. The finger at (900, 600) sets the direction, but the cast is expected
        // here.
        const engine::Vec2 at =
            container()->convertToNodeSpace(cannon->getParent()->convertToWorldSpace(cannon->getPosition()));
        bar_->touchEnded(world(900, 600));
        ASSERT_FALSE(skills_.casts.empty());
        EXPECT_EQ(skills_.casts.back().x, static_cast<int>(at.x));
        EXPECT_EQ(skills_.casts.back().y, static_cast<int>(at.y));
        // Wakes the cannon for the next round, so that its check for a suspended cannon tests the
        // new drag and not a leftover state.
        layer_->getCannon()->setActive(true);
    }
}

TEST_F(SkillBarTest, CastPointsAreTruncated) {
    readySkill(2);
    // The point lies inside the arena, so no clamping hides the conversion: rounding would give
    // 431 and 301 where truncation gives 430 and 300.
    drag(world(430.9f, 300.7f));
    bar_->touchEnded(world(430.9f, 300.7f));
    ASSERT_EQ(skills_.casts.size(), 1u);
    EXPECT_EQ(skills_.casts[0].x, 430);
    EXPECT_EQ(skills_.casts[0].y, 300);
}

// Coming back to the button hides the aid but keeps the selection, so the finger can leave again
// and go on aiming. Just the release there gives up the cast.
TEST_F(SkillBarTest, ReleasingOnTheButtonCancelsAndWakesTheCannon) {
    readySkill(1);
    drag(world(800, 400));
    EXPECT_TRUE(bar_->getAid(1)->isVisible());
    bar_->touchMoved(buttonPoint());  // back on the button: no aid, still selected
    EXPECT_FALSE(bar_->getAid(1)->isVisible());
    EXPECT_EQ(bar_->getSelected(), button_);
    bar_->touchMoved(world(800, 400));
    EXPECT_TRUE(bar_->getAid(1)->isVisible());
    bar_->touchMoved(buttonPoint());
    bar_->touchEnded(buttonPoint());
    EXPECT_TRUE(skills_.casts.empty());
    EXPECT_TRUE(layer_->getCannon()->isActive());
    EXPECT_EQ(bar_->getSelected(), nullptr);
}

TEST_F(SkillBarTest, ASkillThatIsNotReadyOrATouchBesideTheButtonsIsNotTaken) {
    readySkill(2);
    SkillDataModel* data = battle()->getSkillModelMgr()->getData(button_->getSkillId());
    data->setCooldown(0);
    EXPECT_FALSE(bar_->touchBegan(buttonPoint()));
    data->setCooldown(data->getDuration() + 1);
    EXPECT_FALSE(bar_->touchBegan(world(700, 400)));
    // The same touch is taken once the skill is ready, which shows that the two refusals left
    // nothing selected.
    EXPECT_TRUE(bar_->touchBegan(buttonPoint()));
}

TEST_F(SkillBarTest, GetSkillButtonOutOfRangeGivesNull) {
    EXPECT_EQ(bar_->getSkillButton(0), button_);
    EXPECT_EQ(bar_->getSkillButton(static_cast<int>(bar_->getShownButtons().size())), nullptr);
    EXPECT_EQ(bar_->getSkillButton(-1), nullptr);
}

TEST_F(SkillBarTest, TheChargesLabelReadsX0UntilTheCountChanges) {
    SkillDataModel* data = battle()->getSkillModelMgr()->getData(button_->getSkillId());
    // A separate button is made so that its label still has its starting text; the one in the bar
    // may have been updated by running frames.
    engine::RefPtr<SkillButton> button = SkillButton::create(button_->getSkillId(), 0);
    data->setNum(0);
    button->update(0);
    EXPECT_EQ(button->getChargesLabel()->getString(), "x0");
    EXPECT_FLOAT_EQ(button->getCooldownFill()->getPercentage(), data->getCooldown() * 100 / data->getDuration());
    data->setNum(2);
    button->update(0);
    // The text written on a change has a space, unlike the starting "x0", so the two forms tell
    // whether the label was rewritten.
    EXPECT_EQ(button->getChargesLabel()->getString(), "x 2");
}

// Monster marks: {a, b} then {b, c}: b keeps its marker, c gets a new one, a's goes to the pool.
TEST_F(SkillBarTest, MarkersStayOnMonstersStillAimedAndReturnToThePool) {
    std::vector<int> ids;
    MonsterSpriteMgr* monsters = BattleSpriteMgr::getInstance(0)->getMonsterMgr();
    // Waits for three living monsters that have a sprite, for at most 120 rounds of 30 frames. The
    // list is rebuilt in each round because a monster found earlier may have died since.
    for (int second = 0; second < 120 && ids.size() < 3; ++second) {
        frames(30);
        ids.clear();
        for (const auto& model : battle()->getMonsterModelMgr()->getMonsters())
            if (monsters->getMonster(model->getSeqId()) && model->getStatus() != MonsterStatus::DIE && ids.size() < 3)
                ids.push_back(model->getSeqId());
    }
    ASSERT_EQ(ids.size(), 3u);
    SkillSpriteMgr& marks = layer_->getSkillSprites();
    marks.aimAt(11, std::vector<int>{ids[0], ids[1]}, true);
    // Remembered by address to tell a kept marker from a new one.
    SkillAim* kept = marks.getMarks().at(ids[1]).get();
    SkillAim* dropped = marks.getMarks().at(ids[0]).get();
    EXPECT_EQ(monsters->getMonster(ids[0])->getColor(), engine::Color3B(255, 0, 0));
    marks.aimAt(11, std::vector<int>{ids[1], ids[2]}, true);
    EXPECT_EQ(marks.getMarks().at(ids[1]).get(), kept);
    // New monsters are marked before the markers of the dropped ones are handed back, so a's
    // marker is not yet available for c.
    EXPECT_NE(marks.getMarks().at(ids[2]).get(), dropped);  // the pool was empty when c was marked
    ASSERT_EQ(marks.getMarkerPool().size(), 1u);
    EXPECT_EQ(marks.getMarkerPool()[0].get(), dropped);
    EXPECT_EQ(dropped->getParent(), nullptr);
    EXPECT_EQ(monsters->getMonster(ids[0])->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(monsters->getMonster(ids[1])->getColor(), engine::Color3B(255, 0, 0));
    // Cancelling the aim unmarks everyone and fills the pool, which the next mark draws from.
    marks.aimAt(11, engine::Vec2(), 2, false, true);
    EXPECT_TRUE(marks.getMarks().empty());
    // The pool holds a's marker from before plus those of b and c.
    EXPECT_EQ(marks.getMarkerPool().size(), 3u);
    // One marker is taken from the pool instead of being made: 3 - 1 = 2.
    marks.aimAt(11, std::vector<int>{ids[0]}, true);
    EXPECT_EQ(marks.getMarkerPool().size(), 2u);
}

// Clamping of the aids against the arena.
TEST(AimSpriteTest, AidsKeepTheirFixedAxisAndTheArrowItsBaseLength) {
    // The arena spans x 225 to 1280 and y 200 to 640; the limits expected below follow from these
    // edges.
    AimSprite::setArena(engine::Rect(225, 200, 1055, 440));
    engine::RefPtr<AimSprite> row = AimSprite::createOfType(4);
    row->setRangeParamA(100);
    // The row ignores the finger's x and stays centred. Its y is held half its range below the top
    // edge: 640 - 100 / 2 = 590.
    row->aimAt({40, 900});
    EXPECT_FLOAT_EQ(row->getPositionX(), 225 + 1055 / 2.0f);
    EXPECT_FLOAT_EQ(row->getPositionY(), 640 - 50);
    engine::RefPtr<AimSprite> wall = AimSprite::createOfType(6);
    wall->setRangeParamA(300);
    wall->aimAt({1000, 0});
    EXPECT_FLOAT_EQ(wall->getPositionX(), 270);
    EXPECT_FLOAT_EQ(wall->getPositionY(), 200 + 90);  // (300 - 120) / 2 above the bottom
    engine::RefPtr<AimSprite> rect = AimSprite::createOfType(5);
    rect->setRangeParamA(200);
    // The mirror case of the row: x is held at 1280 - 200 / 2 = 1180 and y is fixed at the arena's
    // middle, 200 + 440 / 2 = 420.
    rect->aimAt({2000, 10});
    EXPECT_FLOAT_EQ(rect->getPositionX(), 1280 - 100);
    EXPECT_FLOAT_EQ(rect->getPositionY(), 420);
    // A box larger than the arena is held by the upper bound.
    EXPECT_FLOAT_EQ(rect->limitPosWithArea({0, 0}, {2000, 100}).x, 225 + 1000 + 1055 - 2000);
    engine::RefPtr<AimSprite> arrow = AimSprite::createOfType(1);
    auto* aimArrow = static_cast<AimArrow*>(arrow.get());
    arrow->setPosition(100, 400);
    // The target is just 50 away, too near to stretch the arrow, so its picture keeps the base
    // length.
    arrow->aimAt({150, 400});
    EXPECT_FLOAT_EQ(aimArrow->getArrow()->getContentSize().width, aimArrow->getBaseLength());
    // At a distance of 1000 the picture grows to 1000 - 120 = 880, while the aid itself stays at
    // its own position.
    arrow->aimAt({1100, 400});
    EXPECT_FLOAT_EQ(aimArrow->getArrow()->getContentSize().width, 1000 - 120);
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(100, 400));
    // Types 1 to 6 are created in these tests; an unknown type gives null instead of a default
    // aid.
    EXPECT_EQ(AimSprite::createOfType(7), nullptr);
    engine::AutoreleasePool::instance().drain();
}

// The pictures of every aid but the wall strip add their light to what lies beneath.
TEST(AimSpriteTest, EachAidsPicturesBlendAsItsKindAsks) {
    const struct {
        int aimType;
        engine::BlendFunc blend;
    } cases[] = {{1, engine::BlendFunc::additive()}, {2, engine::BlendFunc::additive()},
                 {3, engine::BlendFunc::additive()}, {4, engine::BlendFunc::additive()},
                 {5, engine::BlendFunc::additive()}, {6, engine::BlendFunc::alphaNonPremultiplied()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aimType);
        engine::RefPtr<AimSprite> aid = AimSprite::createOfType(c.aimType);
        // Counts the pictures checked, so an aid without one fails instead of passing with no
        // comparison made.
        int pictures = 0;
        for (engine::Node* child : aid->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                EXPECT_EQ(sprite->getBlendFunc(), c.blend);
                ++pictures;
            } else if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(child)) {
                EXPECT_EQ(nine->getBlendFunc(), c.blend);
                ++pictures;
            }
        }
        EXPECT_GT(pictures, 0);
    }
    engine::AutoreleasePool::instance().drain();
}

TEST(AimSpriteTest, TheFanRedrawsOnlyForANewAngle) {
    engine::RefPtr<AimSprite> fan = AimSprite::createOfType(3);
    auto* aimFan = static_cast<AimFan*>(fan.get());
    fan->setRangeParamA(60);
    // As a float this literal rounds to exactly 60, since neighbouring floats there are about
    // 0.0000038 apart; the second call passes the same angle and must not redraw.
    fan->setRangeParamA(60.000001f);
    EXPECT_EQ(aimFan->getRedrawCount(), 1);
    fan->setRangeParamA(90);
    EXPECT_EQ(aimFan->getRedrawCount(), 2);
    engine::AutoreleasePool::instance().drain();
}

}  // namespace

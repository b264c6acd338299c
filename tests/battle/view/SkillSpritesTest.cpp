/*
 * Feeds scripted skill and unit lists to SkillSpriteMgr and checks which nodes appear, where they
 * stand and when they go. On an update the manager compares the listed skills with its sprites by
 * id, and a skill's sprite in turn syncs its unit nodes with the listed units. The skill access
 * and the kind table are shared beyond one test, so SetUp installs the script and a test kind and
 * TearDown takes both out again. Changing the lists between two updates is how a test lets a skill
 * or unit begin or end.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "BattleViewKit.h"
#include "battle/view/SkillNode.h"
#include "battle/view/SkillSpriteMgr.h"

namespace {

// Stand-ins for model objects: the views only compare and hand back these pointers.
int tokens[8];
// The result is an address for comparison and must not be dereferenced. Keep i within 0 to 3: the
// units' tokens begin at index 4, so skillModel(4) would equal unitModel(0).
const SkillModel* skillModel(int i) { return reinterpret_cast<const SkillModel*>(&tokens[i]); }
const SkillUnitModel* unitModel(int i) { return reinterpret_cast<const SkillUnitModel*>(&tokens[4 + i]); }

// The test writes models and units, and the next update reads them. Casting is refused, as these
// tests work on the display alone.
class ScriptedSkills final : public BattleSkillAccess {
public:
    std::vector<SkillEntry> models;
    std::map<const SkillModel*, std::vector<SkillUnitEntry>> units;
    int getNum(int, int) override { return 0; }
    bool cast(int, int, int, int) override { return false; }
    std::vector<SkillEntry> getModels(int) override { return models; }
    // operator[] adds an empty list for an unknown model, so a skill without scripted units simply
    // has none.
    std::vector<SkillUnitEntry> getUnits(int, const SkillModel* model) override { return units[model]; }
};

// Counts its updates and notes its initialisation, to show when the sync calls a node.
class CountingUnit : public SkillUnitNode {
public:
    int updates = 0;
    bool initialised = false;
    void initSprites() override { initialised = true; }
    void updateData() override { ++updates; }
};

// Tells its skill sprite that it will not leave by itself, so the sprite has to take it out.
class StayingUnit final : public CountingUnit {
public:
    bool removesItself() const override { return false; }
};

// A kind with a ground marker and units at (int)(1000 - y + bias); optionally like the grenade
// (finished units get no node) or like the heavy bomb (nodes that stay).
class TestSkill final : public SkillNode {
public:
    // These switches are static because the manager creates the sprites itself and a test has no
    // instance to set up beforehand. SetUp resets them, or one test's choice would carry over into
    // the next.
    static inline float bias = 0;
    static inline bool skipFinished = false;
    static inline bool staying = false;
    int updates = 0;
    void updateData() override {
        SkillNode::updateData();
        ++updates;
        syncUnits(
            [] {
                return staying ? engine::createAutoreleased<StayingUnit>() : engine::createAutoreleased<CountingUnit>();
            },
            [](const SkillUnitEntry& unit) { return unitOrder(unit.position.y, bias); }, skipFinished);
    }
};

class SkillSpritesTest : public battle_view_test::BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        BattleSkillAccess::install(&skills_);
        // Skill id 11 now makes a TestSkill, which is what allows the static_cast in spriteOf.
        SkillSpriteMgr::registerKind(11, [] { return engine::createAutoreleased<TestSkill>(); });
        TestSkill::bias = 0;
        TestSkill::skipFinished = TestSkill::staying = false;
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        container_ = engine::Node::create();
        scene_->addChild(container_);
        BattleSpriteMgr::getInstance(0)->setContainer(container_);
        frames(1);
    }
    void TearDown() override {
        // Drops the sprites while the container and the scene still exist, before the base class
        // takes the view down.
        sprites_.clear();
        SkillSpriteMgr::registerKind(11, nullptr);
        // skills_ is a member and dies with the fixture, so the global access must let go of it.
        BattleSkillAccess::install(nullptr);
        BattleViewTest::TearDown();
    }
    // Lists a skill under the id 100 + i, the key by which spriteOf finds it again. Nothing shows
    // until the next update of the manager.
    void cast(int i, int skillId, int aimType = 2, float range = 120, engine::Vec2 dest = {600, 400}) {
        skills_.models.push_back({skillModel(i), 100 + i, skillId, aimType, range, dest});
    }
    // Null when no sprite exists for the id, which a test checks before it uses the result.
    TestSkill* spriteOf(int i) {
        auto it = sprites_.getSprites().find(100 + i);
        return it == sprites_.getSprites().end() ? nullptr : static_cast<TestSkill*>(it->second.get());
    }
    CountingUnit* unitOf(TestSkill* sprite, int id) {
        auto it = sprite->getUnits().find(id);
        return it == sprite->getUnits().end() ? nullptr : static_cast<CountingUnit*>(it->second.get());
    }

    ScriptedSkills skills_;
    SkillSpriteMgr sprites_;
    engine::Scene* scene_ = nullptr;
    engine::Node* container_ = nullptr;
};

TEST_F(SkillSpritesTest, AListedSkillGetsItsSpriteUntilItsModelLeaves) {
    cast(0, 11);
    cast(1, 99);  // no class: no sprite
    sprites_.update(container_, 0);
    ASSERT_EQ(sprites_.getSprites().size(), 1u);
    TestSkill* sprite = spriteOf(0);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), container_);
    EXPECT_EQ(sprite->getLocalZOrder(), SkillSpriteMgr::Z_ORDER);
    EXPECT_EQ(sprite->getModel(), skillModel(0));
    EXPECT_EQ(sprite->updates, 1);  // its first update in the frame it was made
    engine::Node* marker = sprite->getGroundMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParent(), container_);
    sprites_.update(container_, 0);
    EXPECT_EQ(sprite->updates, 2);
    // Keeps the sprite alive after the manager drops it, so its parent can still be read.
    engine::RefPtr<TestSkill> held(sprite);
    skills_.models.clear();
    sprites_.update(container_, 0);
    EXPECT_TRUE(sprites_.getSprites().empty());
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(marker->getParent(), nullptr);  // the marker goes at once with its sprite
}

// A skill that ends and a new one made in the same frame at its address: the old sprite goes, the
// new skill gets its own.
TEST_F(SkillSpritesTest, ASkillThatLeavesGoesEvenWhenANewOneTakesItsAddress) {
    cast(0, 11);
    sprites_.update(container_, 0);
    engine::RefPtr<TestSkill> old(spriteOf(0));
    ASSERT_NE(old, nullptr);
    // The model pointer is the same but the id is 200 instead of 100. A manager that matched by
    // address would keep the old sprite for the new skill.
    skills_.models = {{skillModel(0), 200, 11, 2, 120, {600, 400}}};
    sprites_.update(container_, 0);
    EXPECT_EQ(sprites_.getSprites().count(100), 0u);
    EXPECT_EQ(old->getParent(), nullptr);
    ASSERT_EQ(sprites_.getSprites().count(200), 1u);
    // old is still held here, so its memory cannot be reused and different addresses prove
    // different sprites.
    EXPECT_NE(sprites_.getSprites().at(200).get(), old.get());
}

TEST_F(SkillSpritesTest, GroundMarkersFollowTheAimType) {
    struct Case {
        int aimType;
        bool marker;
        float width, height, offset;
    };
    // With a range of 120, type 2 gets a square, type 5 uses the range as its width and type 4 as
    // its height. Types 1, 3 and 6 get no marker.
    const Case cases[] = {{2, true, 120, 120, 0}, {5, true, 120, 700, -98}, {4, true, 1060, 120, 0},
                          {1, false, 0, 0, 0},    {3, false, 0, 0, 0},      {6, false, 0, 0, 0}};
    int i = 0;
    for (const Case& c : cases) {
        skills_.models.clear();
        // Six cases share four tokens, so i % 4 wraps: case 4 uses index 0 again.
        cast(i % 4, 11, c.aimType, 120, {500, 300});
        sprites_.update(container_, 0);
        TestSkill* sprite = spriteOf(i % 4);
        ASSERT_NE(sprite, nullptr);
        engine::Node* marker = sprite->getGroundMarker();
        EXPECT_EQ(marker != nullptr, c.marker) << c.aimType;
        if (marker) {
            EXPECT_EQ(marker->getContentSize(), engine::Size(c.width, c.height)) << c.aimType;
            EXPECT_EQ(marker->getPosition(), engine::Vec2(500, 300 + c.offset)) << c.aimType;
        }
        skills_.models.clear();
        // Updating with an empty list removes the sprite, so a later case with the same id starts
        // with a new one.
        sprites_.update(container_, 0);
        ++i;
    }
}

TEST_F(SkillSpritesTest, UnitsGetTheirNodesAtTheirDepthAndUpdatesFromTheNextFrame) {
    TestSkill::bias = 80;
    cast(0, 11);
    skills_.units[skillModel(0)] = {{unitModel(0), 1, {400, 300}, false}};
    sprites_.update(container_, 0);
    TestSkill* sprite = spriteOf(0);
    CountingUnit* unit = unitOf(sprite, 1);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->initialised);
    EXPECT_EQ(unit->getParent(), container_);  // in the container, not under its skill sprite
    // The order is 780. A unit lower on the screen has a smaller y and so a higher order, which
    // draws it in front.
    EXPECT_EQ(unit->getLocalZOrder(), 1000 - 300 + 80);
    EXPECT_EQ(unit->getModel(), unitModel(0));
    // A node made in this update gets its first updateData in the next one, unlike the skill
    // sprite, which is updated in the frame it is made.
    EXPECT_EQ(unit->updates, 0);
    sprites_.update(container_, 0);
    EXPECT_EQ(unit->updates, 1);
    // A self-removing unit node stays in the container after its skill sprite left.
    engine::RefPtr<CountingUnit> held(unit);
    skills_.models.clear();
    sprites_.update(container_, 0);
    EXPECT_EQ(unit->getParent(), container_);
    // Removal comes after the given delay, and the frames run next let it pass.
    unit->remove(0.1f);
    frames(5);
    EXPECT_EQ(unit->getParent(), nullptr);
}

TEST_F(SkillSpritesTest, AGrenadeUnitFinishedBeforeItsFirstFrameShowsNothing) {
    TestSkill::skipFinished = true;
    cast(0, 11);
    // Unit 1 is already finished when first seen and unit 2 is not, so the test also shows that
    // skipping one does not stop the rest of the list.
    skills_.units[skillModel(0)] = {{unitModel(0), 1, {400, 300}, true}, {unitModel(1), 2, {420, 310}, false}};
    sprites_.update(container_, 0);
    TestSkill* sprite = spriteOf(0);
    EXPECT_EQ(unitOf(sprite, 1), nullptr);
    EXPECT_NE(unitOf(sprite, 2), nullptr);
}

// Heavy-bomb and napalm nodes do not remove themselves: they leave with their unit, or at the
// latest with their skill sprite, instead of staying until the battle ends.
TEST_F(SkillSpritesTest, NodesThatStayLeaveWhenTheirUnitEnds) {
    TestSkill::staying = true;
    cast(0, 11);
    skills_.units[skillModel(0)] = {{unitModel(0), 1, {400, 300}, false}, {unitModel(1), 2, {420, 310}, false}};
    sprites_.update(container_, 0);
    TestSkill* sprite = spriteOf(0);
    // Held so that both nodes can be examined after they have left the container.
    engine::RefPtr<CountingUnit> first(unitOf(sprite, 1)), second(unitOf(sprite, 2));
    // Unit 1 is gone from the list, while unit 2 is finished but still listed. Just the first node
    // leaves now: being listed decides, not the finished flag.
    skills_.units[skillModel(0)] = {{unitModel(1), 2, {420, 310}, true}};
    sprites_.update(container_, 0);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), container_);
    // Unit 2 never left the list by itself; its node goes because its skill sprite does.
    skills_.models.clear();
    sprites_.update(container_, 0);
    EXPECT_EQ(second->getParent(), nullptr);
}

}  // namespace

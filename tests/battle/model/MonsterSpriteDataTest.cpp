/*
 * Checks how JSON text becomes sprite records keyed by monster id, and how a monster turns its
 * record into animation lengths and speeds. The records sit in one shared instance, so the fixture
 * loads the test data before a test and again after it. In between, parseText swaps in records
 * written inline, and the tests read them back through getData or through a MonsterModel set up
 * without a battle.
 */
#include "battle/model/MonsterSpriteData.h"

#include <gtest/gtest.h>

#include "BattleTestKit.h"
#include "battle/model/MonsterStatus.h"
#include "config/ZombieConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"

namespace battle_test {
namespace {

class MonsterSpriteDataTest : public ::testing::Test {
protected:
    void SetUp() override { loadTestData(); }
    // parseText empties the shared instance, so without this reload later tests in the same
    // process would find only the records of the last parsed text.
    void TearDown() override { loadTestData(); }
    MonsterSpriteData& data() { return *MonsterSpriteData::getInstance(); }
    void parseText(const char* text) {
        data().clear();
        // clear comes first so that no loaded record survives, and the default behaviours are set
        // up before the parse: a record with no keys is expected to come out with 18 of them.
        data().initBehavior();
        const engine::JsonParseResult parsed = engine::parseJson(text);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        data().parseDocument(parsed.root);
    }
};

TEST_F(MonsterSpriteDataTest, ReadsRecordsWithTheirDefaultsAndBehaviours) {
    // The key "12abc" yields id 12 from its leading digits, and the unknown duration name
    // "nonsense" is dropped without failing the record.
    parseText(R"({
      "12abc": {"animations": {"file": "spines/m.json", "has_drop": true,
                "duration": {"walk": 1.5, "attack_raise": 0.25, "attack": 0.5, "nonsense": 9},
                "scale": {"attack": 2},
                "behavior": {"walk": "run", "special": "jump"}},
                "attack": 1, "body_w": 80, "fly_height": 40},
      "7": {},
      "7": {"attack_range": 30}
    })");
    const MonsterSpriteVariable* m = data().getData(12);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->file, "spines/m.json");
    EXPECT_TRUE(m->hasDrop);
    EXPECT_FALSE(m->hasSpecialDie);
    EXPECT_EQ(m->durations, (std::map<int, float>{{1, 1.5f}, {2, 0.25f}, {3, 0.5f}}));
    EXPECT_EQ(m->scales, (std::map<int, float>{{3, 2.0f}}));
    EXPECT_EQ(m->behavior.at("walk"), "run");
    EXPECT_EQ(m->behavior.at("special"), "jump");
    EXPECT_EQ(m->behavior.at("attack2"), "att_1");
    // The 18 defaults plus the new name "special" make 19; "walk" overwrites a default and adds
    // nothing to the count.
    EXPECT_EQ(m->behavior.size(), 19u);
    EXPECT_EQ(m->attack, 1);
    EXPECT_FLOAT_EQ(m->bodySize.width, 80);
    // Numbers absent from the JSON read as -1, while the bottom offset falls back to 0.
    EXPECT_FLOAT_EQ(m->bodySize.height, -1);
    EXPECT_FLOAT_EQ(m->headOffset.x, -1);
    EXPECT_FLOAT_EQ(m->bottomOffset.x, 0);
    EXPECT_FLOAT_EQ(m->flyHeight, 40);
    // A later member of the same id replaces the earlier one; a record without keys has the defaults.
    const MonsterSpriteVariable* seven = data().getData(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->attackRange, 30);
    EXPECT_EQ(seven->attack, -1);
    EXPECT_FLOAT_EQ(seven->speed, -1.0f);
    EXPECT_EQ(seven->behavior.size(), 18u);
    EXPECT_EQ(data().getData(8), nullptr);
}

TEST_F(MonsterSpriteDataTest, DurationsAreScaledAndMissingOnesLastNoTime) {
    parseText(R"({"101": {"animations": {"duration": {"walk": 1.5, "attack_raise": 0.25, "attack": 0.5},
                                        "scale": {"attack": 2, "walk": 0.5}}, "attack": 0}})");
    MonsterModel monster;
    monster.setConfig(ZombieConfig::getConfig()->getItemByConfigId(WALKER));
    monster.init(WALKER, 1, 600, 300, 1, 1);
    // The parsed text holds record 101 alone, so a non-null result means the walker's row led to
    // that record.
    ASSERT_NE(monster.getData(), nullptr);
    // Length times scale: 0.5 x 2 = 1.0. The hit phase takes attack_raise, which has no scale and
    // stays at 0.25.
    EXPECT_FLOAT_EQ(monster.getAnimDuration(MonsterStatus::ATTACK), 1.0f);
    EXPECT_FLOAT_EQ(monster.getAnimDuration(MonsterStatus::ATTACK_HIT), 0.25f);
    EXPECT_FLOAT_EQ(monster.getAnimDuration(MonsterStatus::BEHIT), 0);
    EXPECT_FLOAT_EQ(monster.getCurAnimSpeedScale(), 0.5f);
    monster.setStatus(MonsterStatus::WAIT);
    // A status without a scale entry plays at 1, not at 0, which would freeze its animation.
    EXPECT_FLOAT_EQ(monster.getCurAnimSpeedScale(), 1.0f);
}

TEST_F(MonsterSpriteDataTest, AMissingOrBrokenFileLeavesTheRecords) {
    parseText(R"({"12": {"attack": 0}})");
    data().parse("data/no_such_file.json");
    EXPECT_NE(data().getData(12), nullptr);
    test_support::TempDir dir;
    test_support::writeRaw(dir / "monster.json", "{not json");
    data().parse(dir / "monster.json");
    EXPECT_NE(data().getData(12), nullptr);
    // Still the one record: neither failed parse removed it or added another, so old data may only
    // give way once the new text has proved readable.
    EXPECT_EQ(data().size(), 1u);
}

}  // namespace
}  // namespace battle_test

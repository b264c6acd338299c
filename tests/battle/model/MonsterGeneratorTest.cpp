/*
 * Tests how monsters are put on the field, either at once or through a queue of delayed entries.
 * addMonster spawns immediately for a delay of zero or less; otherwise it stores an entry, which a
 * later battle step turns into a monster once its delay has passed. Spent entries go to a free
 * list and are used again. Sequence ids are given at the actual spawn, so the tests can read the
 * spawn order from them.
 */
#include "battle/model/MonsterGenerator.h"

#include <gtest/gtest.h>

#include "BattleTestKit.h"

namespace battle_test {
namespace {

class MonsterGeneratorTest : public BattleTest {
protected:
    // Needs a battle, so scriptedBattle has to run first.
    MonsterGenerator& generator() { return *battle_->getMonsterGenerator(); }
    std::vector<int> liveIds() { return battle_->getMonsterModelMgr()->getMonsterIds(); }
};

TEST_F(MonsterGeneratorTest, QueuedSpawnsAreDueOnlyStrictlyAfterTheirDelay) {
    scriptedBattle();
    generator().addMonster(WALKER, 1300, 300, 0, 1, 1, 0, 0);
    // A negative delay counts as already due, just like 0.
    generator().addMonster(WALKER, 1300, 300, -5, 1, 1, 0, 0);
    EXPECT_EQ(liveIds(), (std::vector<int>{1, 2}));
    generator().addMonster(WALKER, 1300, 300, 1, 1, 1, 0, 0);    // due after 1 ms
    generator().addMonster(WALKER, 1300, 300, 500, 1, 1, 0, 0);  // due after 500 ms
    generator().addMonster(WALKER, 1300, 300, 10, 1, 1, 0, 0);   // due after 10 ms
    EXPECT_FALSE(generator().isClear());
    step(1, 0.001f);  // 1 ms: not past 0 + 1
    EXPECT_EQ(liveIds().size(), 2u);
    step(1, 0.0015f);  // 2 ms
    EXPECT_EQ(liveIds(), (std::vector<int>{1, 2, 3}));
    // The 500 ms entry was queued earlier and is still waiting; the scan has to go past it to
    // reach the one that is due.
    step(1, 0.010f);  // 12 ms: the 10 ms entry, behind the one still waiting
    EXPECT_EQ(liveIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(generator().getWaitQueue().size(), 1u);
    EXPECT_EQ(generator().getWaitQueue().front()->delay, 500);
}

TEST_F(MonsterGeneratorTest, EntriesDueInOneFrameSpawnInQueueOrderAndItemsAreReused) {
    scriptedBattle();
    generator().addMonster(WALKER, 1300, 310, 300, 1, 1, 0, 0);
    generator().addMonster(DROPPER, 1300, 320, 100, 1, 1, 0, 0);
    generator().addMonster(BOSS, 1300, 330, 200, 1, 1, 5, 1);  // queued: no boss flag kept
    // At 250 ms the delays of 100 and 200 have passed and 300 has not. The two due monsters enter
    // in the order they were added.
    step(1, 0.25f);
    MonsterModelMgr& monsters = *battle_->getMonsterModelMgr();
    ASSERT_EQ(monsters.getMonsters().size(), 2u);
    EXPECT_EQ(monsters.getMonsters()[0]->getMonId(), DROPPER);
    EXPECT_EQ(monsters.getMonsters()[1]->getMonId(), BOSS);
    // The boss was added third but spawned second, so its id is 2.
    EXPECT_EQ(monsters.getMonsters()[1]->getSeqId(), 2);
    EXPECT_FALSE(monsters.getMonsters()[1]->isBoss());
    EXPECT_TRUE(monsters.isBossClear());
    EXPECT_EQ(generator().getFreeItemCount(), 2u);
    // The new entry takes one of the two spent items instead of allocating another.
    generator().addMonster(WALKER, 1300, 300, 50, 1, 1, 0, 0);
    EXPECT_EQ(generator().getFreeItemCount(), 1u);
}

TEST_F(MonsterGeneratorTest, IdsWithoutARowOrSpriteDataSpawnNothing) {
    scriptedBattle();
    generator().addMonster(9999, 1300, 300, 0, 1, 1, 0, 0);
    generator().addMonster(NO_SPRITE, 1300, 300, 0, 1, 1, 0, 0);
    // A queued entry with an unknown id must still leave the queue when due, or isClear would stay
    // false.
    generator().addMonster(9999, 1300, 300, 5, 1, 1, 0, 0);
    step(1, 0.01f);
    EXPECT_TRUE(liveIds().empty());
    EXPECT_TRUE(generator().isClear());
    // Failed spawns use up no sequence id, so the next real monster gets 1.
    EXPECT_EQ(generator().getSeqCounter(), 0);
    generator().addMonster(WALKER, 1300, 300, 0, 1, 1, 0, 2);
    EXPECT_EQ(liveIds(), (std::vector<int>{1}));
    // An immediate spawn keeps its boss flag, unlike the queued one in the test above, and a flag
    // of 2 counts as well as 1.
    EXPECT_FALSE(battle_->getMonsterModelMgr()->isBossClear());
}

TEST_F(MonsterGeneratorTest, PlacesMonstersOnTheFieldAndDrawsNormalIds) {
    scriptedBattle();
    EXPECT_FLOAT_EQ(generator().getBornLocationX(), 1300);
    for (int i = 0; i < 2000; ++i) {
        const float y = generator().getRandomLocationY();
        ASSERT_GE(y, 200);
        ASSERT_LE(y, 639);
        // The cast drops any fraction, so equality proves that the heights are whole numbers.
        ASSERT_EQ(y, static_cast<float>(static_cast<int>(y)));
    }
    generator().init({WALKER, DROPPER});
    int walkers = 0;
    for (int i = 0; i < 200; ++i) walkers += generator().getRandomNormalId() == WALKER ? 1 : 0;
    // An even draw gives about 100 of 200 with a standard deviation near 7, so these limits catch
    // a one-sided choice without failing by chance.
    EXPECT_GT(walkers, 50);
    EXPECT_LT(walkers, 150);
    generator().init({});
    // With no ids to choose from, the draw answers -1.
    EXPECT_EQ(generator().getRandomNormalId(), -1);
}

}  // namespace
}  // namespace battle_test

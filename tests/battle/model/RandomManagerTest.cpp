/*
 * Checks that the named random streams of a battle are repeatable and independent, so that a
 * battle started with the same seed draws the same numbers. initRandom seeds the streams of one
 * battle index, 0 or 1, and the draws then advance them. The game stream stands apart as one
 * shared generator. This state is static and outlives a test, so the tests seed an index before
 * relying on its numbers.
 */
#include "battle/model/RandomManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/util/GameClock.h"

namespace {

using Draw = int (*)(int n, int index);

// The name only labels failures; the function pointer lets one loop run the same checks on streams
// that are drawn through separate static functions.
struct Stream {
    const char* name;
    Draw draw;
};

const Stream kStreams[] = {
    {"battle", RandomManager::getBattleNextInt},
    {"skill", RandomManager::getSkillNextInt},
    {"missionForm", RandomManager::getMissionFormNextInt},
    {"monsterLocation", RandomManager::getMonsterLocationNextInt},
    {"bossLocation", RandomManager::getBossLocationNextInt},
    {"bossAction", RandomManager::getBossActionNextInt},
};

std::vector<int> drawSome(const Stream& stream, int index) {
    std::vector<int> values;
    // This list must stay equal to the one fed to the reference generator below, since the two
    // results are compared value by value. It ends with the edge bounds 0 and 1.
    for (int n : {10, 100, 7, 1000, 2, 16, 0, 1}) {
        values.push_back(stream.draw(n, index));
    }
    return values;
}

TEST(RandomManagerTest, EachBattleStreamReplaysTheSeedWhateverHappensBetween) {
    for (int index : {0, 1}) {
        for (const Stream& stream : kStreams) {
            RandomManager::initRandom(index, 987654321);
            const std::vector<int> first = drawSome(stream, index);

            // The same values as a fresh generator with that seed.
            Random reference(987654321);
            std::vector<int> expected;
            for (int n : {10, 100, 7, 1000, 2, 16, 0, 1}) {
                expected.push_back(reference.nextInt(n));
            }
            EXPECT_EQ(first, expected) << stream.name;

            // Seeding again rewinds the stream; the draws that follow would shift its numbers if
            // any of them shared its generator.
            RandomManager::initRandom(index, 987654321);
            for (int i = 0; i < 37; ++i) {
                RandomManager::getGameNextInt(100);
            }
            for (const Stream& other : kStreams) {  // draws from the other streams do not disturb it
                if (&other != &stream) {
                    other.draw(50, index);
                }
            }
            // 1 - index is the other battle: 1 for 0 and 0 for 1. Its stream of the same name must
            // be separate too.
            RandomManager::getBattleNextInt(9, 1 - index);
            EXPECT_EQ(drawSome(stream, index), first) << stream.name << " index " << index;
            // The stored seed is the starting value and does not move as numbers are drawn.
            EXPECT_EQ(RandomManager::getBattleSeed(index), 987654321);
        }
    }
}

TEST(RandomManagerTest, SeedZeroIsReplacedByTheClock) {
    // The clock stands still until advance is called, which makes the replacement seed predictable
    // to the millisecond.
    ScopedManualClock clock(1'766'000'000'123);
    RandomManager::initRandom(0, 0);
    EXPECT_EQ(RandomManager::getBattleSeed(0), 1'766'000'000'123);
    const int firstDraw = RandomManager::getBattleNextInt(1000000, 0);

    // Two starts with seed 0 in the same millisecond get the same seed and the same numbers.
    RandomManager::initRandom(1, 0);
    EXPECT_EQ(RandomManager::getBattleSeed(1), 1'766'000'000'123);
    EXPECT_EQ(RandomManager::getBattleNextInt(1000000, 1), firstDraw);

    clock.advance(1);
    RandomManager::initRandom(1, 0);
    EXPECT_EQ(RandomManager::getBattleSeed(1), 1'766'000'000'124);
}

TEST(RandomManagerTest, GameStreamIsTheSharedGenerator) {
    Random& game = RandomManager::getGameRandom();
    // The copy takes over the current state and then advances on its own, so it predicts the
    // shared generator whatever was drawn before this test.
    Random copy = game;
    EXPECT_EQ(RandomManager::getGameNextInt(1000000000), copy.nextInt(1000000000));
    EXPECT_EQ(RandomManager::getGameNextInt(0), 0);
    // The copy repeats the draw with bound 0 to stay in step, whether or not such a draw uses up a
    // number.
    copy.nextInt(0);
    EXPECT_EQ(game.nextInt(), copy.nextInt());
}

TEST(RandomManagerTest, UnknownBattleIndexIsRefused) {
    // A valid index gets a known seed first, so the last check can show that the refused calls
    // left it alone.
    RandomManager::initRandom(0, 5);
    // -1 and 2 lie just outside the valid indexes 0 and 1. Reads with them answer 0 instead of
    // reaching past the streams.
    for (int index : {-1, 2, 100}) {
        RandomManager::initRandom(index, 77);
        EXPECT_EQ(RandomManager::getBattleSeed(index), 0);
        EXPECT_EQ(RandomManager::getBattleNextInt(1000, index), 0);
        EXPECT_EQ(RandomManager::getBossActionNextInt(1000, index), 0);
    }
    EXPECT_EQ(RandomManager::getBattleSeed(0), 5);
}

}  // namespace

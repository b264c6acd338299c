/*
 * Holds the generator to the exact sequence of java.util.Random and to a fixed number of steps per
 * operation. A vector file is replayed against one generator, then a table compares the position
 * reached by each operation with that of a second generator stepped by hand. Both matter to seeded
 * replays, because one draw too many or too few shifts everything that follows. Non-positive
 * bounds are the deliberate difference: Java throws there, while here the result is 0.
 */
#include "base/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string hexOfBytes(const std::vector<int8_t>& bytes) {
    if (bytes.empty()) {
        // The vector file is read with >>, which cannot yield an empty field, so an empty array
        // needs a visible token.
        return "-";
    }
    std::string hex;
    char pair[3];
    for (int8_t b : bytes) {
        // Without the cast a negative byte is promoted to a negative int: -2 would format as
        // fffffffe and be cut to ff instead of fe.
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(b));
        hex += pair;
    }
    return hex;
}

// Comparing bit patterns makes the match exact, with no rounding through decimal text. There are
// no leading zeros: 0.5 becomes 3f000000, but 0 is just 0.
std::string hexOfFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[16];
    std::snprintf(text, sizeof text, "%x", bits);
    return text;
}

std::string hexOfDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[24];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(bits));
    return text;
}

// Replays the reference file written by java.util.Random (tests/fixtures/random/gen_vectors.sh).
TEST(RandomTest, MatchesJavaUtilRandom) {
    std::ifstream in(QV_FIXTURES_DIR "/random/java_random_vectors.txt");
    ASSERT_TRUE(in.is_open());
    std::unique_ptr<Random> rng;
    std::string line;
    int lineNumber = 0;
    int calls = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream fields(line);
        std::string op;
        fields >> op;
        // S builds a new generator and R reseeds the one in use, so setSeed is also checked from a
        // state that earlier calls have advanced. Neither line carries a result, so neither counts
        // as a call.
        if (op == "S" || op == "R") {
            long long seed;
            fields >> seed;
            if (op == "S") {
                rng = std::make_unique<Random>(seed);
            } else {
                ASSERT_TRUE(rng);
                rng->setSeed(seed);
            }
            continue;
        }
        ASSERT_TRUE(rng) << "line " << lineNumber;
        std::string arg;
        std::string expected;
        fields >> arg >> expected;
        std::string actual;
        if (op == "next") {
            actual = std::to_string(rng->next(std::stoi(arg)));
        } else if (op == "int") {
            actual = std::to_string(rng->nextInt());
        } else if (op == "bound") {
            actual = std::to_string(rng->nextInt(std::stoi(arg)));
        } else if (op == "long") {
            actual = std::to_string(rng->nextLong());
        } else if (op == "bool") {
            actual = rng->nextBoolean() ? "1" : "0";
        } else if (op == "float") {
            actual = hexOfFloat(rng->nextFloat());
        } else if (op == "double") {
            actual = hexOfDouble(rng->nextDouble());
        } else if (op == "bytes") {
            std::vector<int8_t> bytes(std::stoul(arg));
            rng->nextBytes(bytes.data(), bytes.size());
            actual = hexOfBytes(bytes);
        } else {
            // An unknown operation has to stop the replay, since skipping a draw would make all
            // later lines fail for the wrong reason.
            FAIL() << "unknown operation on line " << lineNumber << ": " << line;
        }
        ++calls;
        ASSERT_EQ(actual, expected) << "line " << lineNumber << ": " << line;
    }
    // A file without operations would pass the loop without comparing anything.
    EXPECT_GT(calls, 0);
}

// Each operation's number of generator steps, measured against a second generator's next().
TEST(RandomTest, StepsPerOperation) {
    struct Case {
        const char* name;
        int steps;
        void (*call)(Random&);
    };
    // The bounds listed have a fixed cost. Others, such as 1000, may reject a draw and repeat it,
    // so their step count depends on the seed. One step fills up to four bytes, so 5 bytes cost
    // two steps, the same as 8.
    const Case cases[] = {
        {"nextInt()", 1, [](Random& r) { r.nextInt(); }},
        {"nextInt(0)", 1, [](Random& r) { EXPECT_EQ(r.nextInt(0), 0); }},
        {"nextInt(1)", 1, [](Random& r) { EXPECT_EQ(r.nextInt(1), 0); }},
        {"nextInt(16)", 1, [](Random& r) { r.nextInt(16); }},
        {"nextInt(-5)", 1, [](Random& r) { EXPECT_EQ(r.nextInt(-5), 0); }},
        {"nextInt(INT_MIN)", 1, [](Random& r) { EXPECT_EQ(r.nextInt(INT_MIN), 0); }},
        {"nextLong", 2, [](Random& r) { r.nextLong(); }},
        {"nextDouble", 2, [](Random& r) { r.nextDouble(); }},
        {"nextBoolean", 1, [](Random& r) { r.nextBoolean(); }},
        {"nextFloat", 1, [](Random& r) { r.nextFloat(); }},
        {"nextBytes(0)", 0, [](Random& r) { r.nextBytes(nullptr, 0); }},
        {"nextBytes(5)", 2,
         [](Random& r) {
             int8_t b[5];
             r.nextBytes(b, 5);
         }},
        {"nextBytes(8)", 2,
         [](Random& r) {
             int8_t b[8];
             r.nextBytes(b, 8);
         }},
    };
    for (const Case& c : cases) {
        for (int64_t seed : {int64_t{0}, int64_t{42}, int64_t{-7}}) {
            Random subject(seed);
            Random reference(seed);
            c.call(subject);
            for (int i = 0; i < c.steps; ++i) {
                reference.next(32);
            }
            // Equal next values show that both generators stand at the same position. Trying three
            // seeds makes an accidental match unlikely.
            EXPECT_EQ(subject.nextInt(), reference.nextInt()) << c.name << " seed " << seed;
        }
    }
}

TEST(RandomTest, ReseedingAndCopiesReplayTheSequence) {
    Random a(12345);
    std::vector<int32_t> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.nextInt(1000));
    }
    // One generator is reseeded after use and the other was built from a different seed; both must
    // replay the first sequence, so setSeed may leave nothing of the old state behind.
    a.setSeed(12345);
    Random b(99);
    b.setSeed(12345);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.nextInt(1000), first[i]);
        EXPECT_EQ(b.nextInt(1000), first[i]);
    }
    Random copy = a;  // copies the stream's position
    EXPECT_EQ(copy.nextLong(), a.nextLong());
}

TEST(RandomTest, NegativeBoundsNeverHang) {
    // In the rejection loop some of these would reject every draw.
    for (int32_t bound : {-1, -2, -3, -10, -(1 << 30) - 1, INT_MIN + 1}) {
        Random rng(5);
        for (int i = 0; i < 100; ++i) {
            // Repeating the draw covers many generator states, since a loop that rejects only some
            // draws could pass on the first one.
            EXPECT_EQ(rng.nextInt(bound), 0) << bound;
        }
    }
}

}  // namespace

/*
 * Plays seeded battles twice, once with the maths library's own results and once with nudged ones,
 * and compares the digests recorded for each frame. The switch for nudging is global to the
 * process, so each run sets it first and the fixture clears it afterwards. Saved documents supply
 * the equipment, and the battle options carry everything else, the seed included, so both runs
 * start from the same input. The build has to link the wrapped functions and define
 * QV_PACKAGE_DIR.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "BattleSimulation.h"
#include "NudgedLibm.h"
#include "battle/model/BattleDigest.h"
#include "battle/model/WeaponModelMgr.h"
#include "document/GameDocument.h"
#include "document/WeaponSaver.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

class NudgedLibmTest : public testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early; otherwise later tests in the same process
    // would go on with nudged results.
    void TearDown() override { nudged_libm::setNudging(false); }
};

// The shim is live for every wrapped function: otherwise the battles below would prove nothing.
TEST_F(NudgedLibmTest, EveryWrappedFunctionMovesWhileNudging) {
    // Volatile keeps the compiler from evaluating the maths calls at compile time, which would
    // bypass the wrappers.
    volatile float f = 0.375f;
    volatile double d = 0.375;
    // The float and double lambdas select different overloads, so both the f-suffixed and the
    // plain symbol of each function are exercised. An argument of 0 stands for the default 0.375,
    // which lies in the domain of every function here except acosh; that one starts at 1 and gets
    // 1.5.
    const struct {
        const char* name;
        float (*single)(float);
        double (*twice)(double);
        float argument;
    } unary[] = {
        {"sin", [](float x) { return std::sin(x); }, [](double x) { return std::sin(x); }, 0},
        {"cos", [](float x) { return std::cos(x); }, [](double x) { return std::cos(x); }, 0},
        {"tan", [](float x) { return std::tan(x); }, [](double x) { return std::tan(x); }, 0},
        {"asin", [](float x) { return std::asin(x); }, [](double x) { return std::asin(x); }, 0},
        {"acos", [](float x) { return std::acos(x); }, [](double x) { return std::acos(x); }, 0},
        {"atan", [](float x) { return std::atan(x); }, [](double x) { return std::atan(x); }, 0},
        {"sinh", [](float x) { return std::sinh(x); }, [](double x) { return std::sinh(x); }, 0},
        {"cosh", [](float x) { return std::cosh(x); }, [](double x) { return std::cosh(x); }, 0},
        {"tanh", [](float x) { return std::tanh(x); }, [](double x) { return std::tanh(x); }, 0},
        {"asinh", [](float x) { return std::asinh(x); }, [](double x) { return std::asinh(x); }, 0},
        {"acosh", [](float x) { return std::acosh(x); }, [](double x) { return std::acosh(x); }, 1.5f},
        {"atanh", [](float x) { return std::atanh(x); }, [](double x) { return std::atanh(x); }, 0},
        {"exp", [](float x) { return std::exp(x); }, [](double x) { return std::exp(x); }, 0},
        {"exp2", [](float x) { return std::exp2(x); }, [](double x) { return std::exp2(x); }, 0},
        {"expm1", [](float x) { return std::expm1(x); }, [](double x) { return std::expm1(x); }, 0},
        {"log", [](float x) { return std::log(x); }, [](double x) { return std::log(x); }, 0},
        {"log2", [](float x) { return std::log2(x); }, [](double x) { return std::log2(x); }, 0},
        {"log10", [](float x) { return std::log10(x); }, [](double x) { return std::log10(x); }, 0},
        {"log1p", [](float x) { return std::log1p(x); }, [](double x) { return std::log1p(x); }, 0},
        {"cbrt", [](float x) { return std::cbrt(x); }, [](double x) { return std::cbrt(x); }, 0},
        {"erf", [](float x) { return std::erf(x); }, [](double x) { return std::erf(x); }, 0},
        {"erfc", [](float x) { return std::erfc(x); }, [](double x) { return std::erfc(x); }, 0},
        {"tgamma", [](float x) { return std::tgamma(x); }, [](double x) { return std::tgamma(x); }, 0},
        {"lgamma", [](float x) { return std::lgamma(x); }, [](double x) { return std::lgamma(x); }, 0},
        {"atan2", [](float x) { return std::atan2(x, 2.0f); }, [](double x) { return std::atan2(x, 2.0); }, 0},
        {"pow", [](float x) { return std::pow(x, 1.5f); }, [](double x) { return std::pow(x, 1.5); }, 0},
        {"hypot", [](float x) { return std::hypot(x, 2.0f); }, [](double x) { return std::hypot(x, 2.0); }, 0},
        {"sincos",
         [](float x) {
             float s = 0, c = 0;
             ::sincosf(x, &s, &c);
             // Both outputs grow by the same factor, so their sum grows as well and the change
             // cannot cancel out.
             return s + c;
         },
         [](double x) {
             double s = 0, c = 0;
             ::sincos(x, &s, &c);
             return s + c;
         },
         0},
    };
    for (const auto& u : unary) {
        const float x = u.argument != 0 ? u.argument : f;
        const double y = u.argument != 0 ? double{u.argument} : d;
        // The baseline has to be taken with nudging off, because the switch is still on from the
        // previous row.
        nudged_libm::setNudging(false);
        const float single = u.single(x);
        const double twice = u.twice(y);
        nudged_libm::setNudging(true);
        EXPECT_NE(u.single(x), single) << u.name << "f";
        EXPECT_NE(u.twice(y), twice) << u.name;
    }
}

// One line per frame: the battle's digest and, in a duel, the opponent's.
std::vector<std::string> traceOf(battlesim::Options options) {
    // The callback refers to this local vector. As options is passed by value, the caller's copy
    // never holds a callback that outlives it.
    std::vector<std::string> lines;
    options.trace = [&](int, uint64_t digest, std::optional<uint64_t> opponent) {
        lines.push_back(BattleDigest::toHex(digest) + (opponent ? " " + BattleDigest::toHex(*opponent) : ""));
    };
    const battlesim::Result result = battlesim::run(options);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failed start the caller still gets whatever was recorded and has to
    // check it for being empty.
    EXPECT_TRUE(result.started) << result.error;
    EXPECT_TRUE(result.finished);
    return lines;
}

// A save file whose four slots hold the given cannons and towers (their skills come with them).
std::string loadout(const test_support::TempDir& dir, int mainCannon, int backupCannon, int lowerTower,
                    int upperTower) {
    // The writable path belongs to a shared instance, so it must be set before the document loads
    // and saves. Each call redirects it to its own directory, and it stays there afterwards.
    engine::FileUtils::getInstance().setWritablePath(dir.path());
    GameDocument document;
    document.init();
    document.load();
    auto* weapons = static_cast<WeaponSaver*>(document.getSaver(WeaponSaver::NAME));
    weapons->setEquippedItem(WeaponModelMgr::MAIN_SLOT, mainCannon);
    weapons->setEquippedItem(WeaponModelMgr::BACKUP_SLOT, backupCannon);
    weapons->setEquippedItem(WeaponModelMgr::LOWER_TOWER_SLOT, lowerTower);
    weapons->setEquippedItem(WeaponModelMgr::UPPER_TOWER_SLOT, upperTower);
    // The battles receive only a path, so the equipment counts once it is on disk.
    EXPECT_TRUE(document.save());
    return dir / "doc";
}

// Every cannon and tower with their skills, the roaming bosses, every mode: with every result of
// the maths library moved, the model's state is the same frame by frame.
TEST_F(NudgedLibmTest, SeededBattlesDoNotDependOnTheMathsLibrary) {
    std::string error;
    ASSERT_TRUE(battlesim::loadPackage(QV_PACKAGE_DIR, &error)) << error;
    const test_support::TempDir firstDir, secondDir;
    // The two loadouts share no item. Between them they cover cannons 11 to 14 and towers 21 to
    // 24.
    const std::string first = loadout(firstDir, 14, 12, 22, 21);
    const std::string second = loadout(secondDir, 13, 11, 23, 24);
    // An empty document path means that the battle runs without either loadout, as in the first
    // case. The boss flag is set for stages 21 and 41.
    const struct {
        int mode;
        int stage;
        int64_t seed;
        std::string document;
        bool boss = false;
    } cases[] = {
        {0, 1, 42, "", false},    {0, 10, 42, first, false}, {0, 20, 7, second, false}, {0, 21, 42, second, true},
        {0, 41, 42, first, true}, {1, 1, 3, first, false},   {2, 1, 3, second, false},  {10, 1, 3, first, false},
    };
    for (const auto& c : cases) {
        battlesim::Options o;
        o.packageDir = QV_PACKAGE_DIR;
        o.stageMode = c.mode;
        o.stageId = c.stage;
        o.seed = c.seed;
        o.documentPath = c.document;
        o.bossMission = c.boss;
        // Both runs use the same options object, so a difference between the traces comes from the
        // switch and not from the setup.
        nudged_libm::setNudging(false);
        const std::vector<std::string> plain = traceOf(o);
        nudged_libm::setNudging(true);
        const std::vector<std::string> nudged = traceOf(o);
        // Two empty traces would agree with each other and prove nothing.
        ASSERT_FALSE(plain.empty());
        // Counts the frames that agree from the start. Comparing it with the longer trace also
        // catches a battle that merely ends sooner: if 880 frames match but the other run has 900,
        // then 880 is not 900. The index of the first difference is same, printed as same + 1 to
        // count from one.
        size_t same = 0;
        while (same < plain.size() && same < nudged.size() && plain[same] == nudged[same]) ++same;
        EXPECT_EQ(same, std::max(plain.size(), nudged.size()))
            << "mode " << c.mode << " stage " << c.stage << ": first different at frame " << same + 1 << " of "
            << plain.size();
    }
}

}  // namespace

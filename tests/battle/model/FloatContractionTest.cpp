// The battle's libraries never fuse a multiply and an add: a build that did would round once where
// every other build rounds twice, and its battles would part from theirs. Each library is probed
// through an a * b + c of its own code, with inputs whose fused and unfused results differ.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/util/FloatContraction.h"
#include "battle/model/JumpArc.h"
#include "engine/base/PortableMath.h"

namespace {

// a * b + c with the product and the sum rounded each on its own, however this file is compiled.
float separately(float a, float b, float c) {
    volatile float product = a * b;
    volatile float addend = c;
    return product + addend;
}

struct Probe {
    const char* library;
    const char* operation;
    float asBuilt;
    float separate;
    std::vector<float> fused;  // each way a compiler may fuse it
};

TEST(FloatContraction, TheBattleLibrariesRoundEachProductAndSumOnTheirOwn) {
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24 rounds to 1 + 2^-11 (a tie, to even), so adding
    // -(1 + 2^-11) gives 0; rounded once, the whole keeps its 2^-24.
    const float a = 1.0f + 0x1p-12f;
    const float c = -(1.0f + 0x1p-11f);
    // A leap's x is startX + dx * p.
    JumpArc arc;
    arc.startX = c;
    arc.dx = a;
    // A distance is sqrt(x * x + y * y): one ulp longer for these with either product fused.
    const float x = 1.7f;
    const float y = 1.2f;
    const Probe probes[] = {
        {"qv_battle_model", "JumpArc::xAt", arc.xAt(a), separately(a, a, c), {std::fmaf(a, a, c)}},
        {"qv_engine_base",
         "engine::portable::hypot",
         engine::portable::hypot(x, y),
         std::sqrt(separately(x, x, y * y)),
         {std::sqrt(std::fmaf(x, x, y * y)), std::sqrt(std::fmaf(y, y, x * x))}},
        {"qv_base_util", "multiplyAddAsBuilt", multiplyAddAsBuilt(a, a, c), separately(a, a, c), {std::fmaf(a, a, c)}},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.operation);
        for (const float fused : probe.fused) {
            ASSERT_NE(fused, probe.separate) << "the inputs must tell a fused multiply-add apart";
        }
        EXPECT_EQ(probe.asBuilt, probe.separate) << probe.library << " was built fusing";
    }
}

}  // namespace

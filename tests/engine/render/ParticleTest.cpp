// Particle settings and simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/ParticleConfig.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {
namespace {

// Members must already be finished key and value elements, because they are joined in unescaped
// between the dictionary tags.
std::string plist(const std::string& members) { return "<plist version=\"1.0\"><dict>" + members + "</dict></plist>"; }
// std::to_string writes six decimals, so 50 goes into the text as 50.000000. Counts such as
// maxParticles therefore reach the parser as reals and must still come out as whole numbers.
std::string real(const char* key, double v) {
    return std::string("<key>") + key + "</key><real>" + std::to_string(v) + "</real>";
}

TEST(ParticleConfig, ReadsTheCommonKeys) {
    std::string text =
        plist(real("maxParticles", 50) + real("particleLifespan", 2) + real("duration", -1) + real("angle", 90) +
              real("speed", 100) + real("gravityy", -50) + real("startParticleSize", 10) +
              real("finishParticleSize", -1) + real("startColorRed", 1) + real("startColorAlpha", 0.5) +
              "<key>blendFuncSource</key><integer>770</integer>"
              "<key>blendFuncDestination</key><integer>1</integer>"
              "<key>emitterType</key><integer>1</integer>" +
              real("maxRadius", 30) + real("minRadius", 5) + real("rotatePerSecond", 45) +
              "<key>textureFileName</key><string>spark.png</string>");
    std::string error;
    auto c = ParticleConfig::fromText(text, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->maxParticles, 50);
    EXPECT_FLOAT_EQ(c->emissionRate, 25);  // count / life when the file gives no rate
    // The -1 in the text has to come out as the constant for emission without end, not as a
    // negative time.
    EXPECT_EQ(c->duration, ParticleConfig::kDurationInfinite);
    EXPECT_EQ(c->mode, ParticleConfig::Mode::Radius);
    // The file's maxRadius is where a particle begins and minRadius is where it ends, so here it
    // moves inwards from 30 to 5.
    EXPECT_EQ(c->startRadius, 30);
    EXPECT_EQ(c->endRadius, 5);
    // A finish size of -1 is a marker that means "keep the start size", so it must survive parsing
    // unchanged.
    EXPECT_EQ(c->endSize, ParticleConfig::kSizeEqualToStart);
    EXPECT_EQ(c->blend, BlendFunc::additive());
    EXPECT_FLOAT_EQ(c->startColor.a, 0.5f);
    EXPECT_EQ(c->textureFileName, "spark.png");
    EXPECT_TRUE(c->textureImageData.empty());

    // Three ways to fail: a root that is an array instead of a dictionary, picture data with
    // characters outside Base64, and text with no plist in it.
    EXPECT_FALSE(ParticleConfig::fromText("<plist><array></array></plist>", &error));
    EXPECT_FALSE(ParticleConfig::fromText(plist("<key>textureImageData</key><string>@@@</string>"), &error));
    EXPECT_FALSE(ParticleConfig::fromText("not a plist", &error));
}

// Shared starting point: one-second lives, ten particles per second, size growing from 10 to 30
// and alpha fading from 1 to 0. Tests copy it and override what they need, so a change here shifts
// the expected numbers below.
ParticleConfig basic() {
    ParticleConfig c;
    c.maxParticles = 100;
    c.life = 1;
    c.emissionRate = 10;
    c.startColor = {1, 1, 1, 1};
    c.endColor = {1, 1, 1, 0};
    c.startSize = 10;
    c.endSize = 30;
    return c;
}

TEST(ParticleEmitter, EmitsAtItsRateAndStops) {
    ParticleEmitter e(basic());
    for (int i = 0; i < 10; ++i) e.update(0.05f);  // 0.5 s at 10 per second
    // 10 per second for 0.5 s gives 5. The tolerance of one leaves open where in its 0.1 s
    // interval the first particle is born.
    EXPECT_NEAR(e.particleCount(), 5, 1);
    for (int i = 0; i < 10; ++i) e.update(0.05f);
    EXPECT_NEAR(e.particleCount(), 10, 1);  // lives of 1 s: the first ones are going
    e.stop();
    EXPECT_FALSE(e.isActive());
    // Stopping ends emission but lets living particles finish. After 0.5 s those born last are
    // still there; another 0.6 s makes 1.1 s, longer than the 1 s life, so none remain and the
    // emitter no longer counts as running.
    e.update(0.5f);
    EXPECT_GT(e.particleCount(), 0);
    e.update(0.6f);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isRunning());
    e.reset();
    EXPECT_TRUE(e.isActive());
    // After the reset, 0.25 s at 10 per second is 2.5 particles due, hence 2 with a tolerance of
    // one.
    e.update(0.25f);
    EXPECT_NEAR(e.particleCount(), 2, 1);

    // A duration ends emission by itself; the count never passes the maximum.
    ParticleConfig c = basic();
    c.duration = 0.3f;
    c.emissionRate = 1000;
    c.maxParticles = 20;
    ParticleEmitter limited(c);
    // 1000 per second for 0.2 s asks for 200 particles, so the maximum of 20 is what limits the
    // count.
    limited.update(0.2f);
    EXPECT_EQ(limited.particleCount(), 20);
    // The total is now 0.4 s, past the duration of 0.3 s, so the emitter turns inactive without a
    // call to stop().
    limited.update(0.2f);
    EXPECT_FALSE(limited.isActive());
}

TEST(ParticleEmitter, GravityRadiusSizesAndColours) {
    ParticleConfig c = basic();
    // The high rate gives birth to a particle within the first 0.002 s, and the maximum of 1 keeps
    // it the only one, so particles()[0] is the same particle throughout. With a life of 2 s, one
    // second of updates brings it halfway.
    c.emissionRate = 1000;
    c.maxParticles = 1;
    c.life = 2;
    c.angle = 0;
    c.speed = 100;
    c.gravityY = -100;
    ParticleEmitter g(c);
    g.update(0.002f);
    ASSERT_EQ(g.particleCount(), 1);
    for (int i = 0; i < 100; ++i) g.update(0.01f);  // 1 s
    const Particle& p = g.particles()[0];
    // Angle 0 sends the whole speed along x: 100 units in 1 s. Downwards, gravity gives 100 * 1 *
    // 1 / 2 = 50.
    EXPECT_NEAR(p.x, 100, 2);
    EXPECT_NEAR(p.y, -50, 2);      // under gravity, steps of 0.01 s
    EXPECT_NEAR(p.size, 20, 0.5);  // halfway from 10 to 30
    EXPECT_NEAR(p.color.a, 0.5, 0.02);

    // The copy keeps the speed and gravity set above, so the constant distance below also shows
    // that radius mode ignores them.
    ParticleConfig r = c;
    r.mode = ParticleConfig::Mode::Radius;
    r.startRadius = 40;
    r.endRadius = ParticleConfig::kRadiusEqualToStart;
    r.rotatePerSecond = 90;
    ParticleEmitter radius(r);
    radius.update(0.002f);
    // Half a second at 90 degrees per second turns the particle by 45 degrees. Its distance from
    // the origin is checked at each step, since an end radius equal to the start must hold it at
    // 40 all the way.
    for (int i = 0; i < 50; ++i) {
        radius.update(0.01f);
        const Particle& q = radius.particles()[0];
        EXPECT_NEAR(std::hypot(q.x, q.y), 40, 0.01);
    }
}

// The draws are those of std::mt19937 of the emitter's seed, past the stream that emitters share too.
TEST(ParticleEmitter, DrawsFollowTheSeedsGenerator) {
    ParticleConfig c = basic();
    c.maxParticles = 400;  // 400 particles of 19 draws: well past the shared draws
    // A million per second for 0.001 s makes 1000 particles due, so a single update fills all 400
    // places.
    c.emissionRate = 1.0e6f;
    c.life = 10;
    c.lifeVar = 1;
    c.sourceVarX = 5;
    for (uint32_t seed : {ParticleEmitter::kDefaultSeed, 7u}) {
        ParticleEmitter e(c, seed);
        e.update(0.001f);
        ASSERT_EQ(e.particleCount(), 400);
        std::mt19937 reference(seed);
        std::uniform_real_distribution<float> d(-1.0f, 1.0f);
        for (const Particle& p : e.particles()) {
            float draws[19];
            // All 19 numbers are drawn although two are used. Drawing fewer would leave the
            // reference behind the emitter from the second particle on.
            for (float& draw : draws) draw = d(reference);
            float life = std::max(0.0f, c.life + c.lifeVar * draws[0]);
            // Particles already age in the update that emits them. The subtraction is a separate
            // step because the comparison is exact and float rounding depends on the order of
            // operations.
            life -= 0.001f;
            ASSERT_EQ(p.timeToLive, life) << "seed " << seed;
            ASSERT_EQ(p.x, c.sourceX + c.sourceVarX * draws[1]) << "seed " << seed;
        }
    }
}

TEST(ParticleConfig, EmbeddedPicturesPlainOrGzipped) {
    auto embedded = [](const std::string& base64) {
        return plist("<key>textureImageData</key><string>" + base64 + "</string>");
    };
    // "hello" gzipped, then Base64; and "hello" as it stands.
    auto gz = ParticleConfig::fromText(embedded("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA=="));
    ASSERT_TRUE(gz);
    EXPECT_EQ(gz->textureImageData, "hello");
    auto plain = ParticleConfig::fromText(embedded("aGVsbG8="));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->textureImageData, "hello");
    std::string error;
    // These 20 characters are whole groups of four, so Base64 decoding succeeds and the failure
    // has to come from decompression. That is why the message must mention inflate.
    EXPECT_FALSE(ParticleConfig::fromText(embedded("H4sIAAAAAAAAA8tIzcnJ"), &error));  // cut short
    EXPECT_NE(error.find("inflate"), std::string::npos);
}

}  // namespace
}  // namespace engine

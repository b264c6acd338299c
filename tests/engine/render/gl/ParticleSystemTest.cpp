/*
 * Builds particle systems from small property lists written on the spot, draws them off-screen,
 * and checks single pixels, particle counts and file reads. The fixture supplies one base
 * configuration: white 8-unit squares that stay put, five at most, so a pixel inside or outside a
 * square can be worked out from the emitter's position. Tests add a picture and extra settings to
 * that text, create a system, put it in the scene and step time with frame(seconds). The later
 * tests route reads through a counting file system to show what the file cache keeps, shares and
 * drops.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/Gzip.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Packs three bytes into 24 bits and emits four 6-bit letters. The one or two bytes left over are
// padded with '=', so the single byte "M" (77) gives indices 19 and 16, hence "TQ==". Empty input
// gives an empty string.
std::string base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size is unsigned: size - 2 would wrap to a huge number for
    // inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The uint8_t casts matter where char is signed: a byte of 0x80 or more would otherwise
        // extend its sign over the neighbouring bits.
        unsigned n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int k = 3; k >= 0; --k) out += alphabet[(n >> (6 * k)) & 63];
    }
    if (i < bytes.size()) {
        unsigned n = uint8_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint8_t(bytes[i + 1]) << 8;
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

class ParticleSystemTest : public test_support::RenderTest {
protected:
    // Particles of 8 units that stay put (no speed), white, emitted fast; a new file each call
    // (a file is read once per run).
    std::string particleFile(const std::string& textureMembers, const std::string& extra = "") {
        return test_support::writeText("fx" + std::to_string(++files) + ".plist", particleText(textureMembers, extra));
    }
    // Both arguments are spliced in as raw text, so each must hold whole key and value pairs. It
    // is separate from particleFile so that a test can parse the same text without a file, or
    // write it under a name of its own.
    static std::string particleText(const std::string& textureMembers, const std::string& extra = "") {
        return "<plist version=\"1.0\"><dict>"
               "<key>maxParticles</key><integer>5</integer>"
               "<key>particleLifespan</key><real>10</real>"
               "<key>emissionRate</key><real>100</real>"
               "<key>duration</key><real>-1</real>"
               "<key>startParticleSize</key><real>8</real>"
               "<key>finishParticleSize</key><real>-1</real>"
               "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>"
               "<key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>"
               "<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>"
               "<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>"
               "<key>blendFuncSource</key><integer>770</integer>"
               "<key>blendFuncDestination</key><integer>771</integer>" +
               extra + textureMembers + "</dict></plist>";
    }

    // Numbers the files within one test (fx1.plist, fx2.plist); gtest builds a new fixture object
    // per test, so the count starts over each time.
    int files = 0;
};

TEST_F(ParticleSystemTest, EmbeddedAndNamedPicturesDrawAtTheEmitter) {
    Image red(4, 4, std::vector<uint8_t>(64, 0));
    for (size_t i = 0; i < 64; i += 4) red.data()[i] = 255, red.data()[i + 3] = 255;
    // No inline.png is written here, so the picture can only come from the embedded data: PNG
    // bytes, gzipped, then base64.
    std::string embedded =
        "<key>textureFileName</key><string>inline.png</string>"
        "<key>textureImageData</key><string>" +
        base64(compressGzip(red.encodePNG())) + "</string>";
    ParticleSystem* inlineSystem = ParticleSystem::create(particleFile(embedded));
    ASSERT_TRUE(inlineSystem);
    inlineSystem->setPosition(30, 30);
    scene->addChild(inlineSystem);
    // At 100 particles a second, 0.1 s is time for ten, but maxParticles holds the count at five.
    frame(0.1f);
    EXPECT_EQ(inlineSystem->getParticleCount(), 5);
    Image image = frame(0.01f);
    EXPECT_EQ(at(image, 30, 30), 0xFF0000FFu);
    // The square reaches from 26 to 34 around x = 30, so 36 lies just outside it.
    EXPECT_EQ(at(image, 36, 30), 0x000000FFu);

    test_support::solidPicture("named.png", 4, 4, {0, 255, 0, 255});
    ParticleSystem* named =
        ParticleSystem::create(particleFile("<key>textureFileName</key><string>named.png</string>"));
    ASSERT_TRUE(named);
    named->setPosition(90, 90);
    named->setScale(2);  // 16-unit particles
    scene->addChild(named);
    frame(0.1f);
    image = frame(0.01f);
    // Scaled, the square spans 82 to 98. Unscaled it would end at 94, so a green pixel at 96
    // proves the scale was applied, and 100 is still outside.
    EXPECT_EQ(at(image, 96, 96), 0x00FF00FFu);
    EXPECT_EQ(at(image, 100, 90), 0x000000FFu);

    EXPECT_EQ(ParticleSystem::create(particleFile("<key>textureFileName</key><string>missing.png</string>")), nullptr);
    EXPECT_EQ(ParticleSystem::create("/no/such.plist"), nullptr);
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhileGroupedOnesFollow) {
    test_support::solidPicture("dot.png", 4, 4, {255, 255, 255, 255});
    std::string file = particleFile("<key>textureFileName</key><string>dot.png</string>");
    ParticleSystem* free = ParticleSystem::create(file);
    ParticleSystem* grouped = ParticleSystem::create(file);
    ASSERT_TRUE(free && grouped);
    grouped->setPositionType(ParticleSystem::PositionType::Grouped);
    free->setPosition(20, 20);
    grouped->setPosition(20, 80);
    scene->addChild(free);
    scene->addChild(grouped);
    frame(0.1f);  // all five born
    free->setPosition(60, 20);
    grouped->setPosition(60, 80);
    // All five places are taken by particles that live 10 s, so nothing is born at the new
    // position and the pixels show only where the old particles went.
    Image image = frame(0.001f);
    EXPECT_EQ(at(image, 20, 20), 0xFFFFFFFFu);  // free particles left behind
    EXPECT_EQ(at(image, 60, 20), 0x000000FFu);
    EXPECT_EQ(at(image, 60, 80), 0xFFFFFFFFu);  // grouped ones moved along
    EXPECT_EQ(at(image, 20, 80), 0x000000FFu);

    // Relative particles keep their place in the parent: the emitter's move leaves them, the
    // parent's move takes them along.
    Node* holder = Node::create();
    scene->addChild(holder);
    ParticleSystem* relative = ParticleSystem::create(file);
    ASSERT_TRUE(relative);
    relative->setPositionType(ParticleSystem::PositionType::Relative);
    relative->setPosition(20, 50);
    holder->addChild(relative);
    frame(0.1f);
    relative->setPosition(60, 50);
    image = frame(0.001f);
    EXPECT_EQ(at(image, 20, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 60, 50), 0x000000FFu);
    // The holder moves by 10, so the square centred on x = 20 is now centred on 30 and covers 26
    // to 34, leaving 20 dark.
    holder->setPosition(10, 0);
    image = frame(0.001f);
    EXPECT_EQ(at(image, 30, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 20, 50), 0x000000FFu);
    holder->removeFromParent();

    free->stopSystem();
    free->resetSystem();
    EXPECT_EQ(free->getParticleCount(), 0);
    EXPECT_TRUE(free->isActive());
    grouped->setAutoRemoveOnFinish(true);
    grouped->stopSystem();
    // Removal from the scene gives up the parent's hold on the system; this extra reference keeps
    // the object alive for the getParent check and is given back by release.
    grouped->retain();
    frame(11);  // lives of 10 s end
    EXPECT_EQ(grouped->getParent(), nullptr);
    grouped->release();
}

// A frame of a sheet: the particles show its rectangle, not the rest of the sheet.
TEST_F(ParticleSystemTest, AFrameOfASheetDrawsItsRectangleOnly) {
    Image halves(8, 4, std::vector<uint8_t>(128, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            // Four bytes per pixel in rows of eight, so pixel (5, 1) starts at byte 52.
            uint8_t* p = &halves.data()[(y * 8 + x) * 4];
            p[x < 4 ? 0 : 2] = 255;  // red left, blue right
            p[3] = 255;
        }
    Texture2D* sheet = TextureCache::getInstance().addImage(halves, "halves");
    ASSERT_TRUE(sheet);
    // The system starts with a green picture, so blue pixels later can only come from the sheet's
    // frame.
    test_support::solidPicture("own.png", 4, 4, {0, 255, 0, 255});
    ParticleSystem* system = ParticleSystem::create(particleFile("<key>textureFileName</key><string>own.png</string>"));
    ASSERT_TRUE(system);
    system->setSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(4, 0, 4, 4)));
    EXPECT_EQ(system->getTexture(), sheet);
    system->setPosition(30, 30);
    scene->addChild(system);
    frame(0.1f);
    Image image = frame(0.01f);
    // Left, middle and right of the square from 26 to 34. If the whole sheet were drawn, 27 would
    // be red.
    for (int x : {27, 30, 33}) EXPECT_EQ(at(image, x, 30), 0x0000FFFFu) << x;
    // The whole texture again: its red half shows on the left.
    system->setTexture(sheet);
    image = frame(0.01f);
    EXPECT_EQ(at(image, 27, 30), 0xFF0000FFu);
    EXPECT_EQ(at(image, 33, 30), 0x0000FFFFu);
}

// Every hit makes a system from one file: the file is read and parsed once, each system still
// runs its own emitter, and a purge makes the next system read the file again.
TEST_F(ParticleSystemTest, AFileIsReadOnceForAllItsSystemsUntilPurged) {
    test_support::solidPicture("dot.png", 4, 4, {255, 255, 255, 255});
    const std::string moving =
        "<key>speed</key><real>40</real><key>speedVariance</key><real>20</real>"
        "<key>angleVariance</key><real>180</real>";
    const std::string texture = "<key>textureFileName</key><string>dot.png</string>";
    const std::string file = particleFile(texture, moving);
    FaultInjectingFileSystem counting;  // forwards to the disk and counts
    // Declared after the counter it refers to, so it is destroyed first. The picture and the plist
    // are already written by now.
    ScopedFileSystem use(counting);

    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 20; ++i) {
        systems.push_back(ParticleSystem::create(file));
        ASSERT_TRUE(systems.back());
        scene->addChild(systems.back());
    }
    EXPECT_EQ(counting.calls(FileOp::ReadAll), 2) << "the plist and its picture, once each";
    EXPECT_EQ(ParticleFileCache::getInstance().size(), 1u);

    // The last system came from the cache; it runs as one made from a fresh parse of the text.
    std::optional<ParticleConfig> parsed = ParticleConfig::fromText(particleText(texture, moving));
    ASSERT_TRUE(parsed);
    // Built from parsed text and a texture already loaded, so it adds no file read to the counts
    // checked below.
    ParticleSystem* fresh = ParticleSystem::createWithConfig(*parsed, systems.back()->getTexture());
    scene->addChild(fresh);
    // Set before the first frame, so this system never emits. The later checks for a rate of 100
    // would fail if the change reached the configuration the systems share.
    systems[0]->setEmissionRate(0);  // one system's own settings
    for (int i = 0; i < 5; ++i) frame(0.02f);
    const std::vector<Particle>& cached = systems.back()->getParticles();
    // Speed and angle vary, so the exact matches below also need both systems to draw the same
    // random values from their start. The size checks keep the loop from indexing past the end or
    // passing on empty lists.
    ASSERT_EQ(cached.size(), fresh->getParticles().size());
    ASSERT_GT(cached.size(), 0u);
    for (size_t i = 0; i < cached.size(); ++i) {
        const Particle& a = cached[i];
        const Particle& b = fresh->getParticles()[i];
        EXPECT_EQ(a.x, b.x) << i;
        EXPECT_EQ(a.y, b.y) << i;
        EXPECT_EQ(a.size, b.size) << i;
        EXPECT_EQ(a.color.a, b.color.a) << i;
        EXPECT_EQ(a.timeToLive, b.timeToLive) << i;
    }
    EXPECT_EQ(systems[0]->getParticleCount(), 0);
    EXPECT_EQ(systems[1]->getEmissionRate(), 100) << "a setting stays with its system";
    EXPECT_EQ(ParticleSystem::create(file)->getEmissionRate(), 100);

    ParticleFileCache::getInstance().removeAllFiles();
    EXPECT_EQ(ParticleFileCache::getInstance().size(), 0u);
    ASSERT_TRUE(ParticleSystem::create(file));
    // Two reads before plus one for the plist; a second read of the picture would make it four.
    EXPECT_EQ(counting.calls(FileOp::ReadAll), 3) << "read again after the purge; the picture stays cached";
    ParticleFileCache::getInstance().removeFile(file);
    ASSERT_TRUE(ParticleSystem::create(file));
    EXPECT_EQ(counting.calls(FileOp::ReadAll), 4);
}

// A file that does not parse is refused each time it is asked for, and nothing of it is kept: once
// repaired, it makes systems.
TEST_F(ParticleSystemTest, ABrokenFileIsRefusedEveryTimeAndNotKept) {
    test_support::solidPicture("dot.png", 4, 4, {255, 255, 255, 255});
    // The text breaks off after a key, with no value and with its elements left open.
    const std::string file = test_support::writeText("broken.plist", "<plist><dict><key>maxParticles</key>");
    FaultInjectingFileSystem counting;
    ScopedFileSystem use(counting);
    EXPECT_EQ(ParticleSystem::create(file), nullptr);
    EXPECT_EQ(ParticleSystem::create(file), nullptr);
    // One read per attempt: the failure is not remembered either, which is what lets the repaired
    // file load.
    EXPECT_EQ(counting.calls(FileOp::ReadAll), 2);
    EXPECT_EQ(ParticleFileCache::getInstance().size(), 0u);
    EXPECT_EQ(ParticleSystem::create(test_support::scratchDir() + "missing.plist"), nullptr);

    // Overwrites the same path, so the create call below asks for exactly the name that was
    // refused before.
    test_support::writeText("broken.plist", particleText("<key>textureFileName</key><string>dot.png</string>"));
    ParticleSystem* repaired = ParticleSystem::create(file);
    ASSERT_TRUE(repaired);
    EXPECT_EQ(repaired->getTotalParticles(), 5);
}

}  // namespace
}  // namespace engine

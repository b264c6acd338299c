// The generated package holds a file for every path constant of the game, and each file is of
// the kind and shape that the code and the manifest ask for.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/FontFreeType.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/Plist.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Figures.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Pictures.h"

namespace {

// The tests compare three things: the path tables of the generator, the manifest's lines and the
// files read from the package. The manifest says what a file should be, and the engine's own
// decoders say what it is.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        // A fatal failure in SetUp keeps the test body from running, so manifest() below never
        // dereferences an empty optional.
        ASSERT_TRUE(loadedManifest()) << "assets/manifest does not load";
    }

    static std::string read(const std::string& path) {
        // A missing file reads as empty text, so it shows up as a failed decode or size check in
        // the test that asked for it.
        return engine::FileUtils::getInstance().getContents(path).value_or("");
    }
    // The slash is kept, so a file name can be appended directly: "font/TITLE.fnt" gives "font/".
    // Without a slash, npos + 1 wraps to 0 and the result is empty.
    static std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

    static const std::optional<assetgen::Manifest>& loadedManifest() {
        // Parsed once per process, on first use, and shared by the tests. The parser's message is
        // dropped here; the manifest's own test prints it.
        static const std::optional<assetgen::Manifest> manifest =
            assetgen::Manifest::load(std::string(QV_SOURCE_DIR) + "/assets/manifest", nullptr);
        return manifest;
    }
    static const assetgen::Manifest& manifest() { return *loadedManifest(); }
};

// Little-endian: the loop starts at the highest byte, so 2C 01 00 00 gives 0x12C, which is 300.
// The cast matters because a plain char may be signed, and a byte from 0x80 up would then fill the
// upper bits with ones. The caller makes sure that four bytes are there.
uint32_t le32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

TEST_F(PackageTest, EveryImageIsAPictureOfItsManifestSize) {
    for (const assetgen::TableEntry& t : assetgen::textureTable()) {
        const std::string& path = t.paths[0];
        engine::Image image;
        // The JPEG names hold PNG data: the engine decodes by content.
        ASSERT_TRUE(image.loadPNG(read(path))) << path;
        const assetgen::ManifestEntry* entry = manifest().find("image", path);
        // Fatal, since the size checks below read through this pointer.
        ASSERT_NE(entry, nullptr) << path;
        EXPECT_EQ(image.width(), entry->size("size")->width) << path;
        EXPECT_EQ(image.height(), entry->size("size")->height) << path;
        if (path.ends_with(".jpg")) {
            // A pixel's lowest byte is its alpha. The top-left corner is the one sampled.
            EXPECT_EQ(image.pixel(0, 0) & 0xFF, 0xFFu) << path << " is opaque";
        }
    }
}

// The sizes are written out here and not taken from the manifest, so a change of size there fails
// this test even though the picture still matches its line.
TEST_F(PackageTest, SizesTheScreensStateAreKept) {
    struct Case {
        const char* path;
        int width, height;
    } cases[] = {
        {"images/ui/common/common_popup_bg.png", 460, 128},
        {"images/game/ui/game_top.png", 256, 114},
        {"images/ui/common/common_gradient_btn.png", 276, 66},
        {"images/ui/main/map/map_cube.png", 100, 100},
        {"images/ui/research/accessory/accessory_item_withtype_bg.png", 124, 124},
        {"images/ui/research/research_panel_bg.png", 64, 39},
    };
    for (const Case& c : cases) {
        engine::Image image;
        ASSERT_TRUE(image.loadPNG(read(c.path))) << c.path;
        EXPECT_EQ(image.width(), c.width) << c.path;
        EXPECT_EQ(image.height(), c.height) << c.path;
    }
}

// Plates that the game writes its own text on (the cover's prompt, the counters' numbers, the
// loading bar) carry no file name of their own under that text: a plain face across the middle.
TEST_F(PackageTest, PlatesUnderTheGamesTextsAreBlank) {
    for (const char* path : {"images/ui/cover/cover_button.png", "images/ui/common/common_currency_bg.png",
                             "images/ui/common/common_loading_bg.png", "images/ui/common/common_loading_bar.png"}) {
        engine::Image image;
        ASSERT_TRUE(image.loadPNG(read(path))) << path;
        // A row a little below the middle: a plate 36 pixels high is read at row 21. The columns
        // run from 15 to 85 percent of the width, which leaves out the rounded or shaded ends.
        const int y = image.height() * 6 / 10;
        // The colour in the centre column is the reference; any other colour along the row counts
        // as a mark.
        const uint32_t face = image.pixel(image.width() / 2, y);
        int marked = 0;
        for (int x = image.width() * 15 / 100; x < image.width() * 85 / 100; ++x) marked += image.pixel(x, y) != face;
        EXPECT_EQ(marked, 0) << path;
    }
}

// The manifest decides how a plist is judged: a "pack" line, a "sheet" line, or neither, which
// makes it a particle system. The order of the branches matters, since whatever falls through both
// is read as particle values.
TEST_F(PackageTest, PlistsAreSheetsWithTheirFramesOrParticleSystems) {
    for (const assetgen::TableEntry& p : assetgen::plistTable()) {
        SCOPED_TRACE(p.paths[0]);
        engine::PlistParseResult parsed = engine::parsePlist(read(p.paths[0]));
        ASSERT_TRUE(parsed.value) << parsed.error;
        engine::Image picture;
        ASSERT_TRUE(picture.loadPNG(read(p.paths[1])));
        const engine::PlistValue* frames = parsed.value->find("frames");
        // This holds for particle files as well, which is why it comes before the branches.
        ASSERT_TRUE(frames && frames->isDict()) << "every plist loads as a sheet";
        // No list of names is compared for a pack, so it must have at least one frame, and each
        // frame it does have is checked.
        if (manifest().find("pack", p.paths[0])) {
            EXPECT_FALSE(frames->members().empty());
            for (const auto& [name, frame] : frames->members()) {
                float x, y, w, h;
                // The four numbers start uninitialised; the fatal check ends the test before a
                // rectangle that did not parse could be read.
                ASSERT_TRUE(engine::parsePlistRect(frame.stringAt("frame"), x, y, w, h)) << name;
                EXPECT_LE(x + w, picture.width()) << name;
                EXPECT_LE(y + h, picture.height()) << name;
            }
            continue;
        }
        if (const assetgen::ManifestEntry* sheet = manifest().find("sheet", p.paths[0])) {
            // Here the manifest lists the frames, so the loop goes by those names and a frame
            // missing from the file is noticed.
            for (const std::string& name : sheet->list("frames")) {
                const engine::PlistValue* frame = frames->find(name);
                ASSERT_NE(frame, nullptr) << name;
                float x, y, w, h;
                ASSERT_TRUE(engine::parsePlistRect(frame->stringAt("frame"), x, y, w, h)) << name;
                EXPECT_LE(x + w, picture.width()) << name;
                EXPECT_LE(y + h, picture.height()) << name;
            }
            continue;
        }
        std::string error;
        auto config = engine::ParticleConfig::fromPlist(*parsed.value, &error);
        ASSERT_TRUE(config) << error;
        EXPECT_GT(config->maxParticles, 0);
        // The plist names its texture relative to its own folder, so the folder is put in front
        // before the comparison with the table's path.
        EXPECT_EQ(directoryOf(p.paths[0]) + config->textureFileName, p.paths[1]);
    }
}

// One effect is followed from its manifest line through the written plist to the values the engine
// reads.
TEST_F(PackageTest, ParticleValuesComeFromTheManifest) {
    engine::PlistParseResult parsed = engine::parsePlist(read("plists/particle/monsters/behit_blood.plist"));
    ASSERT_TRUE(parsed.value);
    auto config = engine::ParticleConfig::fromPlist(*parsed.value);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, 20);
    EXPECT_FLOAT_EQ(config->duration, 0.2f);
    EXPECT_FLOAT_EQ(config->gravityY, -400);
    EXPECT_FLOAT_EQ(config->startColor.r, 0.8f);
    EXPECT_FLOAT_EQ(config->startColor.a, 1);  // a default the line leaves alone
}

TEST_F(PackageTest, SoundsArePcmWavesOfTheirLength) {
    for (const assetgen::TableEntry& s : assetgen::soundTable()) {
        const std::string& path = s.paths[0];
        std::string bytes = read(path);
        // The header takes 44 bytes. Without this check the reads below could run past the end,
        // and size minus 44 would wrap round to a huge number.
        ASSERT_GE(bytes.size(), 44u) << path;
        EXPECT_EQ(bytes.compare(0, 4, "RIFF"), 0) << path;
        EXPECT_EQ(bytes.compare(8, 8, "WAVEfmt "), 0) << path;
        // The RIFF length leaves out its own eight leading bytes, and the data length at offset 40
        // leaves out the whole header.
        EXPECT_EQ(le32(bytes, 4), bytes.size() - 8) << path;
        EXPECT_EQ(le32(bytes, 40), bytes.size() - 44) << path;
        // Offset 24 holds the samples per second, and each sample takes two bytes in one channel.
        // At 22050 samples a second, 44100 bytes of data last one second. Dividing by 2.0 keeps
        // the fraction.
        double seconds = (bytes.size() - 44) / 2.0 / le32(bytes, 24);
        EXPECT_NEAR(seconds, manifest().find("sound", path)->number("seconds", 0), 0.001) << path;
    }
}

TEST_F(PackageTest, FontsLoad) {
    for (const assetgen::TableEntry& f : assetgen::fontTable()) {
        const std::string& path = f.paths[0];
        SCOPED_TRACE(path);
        // A font that is not a .fnt file only has to open at some size; the glyph checks below are
        // for bitmap fonts.
        if (!path.ends_with(".fnt")) {
            std::string data = read(path);
            ASSERT_FALSE(data.empty());
            EXPECT_TRUE(engine::FontFreeType::createFromData(data, 24));
            continue;
        }
        std::string error;
        auto config = engine::BMFontConfiguration::parse(read(path), &error);
        ASSERT_TRUE(config) << error;
        // A line with "chars" asks for just those characters; one without asks for a general title
        // font, of which a sample of characters is tried.
        const std::string chars = manifest().find("bmfont", path)->text("chars");
        if (chars.empty()) {
            EXPECT_EQ(config->fontSize, 64);  // labels scale the title fonts by size / 64
            for (char32_t c : std::u32string(U"AZaz09+-%., ")) EXPECT_TRUE(config->glyphs.count(c)) << char(c);
        } else {
            // The equal count together with the lookups below rules out extra glyphs as well as
            // missing ones.
            EXPECT_EQ(config->glyphs.size(), chars.size());
            for (char c : chars) EXPECT_TRUE(config->glyphs.count(static_cast<char32_t>(c))) << c;
        }
        // The checks below use page 0 for each glyph, so there must be exactly one page.
        ASSERT_EQ(config->pages.size(), 1u);
        engine::Image page;
        ASSERT_TRUE(page.loadPNG(read(directoryOf(path) + config->pages[0])));
        for (const auto& [code, glyph] : config->glyphs) {
            EXPECT_LE(glyph.x + glyph.width, page.width()) << uint32_t(code);
            EXPECT_LE(glyph.y + glyph.height, page.height()) << uint32_t(code);
        }
    }
}

// The test renders the digits and the minus sign again from the outline font and compares them
// with the packaged bitmap font, in placing as well as in pixels.
TEST_F(PackageTest, TheDamageNumbersAreTheLabelFontsGlyphsWhereItsLabelPutThem) {
    std::string error;
    auto config = engine::BMFontConfiguration::parse(read("font/DAMAGE_NUMBER.fnt"), &error);
    ASSERT_TRUE(config) << error;
    engine::Image page;
    ASSERT_TRUE(page.loadPNG(read("font/" + config->pages.at(0))));
    // The size must be the one the bitmap font was drawn at, or the measures and pixels below
    // cannot agree.
    auto face = engine::FontFreeType::createFromData(read("font/AGENCYB.TTF"), 30);
    ASSERT_TRUE(face);
    // Fractions are rounded up, so a line height of 35.2 is stored as 36.
    EXPECT_EQ(config->lineHeight, static_cast<int>(std::ceil(face->lineHeight())));
    for (char32_t code : std::u32string(U"0123456789-")) {
        SCOPED_TRACE(static_cast<char>(code));
        ASSERT_TRUE(config->glyphs.count(code));
        const engine::BMFontGlyph& cell = config->glyphs.at(code);
        const std::optional<engine::GlyphBitmap> glyph = face->renderGlyph(code);
        ASSERT_TRUE(glyph);
        // Width and height are fatal checks because the pixel loop uses the cell's size to index
        // the rendered glyph's alpha.
        ASSERT_EQ(cell.width, glyph->width);
        ASSERT_EQ(cell.height, glyph->height);
        EXPECT_EQ(cell.xOffset, glyph->left);
        // The font measures a glyph's top upwards from the baseline, the cell downwards from the
        // top of the line. With an ascender of 27.4 and a top of 21, the offset is 28 - 21 = 7.
        EXPECT_EQ(cell.yOffset, static_cast<int>(std::ceil(face->ascender())) - glyph->top);
        EXPECT_EQ(cell.xAdvance, static_cast<int>(std::lround(glyph->advance)));
        // Wrong pixels are counted and reported once a glyph, so a shifted glyph does not flood
        // the output.
        int wrong = 0;
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                // The alpha rows follow each other without padding, so the row length is the
                // glyph's width.
                const uint8_t alpha = glyph->alpha[static_cast<size_t>(y * glyph->width + x)];
                const uint32_t want = 0xFFFFFF00u | alpha;  // white, and clear white around
                wrong += page.pixel(cell.x + x, cell.y + y) != want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(PackageTest, MonsterDataNamesPackagedSkeletonsAndEveryModel) {
    engine::JsonParseResult monsters = engine::parseJson(read("data/monster.json"));
    ASSERT_TRUE(monsters.ok) << monsters.error;
    std::set<std::string> skeletons;
    for (const assetgen::TableEntry& s : assetgen::spineTable()) skeletons.insert(s.paths[1]);
    // An empty file would let the loop below pass without checking anything.
    ASSERT_GT(monsters.root.size(), 0u);
    for (size_t i = 0; i < monsters.root.size(); ++i) {
        const engine::JsonNode& animations = *monsters.root.at(i).find("animations");
        // The records are keyed by model id, so the member's name is the id.
        const std::string id(monsters.root.nameAt(i));
        EXPECT_TRUE(skeletons.count(std::string(animations.find("file")->text()))) << id;
        // Every status a monster enters has a length.
        for (const char* status : {"wait", "walk", "attack", "attack_raise", "behit", "die"}) {
            const engine::JsonNode* seconds = animations.find("duration")->find(status);
            EXPECT_TRUE(seconds && seconds->number() > 0) << id << " " << status;
        }
    }
    EXPECT_TRUE(monsters.root.find("5")) << "the worm's body uses model 5";
    // Each monster model of the sample configuration has its record.
    std::string config = read("data/data.json");
    // The sample configuration may be absent from the package; the checks that need it are then
    // left out and those above still count.
    if (config.empty()) return;
    engine::JsonParseResult data = engine::parseJson(config, engine::JsonSyntax::Relaxed);
    ASSERT_TRUE(data.ok) << data.error;
    const engine::JsonNode* models = data.root.find("zombie_model");
    ASSERT_NE(models, nullptr);
    for (size_t i = 0; i < models->size(); ++i) {
        const engine::JsonNode* id = models->at(i).find("model_id");
        ASSERT_NE(id, nullptr);
        // The configuration holds the id as a number and the monster records use it as text.
        // Through an integer 5 becomes "5"; as a double it would become "5.000000" and never
        // match.
        EXPECT_TRUE(monsters.root.find(std::to_string(static_cast<long long>(id->number()))))
            << "model " << id->number() << " has no record in data/monster.json";
    }
}

// Every item of the game's data has an icon line naming a figure that the generator draws, and
// the weapon parts show their tier by colour: one colour a tier, four tiers apart.
TEST_F(PackageTest, ItemIconsAreFiguresOfTheirItems) {
    engine::JsonParseResult data = engine::parseJson(read("data/data_en.json"));
    ASSERT_TRUE(data.ok) << data.error;
    const engine::JsonNode* items = data.root.find("t_item");
    ASSERT_TRUE(items && items->size() > 0);
    std::map<int, std::string> tierColors;
    std::set<std::string> distinct;
    for (size_t i = 0; i < items->size(); ++i) {
        const int id = static_cast<int>(items->at(i).find("item_id")->number());
        const std::string path = "images/ui/icons/item/item_" + std::to_string(id) + ".png";
        const assetgen::ManifestEntry* entry = manifest().find("image", path);
        // Each id needs a matching image line, whether its own or a wildcard; the icon's path is
        // built from the id.
        ASSERT_NE(entry, nullptr) << path;
        EXPECT_TRUE(assetgen::isFigure(entry->text("figure"))) << path;
        // Also the items the texture table does not name get their icon in the package.
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(path)) << path;
        // Ids from 2000 to 2999 are the weapon parts, and the last digit is the tier: 2013 / 1000
        // is 2, so it is checked as tier 3.
        if (id / 1000 != 2) continue;
        // emplace keeps an entry that is already there, so the first part of a tier sets the
        // colour and the later ones are compared with it.
        const auto [known, added] = tierColors.emplace(id % 10, entry->text("color"));
        EXPECT_EQ(known->second, entry->text("color")) << path;
        if (added) distinct.insert(known->second);
    }
    // The set holds colours and not tiers, so two tiers sharing a colour would add one entry
    // between them.
    EXPECT_EQ(distinct.size(), 4u);
}

// Every picture of the package is a figure of its own: its manifest line names a figure that the
// generator draws and no caption that repeats the file's name, and the decoded picture shows
// something: not empty, and not one flat colour edge to edge (but for the plain fills of masks).
TEST_F(PackageTest, EveryPictureIsAFigureWithoutItsName) {
    // The pictures are gathered first with their lines, null where none matches, so that textures
    // and skeleton pages go through the same checks.
    std::vector<std::pair<std::string, const assetgen::ManifestEntry*>> pictures;
    for (const assetgen::TableEntry& t : assetgen::textureTable())
        pictures.push_back({t.paths[0], manifest().find("image", t.paths[0])});
    for (const assetgen::TableEntry& s : assetgen::spineTable()) {
        const assetgen::ManifestEntry* page = manifest().find("image", s.paths[2]);
        // A skeleton's page may have an image line of its own; otherwise the line of the skeleton
        // it belongs to describes it.
        pictures.push_back({s.paths[2], page ? page : manifest().find("skeleton", s.paths[1])});
    }
    for (const auto& [path, line] : pictures) {
        EXPECT_EQ(assetgen::pictureFault(path, line), "");
        // Without a line there is no figure name to read further down, so the pixel checks are
        // left out for this picture.
        if (!line) continue;
        engine::Image image;
        ASSERT_TRUE(image.loadPNG(read(path))) << path;
        std::set<uint32_t> colours;
        bool visible = false;
        // Every second row and column is sampled, and sampling stops at three colours. By then at
        // least two of them are not clear, so `visible` is already set and stopping early cannot
        // miss it.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width() && colours.size() < 3; x += 2) {
                const uint32_t pixel = image.pixel(x, y);
                visible |= (pixel & 0xFF) != 0;
                colours.insert((pixel & 0xFF) == 0 ? 0 : pixel);  // every clear pixel is one colour
            }
        EXPECT_TRUE(visible) << path << " is empty";
        if (line->text("figure") != "solid") {
            // Clear counts as a colour, so a silhouette in one colour on an empty ground passes
            // with two.
            EXPECT_GE(colours.size(), 2u) << path << " is one flat colour";
        }
    }
}

// The home town's buildings stand where the home screen's hit rectangles are: each layer is two
// pictures overlapping by one pixel, rectangles in the layer's units from its bottom-left corner.
TEST_F(PackageTest, TheTownsBuildingsStandAtTheirHitRectangles) {
    struct Layer {
        engine::Image left, right;
        // The column the two pictures share is counted once: halves of 1600 and 1500 make a layer
        // 3099 wide.
        int width() const { return left.width() + right.width() - 1; }
        // Alpha at (x, y) of the layer, y up from its bottom edge.
        uint32_t alpha(float x, float y) const {
            // The shared column is read from the left picture. With a left half 1600 wide, x =
            // 1600 is column 1 of the right one, since its column 0 lies over the left's column
            // 1599.
            const bool first = x < left.width();
            const engine::Image& half = first ? left : right;
            const int column = static_cast<int>(first ? x : x - (left.width() - 1));
            // Picture rows run down from the top, so y = 0 is the last row.
            return half.pixel(column, half.height() - 1 - static_cast<int>(y)) & 0xFF;
        }
    };
    // The checks in here are not fatal, because a fatal one returns without a value and this
    // function has to return the layer.
    auto load = [&](const char* first, const char* second) {
        Layer layer;
        EXPECT_TRUE(layer.left.loadPNG(read(first))) << first;
        EXPECT_TRUE(layer.right.loadPNG(read(second))) << second;
        return layer;
    };
    const Layer nearLayer = load("images/ui/home/home_bg_1_0.png", "images/ui/home/home_bg_1_1.png");
    const Layer middleLayer = load("images/ui/home/home_bg_2_0.png", "images/ui/home/home_bg_2_1.png");
    struct Building {
        bool middle;
        float x, y, w, h;
    } buildings[] = {
        {false, 125, 121, 365, 385},  {false, 585, 235, 380, 520}, {false, 1012, 130, 577, 300},
        {false, 1643, 247, 498, 233}, {true, 1947, 511, 345, 256}, {false, 2302, 270, 428, 274},
        {false, 2475, 523, 594, 272}, {true, 1073, 496, 600, 170},
    };
    // Each building is tested at the centre of its rectangle: the first, at 125, 121 and 365 by
    // 385, is read at 307.5, 313.5, which the casts cut to whole pixels.
    for (const Building& b : buildings) {
        const Layer& layer = b.middle ? middleLayer : nearLayer;
        // A layer narrower than its buildings would put part of a hit rectangle where no picture
        // is.
        EXPECT_GE(layer.width(), b.x + b.w) << "a building reaches past its layer at x " << b.x;
        EXPECT_EQ(layer.alpha(b.x + b.w / 2, b.y + b.h / 2), 0xFFu) << "nothing drawn at the building at x " << b.x;
        // The near layer is clear over the middle layer's buildings, so that they show.
        if (b.middle) {
            // The alpha must be exactly zero: even a faint near layer here would tint the building
            // behind it.
            EXPECT_EQ(nearLayer.alpha(b.x + b.w / 2, b.y + b.h / 2), 0u) << b.x;
        }
    }
}

// Pictures that come in mirrored pairs are mirror images, and a picture the game flips to show a
// change does change when flipped: the drop list's arrow points sideways, not down.
TEST_F(PackageTest, MirroredPicturesAreMirrorImages) {
    // Pixels count as covered above half alpha, so faint differences along smoothed edges mostly
    // do not matter.
    auto covered = [](const engine::Image& image, int x, int y) { return (image.pixel(x, y) & 0xFF) > 128; };
    engine::Image left, right, arrow;
    ASSERT_TRUE(left.loadPNG(read("images/ui/common/turnpage_left.png")));
    ASSERT_TRUE(right.loadPNG(read("images/ui/common/turnpage_right.png")));
    ASSERT_TRUE(arrow.loadPNG(read("images/ui/shop/droplist_arrow.png")));
    // The mirrored column is worked out from the left picture's width, so the widths have to agree
    // before the right one is read with it.
    ASSERT_EQ(left.width(), right.width());
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            differing += covered(left, x, y) != covered(right, left.width() - 1 - x, y);
    // Less than two percent may differ: for a picture of 64 by 64 the limit is 4096 / 50 = 81, so
    // 80 pixels still pass.
    EXPECT_LT(differing, left.width() * left.height() / 50);
    int area = 0, changed = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x) {
            area += covered(arrow, x, y);
            // A covered pixel whose mirror place is clear is counted twice, once from each side.
            // An arrow of 200 pixels that shares nothing with its mirror image gives 400, and a
            // symmetric one pointing down gives 0.
            changed += covered(arrow, x, y) != covered(arrow, arrow.width() - 1 - x, y);
        }
    EXPECT_GT(changed, area / 2) << "flipped, the drop list's arrow looks the same";
}

TEST_F(PackageTest, ShaderFilesAreCopiedWhenTheProjectHasThem) {
    std::string folder = std::string(QV_SOURCE_DIR) + "/assets/shader";
    // Without the source folder there is nothing to copy; the skip leaves the test at once and is
    // reported as skipped, not passed.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "assets/shader is not written yet";
    for (const std::string& file : assetgen::shaderFiles()) {
        // The list comes from the generator and the lookup goes through the package, so a shader
        // that is listed but was not copied fails by name.
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist("shader/" + file)) << file;
    }
}

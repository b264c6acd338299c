/*
 * Checks the skeleton JSON and the atlas text in both directions: what the writers produce must
 * read back to the same content, and bad input must give null together with a reason. The good
 * inputs come mainly from makeData() and makeAtlas(), while the bad ones stand in tables that pair
 * a text or a spoiling function with part of the expected message. Data built in code takes a
 * further path through check(), since it can hold indices and key times that the writer must
 * refuse. The last test cuts good texts at each length to exercise the readers on unfinished
 * input.
 */
#include <gtest/gtest.h>

#include "SkeletonFixture.h"

namespace test_support {
namespace {

TEST(SkeletonFormat, WrittenTextReadsBackToTheSameData) {
    RefPtr<SkeletonData> data = loadData();
    ASSERT_TRUE(data);
    // Comparing texts covers every written field without listing them. Only the loaded side is
    // bound to an atlas, so the binding must leave no trace in the text.
    EXPECT_EQ(writeSkeletonJson(*data), writeSkeletonJson(*makeData()));

    ASSERT_EQ(data->getBones().size(), 3u);
    EXPECT_EQ(data->getBones()[2].name, "paoshen");
    // Parents are indices into the bone list: root is 0, body 1 and paoshen 2.
    EXPECT_EQ(data->getBones()[2].parent, 1);
    EXPECT_EQ(data->getSlots()[1].attachment, "gun");
    const SkeletonClip* walk = data->findAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->duration, 1.0f);
    ASSERT_EQ(walk->events.size(), 1u);
    EXPECT_EQ(walk->events[0].intValue, 7);
    EXPECT_EQ(walk->events[0].stringValue, "pow");  // the event's own value, written once
    // Timelines keep the order in which makeData() added them: index 1 is body's among the bones
    // and the gun's among the slots.
    EXPECT_EQ(walk->bones[1].translate[0].curve, CurveType::Stepped);
    // An empty name in an attachment key hides the slot, so it has to survive the round trip as a
    // key and not be dropped.
    EXPECT_TRUE(walk->slots[1].attachment[0].name.empty());
    // Attachments are bound to the atlas they were read with.
    const RegionAttachment* gold = data->findSkin("gold")->getAttachment(0, "body");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(gold->region, nullptr);
    // Gold's attachment is called body but shows the region arm, so the binding has to go by the
    // region name and not by the attachment name.
    EXPECT_EQ(gold->region->name, "arm");
    EXPECT_EQ(data->getAtlas()->getRegions().size(), 3u);
}

TEST(SkeletonFormat, ScaleMultipliesLengthsAndPositionsOnly) {
    // With a scale of 2 the gun bone's y goes from 20 to 40, its length from 30 to 60 and body's x
    // from 10 to 20.
    RefPtr<SkeletonData> data = loadData(2.0f);
    ASSERT_TRUE(data);
    const BoneData& gun = data->getBones()[2];
    EXPECT_FLOAT_EQ(gun.y, 40.0f);
    EXPECT_FLOAT_EQ(gun.length, 60.0f);
    EXPECT_FLOAT_EQ(data->getBones()[1].x, 20.0f);
    EXPECT_FLOAT_EQ(data->getDefaultSkin()->getAttachment(0, "body")->width, 32.0f);
    const SkeletonClip* walk = data->findAnimation("walk");
    // Angles and scale factors are not lengths: the 90 degrees here and the factor 3 in idle stay
    // as written.
    EXPECT_FLOAT_EQ(walk->bones[0].rotate[1].angle, 90.0f);
    // Translate keys are offsets in the same units as the setup position, so they must grow with
    // it: 10 becomes 20.
    EXPECT_FLOAT_EQ(walk->bones[1].translate[1].x, 20.0f);
    EXPECT_FLOAT_EQ(data->findAnimation("idle")->bones[0].scale[1].x, 3.0f);
}

TEST(SkeletonFormat, FloatsAreWrittenShortAndExact) {
    auto data = makeRef<SkeletonData>();
    data->addBone({.name = "root", .x = 0.1f, .rotation = 1.0f / 3.0f});
    std::string text = writeSkeletonJson(*data);
    // The comma in the pattern proves that the number stops there; 0.1f written with all its
    // digits would go on after 0.1.
    EXPECT_NE(text.find("\"x\":0.1,"), std::string::npos) << text;
    RefPtr<SkeletonData> back = SkeletonJson().readText(text, nullptr).data;
    ASSERT_TRUE(back);
    // Compared with EXPECT_EQ on purpose: the text must hold enough digits to give back the very
    // same float, not just a close one.
    EXPECT_EQ(back->getBones()[0].rotation, 1.0f / 3.0f);
}

TEST(SkeletonFormat, AttachmentSizeDefaultsToTheOriginalPicture) {
    RefPtr<TextureAtlas> atlas = makeAtlas();
    // The attachment gives no size and no region name, so its own name picks the region and the
    // size comes from the atlas.
    const char* text = R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"arm"}],
                         "skins":{"default":{"s":{"arm":{}}}}})";
    SkeletonReadResult result = SkeletonJson(0.5f).readText(text, atlas.get());
    ASSERT_TRUE(result.data) << result.error;
    const RegionAttachment* arm = result.data->getDefaultSkin()->getAttachment(0, "arm");
    // The original picture is 16 x 16, and the reader's scale of 0.5 makes that 8 x 8.
    EXPECT_FLOAT_EQ(arm->width, 8.0f);
    EXPECT_FLOAT_EQ(arm->height, 8.0f);  // the original is 16 high, the packed part only 8
}

TEST(SkeletonFormat, BadTextsGiveNullAndSayWhy) {
    // The atlas has a region body, so the cases using that name get past the region lookup and
    // fail on the type or the size instead.
    RefPtr<TextureAtlas> atlas = makeAtlas();
    struct Case {
        const char* text;
        const char* reason;
    };
    // The reasons range from broken JSON through wrong types to names that refer to nothing. 1e300
    // is a valid JSON number but too large for a float. A timeline given twice is refused even
    // when the first one is empty, as in the rotate case; merging the two scale lists would put
    // time 0 after time 1.
    const Case cases[] = {
        {"", "bad JSON"},
        {"{\"bones\":[", "bad JSON"},
        {"[]", "not an object"},
        {R"({"bones":{}})", "bones: not an array"},
        {R"({"bones":[{"x":1}]})", "bone 0: no name"},
        {R"({"bones":[{"name":"a"},{"name":"a"}]})", "bone \"a\": defined twice"},
        {R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})", "parent \"b\" is not an earlier bone"},
        {R"({"bones":[{"name":"a","x":"1"}]})", "\"x\" is not a number"},
        {R"({"bones":[{"name":"a","x":1e300}]})", "\"x\" is out of range"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"b"}]})", "bone \"b\" does not exist"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","color":"red"}]})", "not an RRGGBBAA colour"},
        {R"({"skins":{"default":{"nope":{}}}})", "no such slot"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":{"default":{"s":{"x":{}}}}})",
         "region \"x\" is not in the atlas"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],
           "skins":{"default":{"s":{"body":{"type":"mesh"}}}}})",
         "unsupported type \"mesh\""},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],
           "skins":{"default":{"s":{"body":{"width":-1}}}}})",
         "negative size"},
        {R"({"animations":{"w":{"bones":{"nope":{}}}}})", "no such bone"},
        {R"({"bones":[{"name":"a"}],"animations":{"w":{"bones":{"a":{"shear":[]}}}}})", "unknown bone timeline"},
        {R"({"bones":[{"name":"a"}],"animations":{"w":{"bones":{"a":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
         "key times go backwards"},
        {R"({"bones":[{"name":"a"}],"animations":{"w":{"bones":{"a":{"scale":[{"time":1}],"scale":[{"time":0}]}}}}})",
         "scale: timeline given twice"},
        {R"({"bones":[{"name":"a"}],"animations":{"w":{"bones":{"a":{"rotate":[],"rotate":[{"time":0}]}}}}})",
         "rotate: timeline given twice"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],
           "animations":{"w":{"slots":{"s":{"attachment":[{"time":2}],"attachment":[{"time":1}]}}}}})",
         "attachment: timeline given twice"},
        {R"({"bones":[{"name":"a"}],"animations":{"w":{"bones":{"a":{"rotate":[{"time":-1}]}}}}})", "negative time"},
        {R"({"bones":[{"name":"a"}],"animations":{"w":{"bones":{"a":{"rotate":[{"curve":[0.1,0,1,1]}]}}}}})",
         "\"curve\" is not a string"},
        {R"({"bones":[{"name":"a"}],"animations":{"w":{"bones":{"a":{"rotate":[{"curve":"bezier"}]}}}}})",
         "unknown curve"},
        {R"({"animations":{"w":{"events":[{"time":0,"name":"boom"}]}}})", "event \"boom\" is not defined"},
        {R"({"events":{"e":{"int":1.5}}})", "\"int\" is not an integer"},
        {R"({"animations":{"w":{"duration":-1}}})", "negative duration"},
    };
    for (const Case& c : cases) {
        SkeletonReadResult result = SkeletonJson().readText(c.text, atlas.get());
        EXPECT_FALSE(result.data) << c.text;
        // The reason only has to occur somewhere in the message, so the message may also say where
        // the fault lies.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.text << " -> " << result.error;
    }
    // The scale multiplies every length and position, so zero would collapse the whole skeleton to
    // a point.
    EXPECT_FALSE(SkeletonJson(0.0f).readText("{}", nullptr).data);
}

TEST(SkeletonFormat, MissingFilesGiveNull) {
    EXPECT_FALSE(SkeletonJson().readFile("no/such/skeleton.json", nullptr).data);
    EXPECT_FALSE(TextureAtlas::createFromFile("no/such/skeleton.atlas"));
    // The combined loader takes both paths and also answers with null instead of a half-loaded
    // skeleton.
    EXPECT_FALSE(loadSkeletonData("no/such/skeleton.json", "no/such/skeleton.atlas", 1.0f));
}

TEST(TextureAtlasText, ReadsPagesAndRegions) {
    // One text for several rules of the format: a blank line before the first page, page settings
    // ahead of the regions, region lines with and without a space after the comma, CRLF line ends
    // in region b, and a blank line that closes a page. The second page has no size line.
    const char* text =
        "\n"
        "first.png\n"
        "size: 128,64\n"
        "format: RGBA8888\n"
        "filter: Linear,Linear\n"
        "repeat: none\n"
        "a\n"
        "  rotate: true\n"
        "  xy: 2, 4\n"
        "  size: 10, 20\n"
        "  orig: 12, 24\n"
        "  offset: 1, 3\n"
        "  index: 5\n"
        "b\r\n"
        "  xy: 30, 0\r\n"
        "  size: 8, 8\r\n"
        "\n"
        "second.png\n"
        "c\n"
        "  size: 4, 4\n";
    std::string error;
    RefPtr<TextureAtlas> atlas = TextureAtlas::parse(text, "pics/", &error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_EQ(atlas->getPages()[0].path, "pics/first.png");
    EXPECT_EQ(atlas->getPages()[0].width, 128);
    // A page without a size line is accepted and reports 0.
    EXPECT_EQ(atlas->getPages()[1].width, 0);
    const AtlasRegion* a = atlas->findRegion("a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->rotated);
    EXPECT_EQ(a->x, 2);
    EXPECT_EQ(a->y, 4);
    EXPECT_EQ(a->width, 10);
    EXPECT_EQ(a->originalHeight, 24);
    EXPECT_EQ(a->offsetY, 3);
    EXPECT_EQ(a->index, 5);
    const AtlasRegion* b = atlas->findRegion("b");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->rotated);
    EXPECT_EQ(b->originalWidth, 8);  // no orig: the packed size
    // Regions belong to the page whose name came last before them, so c is on the second one.
    EXPECT_EQ(atlas->findRegion("c")->page, 1);

    // Texture coordinates from the page size; rotated regions turn their corners.
    QuadUV uv = atlas->regionUV(*b);
    // Corner 0 is the bottom-left and corner 3 the top-right. Region b lies at x 30, y 0 and is 8
    // x 8, so u runs from 30 to 38 of 128. Since v grows downwards, the bottom edge is at 8 of 64
    // and the top edge at 0.
    EXPECT_FLOAT_EQ(uv.u[0], 30.0f / 128);  // bottom-left
    EXPECT_FLOAT_EQ(uv.v[0], 8.0f / 64);
    EXPECT_FLOAT_EQ(uv.u[3], 38.0f / 128);  // top-right
    EXPECT_FLOAT_EQ(uv.v[3], 0.0f);
    QuadUV turned = atlas->regionUV(*a);
    // Stored a quarter turn clockwise: the displayed bottom-left is the stored top-left.
    EXPECT_FLOAT_EQ(turned.u[0], 2.0f / 128);
    // Region a is stored at (2, 4), and as v grows downwards its y of 4 is the top edge.
    EXPECT_FLOAT_EQ(turned.v[0], 4.0f / 64);
}

TEST(TextureAtlasText, MalformedTextsSayWhere) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"size: 1,1\n", "line 1: expected a page name"},  {"p.png\nsize: 0,4\n", "line 2: bad page size"},
        {"p.png\nr\n  xy: 1\n", "line 3: bad xy"},        {"p.png\nr\n  xy: a, b\n", "bad xy"},
        {"p.png\nr\n  size: -1, 2\n", "bad region size"}, {"p.png\nr\n  rotate: sideways\n", "bad rotate value"},
        {"p.png\nr\n  index: x\n", "bad index"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TextureAtlas::parse(c.text, "", &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // The writer's text reads back to the same regions.
    RefPtr<TextureAtlas> built = makeAtlas();
    // The error pointer may be null when the caller only needs to know whether the text was read.
    RefPtr<TextureAtlas> back = TextureAtlas::parse(writeAtlasText(*built), "", nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(writeAtlasText(*back), writeAtlasText(*built));
}

}  // namespace
}  // namespace test_support

namespace test_support {
namespace {

TEST(SkeletonFormat, InconsistentBuiltDataIsNeitherWrittenNorShown) {
    struct Case {
        const char* fault;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(SkeletonData&);
    };
    // The fixture has bones 0 to 2, slots 0 and 1 and the single event 0. The added bone gets
    // index 3, so parent 3 makes it its own parent; bones 9 and 5, slot 7 and event 4 do not
    // exist.
    const Case cases[] = {
        {"the parent is not an earlier bone", [](SkeletonData& d) { d.addBone({.name = "loop", .parent = 3}); }},
        {"slot \"stray\": no such bone", [](SkeletonData& d) { d.addSlot({.name = "stray", .bone = 9}); }},
        {"skin \"odd\": no such slot",
         [](SkeletonData& d) { d.addSkin("odd").setAttachment(7, {.name = "x", .regionName = "x"}); }},
        {"animation \"bad\": no such bone",
         [](SkeletonData& d) {
             SkeletonClip a;
             a.name = "bad";
             a.bones.push_back({.bone = 5});
             d.addAnimation(a);
         }},
        {"animation \"bad\": key times go backwards",
         [](SkeletonData& d) {
             SkeletonClip a;
             a.name = "bad";
             SlotTimelines t;
             t.color = {{1, Color4F(), CurveType::Linear}, {0.5f, Color4F(), CurveType::Linear}};
             a.slots.push_back(t);
             d.addAnimation(a);
         }},
        {"animation \"bad\": no such event",
         [](SkeletonData& d) {
             SkeletonClip a;
             a.name = "bad";
             // The fields are time, event index, int, float and string, as in makeData(); the 4 is
             // the index that leads nowhere.
             a.events.push_back({0, 4, 0, 0, ""});
             d.addAnimation(a);
         }},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so the fault of one case cannot hide that of the next.
        RefPtr<SkeletonData> data = makeData();
        c.spoil(*data);
        std::string error;
        EXPECT_FALSE(data->check(&error)) << c.fault;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // The writer returns an empty text for data that check() rejects, so no file with dangling
        // indices comes out of it.
        EXPECT_EQ(writeSkeletonJson(*data), "");
    }
    // The unspoiled fixture has to pass, which shows that the failures above come from the
    // spoiling alone.
    std::string error;
    EXPECT_TRUE(makeData()->check(&error)) << error;
}

TEST(SkeletonFormat, CutTextsNeverCrash) {
    // Every prefix of good texts either reads or fails cleanly.
    const std::string json = writeSkeletonJson(*makeData());
    const std::string atlasText = writeAtlasText(*makeAtlas());
    // The atlas stays whole while the JSON is cut, so a failure there comes from the JSON text
    // alone.
    RefPtr<TextureAtlas> atlas = makeAtlas();
    // Stops before the full length, which other tests read; the atlas loop below includes its full
    // text.
    for (size_t n = 0; n < json.size(); ++n) {
        SkeletonReadResult r = SkeletonJson().readText(json.substr(0, n), atlas.get());
        // Data and error exclude each other: null data must come with a message, and a good result
        // must leave the message empty.
        EXPECT_EQ(!r.data, !r.error.empty());
    }
    for (size_t n = 0; n <= atlasText.size(); ++n) {
        std::string error;
        RefPtr<TextureAtlas> cut = TextureAtlas::parse(atlasText.substr(0, n), "", &error);
        // The same rule for the atlas. Its text is read line by line, so a cut at the end of a
        // line can still leave a valid, shorter atlas.
        EXPECT_EQ(!cut, !error.empty());
    }
}

}  // namespace
}  // namespace test_support

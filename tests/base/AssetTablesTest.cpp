/*
 * Checks the asset constants against the .def tables they belong to. Helper functions include each
 * table with a macro of their own and turn its rows into entries of a constant's name and paths.
 * The tests then compare chosen constants with literal paths, apply the naming rule and the
 * expected size to whole tables, and look for duplicates. Adding or removing an asset therefore
 * means changing the expected counts here too.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "base/FontsConst.h"
#include "base/PlistsConst.h"
#include "base/ShaderProgramName.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"

namespace {

// One table row: the constant's identifier as text and its paths, in the order the constant's
// array holds them.
struct Entry {
    std::string name;
    std::vector<std::string> paths;
};

// The macro leaves its path argument unused and reads the constant instead, so the tests see the
// value that game code gets. The macro is undefined afterwards so that the table can be included
// again with another meaning.
std::vector<Entry> textures() {
    return {
#define QV_TEXTURE(name, path) {#name, {TexturesConst::name}},
#include "base/assets/Textures.def"
#undef QV_TEXTURE
    };
}

std::vector<Entry> plists() {
    return {
#define QV_PLIST(name, plist, picture) {#name, {PlistsConst::name[0], PlistsConst::name[1]}},
#include "base/assets/Plists.def"
#undef QV_PLIST
    };
}

std::vector<Entry> sounds() {
    return {
#define QV_SOUND(name, path) {#name, {SoundsConst::name}},
#include "base/assets/Sounds.def"
#undef QV_SOUND
    };
}

// The order atlas, json, picture must match the extension list in the naming test, which compares
// them by position.
std::vector<Entry> spines() {
    return {
#define QV_SPINE(name, atlas, json, picture) \
    {#name, {SpinesConst::name[0], SpinesConst::name[1], SpinesConst::name[2]}},
#include "base/assets/Spines.def"
#undef QV_SPINE
    };
}

std::string lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Cuts at the last dot and keeps the directories: "spines/debuff/burn.json" becomes
// "spines/debuff/burn".
std::string stemOf(const std::string& path) { return path.substr(0, path.rfind('.')); }

}  // namespace

TEST(AssetTablesTest, KnownConstantsHaveTheirPaths) {
    struct Case {
        const char* actual;
        const char* expected;
    } cases[] = {
        {TexturesConst::CRITICAL_HIT, "images/game/effects/critical_hit.png"},
        {TexturesConst::BTN_FACEBOOK, "images/ui/home/setting/btn_facebook.jpg"},
        {TexturesConst::HEAD_ICON_01, "images/ui/icons/head/head_icon_01.png"},
        {TexturesConst::BATTLE_1, "images/game/scene/battle_1.jpg"},
        {TexturesConst::SCENE_THUMB_6, "images/ui/icons/scenes/scene_thumb_6.jpg"},
        {TexturesConst::ACCESSORY_RANK_SSS, "images/ui/research/accessory/accessory_rank_sss.png"},
        {TexturesConst::WEAPON_SKIN_1, "images/ui/icons/accessory/weapon_skin_1.png"},
        {TexturesConst::COVER_SKY, "images/ui/cover/cover_sky.jpg"},
        {PlistsConst::WALL_BEHIT[0], "plists/effect/walleffect/wall_behit.plist"},
        {PlistsConst::WALL_BEHIT[1], "plists/effect/walleffect/wall_behit.png"},
        {PlistsConst::P_RPG_FIRE[0], "plists/particle/monsters/rpg_trooper/p_rpg_fire.plist"},
        {PlistsConst::P_RPG_FIRE[1], "plists/particle/monsters/rpg_trooper/p_rpg_fire.png"},
        {PlistsConst::LIQUIDNITROGEN_TRACK[0], "plists/particle/liquidnitrogen_track.plist"},
        {SoundsConst::DOG_8, "sounds/zombie/dog_8.mp3"},
        {SoundsConst::BGM_NORMAL, "sounds/bgm_normal.mp3"},
        {SoundsConst::SWITCH_SCENE, "sounds/ui/switch_scene.mp3"},
        {SoundsConst::LASER_SKILL_SHOOTING, "sounds/skill/laser_skill_shooting.mp3"},
        {SpinesConst::POLICE[0], "spines/monsters/police/police.atlas"},
        {SpinesConst::POLICE[1], "spines/monsters/police/police.json"},
        {SpinesConst::POLICE[2], "spines/monsters/police/police.png"},
        {SpinesConst::RANSHAODAN[1], "spines/skills/napalm/ranshaodan.json"},
        {SpinesConst::DAODANYU[1], "spines/skills/explode/daodanyu.json"},
        {SpinesConst::RPG_BULLET[1], "spines/monsters/rpg_trooper/rpg_bullet.json"},
        {SpinesConst::UI_COVER[0], "spines/ui/ui_cover.atlas"},
        {SpinesConst::DIANTA_ATTACK[1], "spines/weapon/tower/dianta_attack.json"},
        {SpinesConst::BURN[1], "spines/debuff/burn.json"},
        {FontsConst::AGENCYB, "font/AGENCYB.TTF"},
        {FontsConst::GOLDEN_TITLE, "font/GOLDEN_TITLE.fnt"},
        {ShaderProgramName::GrayEffect_noMVP, "GrayEffect_noMVP"},
        {ShaderProgramName::Default, "Default"},
    };
    // Compares the characters; EXPECT_EQ on two const char* would compare addresses.
    for (const Case& c : cases) EXPECT_STREQ(c.actual, c.expected);
}

// Every file name is the constant's name in lower case; the sizes of the tables are fixed.
TEST(AssetTablesTest, PathsFollowTheNamingRule) {
    struct Table {
        const char* kind;
        std::vector<Entry> entries;
        size_t size;
        const char* prefix;
        std::vector<std::string> extensions;  // one per path of an entry; "*" for png or jpg
    } tables[] = {
        {"texture", textures(), 764, "images/", {"*"}},
        {"plist", plists(), 20, "plists/", {".plist", ".png"}},
        {"sound", sounds(), 80, "sounds/", {".mp3"}},
        {"skeleton", spines(), 86, "spines/", {".atlas", ".json", ".png"}},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.kind);
        EXPECT_EQ(table.entries.size(), table.size);
        std::set<std::string> seen;
        for (const Entry& e : table.entries) {
            // Must stop the test on a mismatch, because the loop below indexes the extensions by
            // path position.
            ASSERT_EQ(e.paths.size(), table.extensions.size()) << e.name;
            for (size_t i = 0; i < e.paths.size(); ++i) {
                const std::string& path = e.paths[i];
                // A search from the end that starts at position 0 can match only there, so this is
                // a starts-with test.
                EXPECT_EQ(path.rfind(table.prefix, 0), 0u) << path;
                // For example, CRITICAL_HIT must end in a file whose stem is critical_hit.
                EXPECT_EQ(stemOf(fileName(path)), lower(e.name)) << path;
                // All files of one entry share directory and stem: the json and png of POLICE lie
                // beside police.atlas and differ from it in the extension alone.
                EXPECT_EQ(stemOf(path), stemOf(e.paths[0])) << path;
                std::string ext = path.substr(path.rfind('.'));
                if (table.extensions[i] == "*") {
                    EXPECT_TRUE(ext == ".png" || ext == ".jpg") << path;
                } else {
                    EXPECT_EQ(ext, table.extensions[i]) << path;
                }
                // insert reports false for a path already in the set. The set is new for each
                // table, so repeats are looked for within one kind of asset.
                EXPECT_TRUE(seen.insert(path).second) << "twice: " << path;
            }
        }
    }
    size_t jpeg = 0;
    // ends_with gives a bool that adds 0 or 1. With 764 textures, 56 jpg files leave 708 png
    // files.
    for (const Entry& e : textures()) jpeg += e.paths[0].ends_with(".jpg");
    EXPECT_EQ(jpeg, 56u);
}

TEST(AssetTablesTest, SoundConstantsAreDistinctObjects) {
    // The set holds pointers, so two constants sharing one address would count once and bring the
    // size below 80.
    std::set<const char*> addresses;
#define QV_SOUND(name, path) addresses.insert(SoundsConst::name);
#include "base/assets/Sounds.def"
#undef QV_SOUND
    EXPECT_EQ(addresses.size(), 80u);
}

TEST(AssetTablesTest, ShaderProgramsReadFifteenFiles) {
    std::set<std::string> files;
    size_t programs = 0;
// Each row adds to the program count, but a file name is stored only if it is not empty, and a
// file shared by several programs is stored once. That is how 13 programs with two file slots
// each, 26 in all, come down to 15 files.
#define QV_SHADER_PROGRAM(name, vertexFile, fragmentFile) \
    ++programs;                                           \
    EXPECT_STREQ(ShaderProgramName::name, #name);         \
    if (*vertexFile) files.insert(vertexFile);            \
    if (*fragmentFile) files.insert(fragmentFile);
#include "base/assets/ShaderPrograms.def"
#undef QV_SHADER_PROGRAM
    EXPECT_EQ(programs, 13u);
    EXPECT_EQ(files.size(), 15u);
}

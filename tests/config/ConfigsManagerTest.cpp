// The registry: registration, the document format, routing of members to tables, dump and the cache.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "config/ConfigTables.h"
#include "config/ConfigsManager.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tests/support/Fixtures.h"

namespace {

using engine::JsonNode;

// Drives the shared ConfigsManager with text documents, merges, dumps and its cache file, and
// reads the results back through the typed tables. The store and its tables live for the whole
// process, so the fixture registers the tables and empties them around each test. Most tests load
// a small known state, apply one change and then compare ids in row order. Saving, and loading
// without an argument, use the paths fixed by the first init, so the cache tests share one file
// and overwrite or remove it themselves.
std::string readFixture(const std::string& name) { return test_support::fixtureText("config/" + name); }

class ConfigsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = ConfigsManager::getInstance();
        store->init();
        clearAll();
    }
    void TearDown() override { clearAll(); }

    // Initialising a table from an empty array drops its rows but leaves it registered. The loop
    // sees only registered tables, so SetUp calls this after init.
    void clearAll() {
        for (const auto& [name, table] : store->getTables()) table->init(JsonNode::array());
    }

    ConfigsManager* store = nullptr;
};

// Keeps row order instead of sorting, so a comparison with its result checks the order of the rows
// as well as the ids.
std::vector<int> weaponIds() {
    std::vector<int> ids;
    for (const WeaponConfigItem* row : WeaponConfig::getConfig()->rows) ids.push_back(row->getConfigId());
    return ids;
}

}  // namespace

TEST_F(ConfigsManagerTest, InitRegistersEveryTableOnceUnderItsName) {
    // SetUp has already called init, so this second call shows that a repeat adds no table and
    // replaces none.
    store->init();
    const auto& tables = store->getTables();
    EXPECT_EQ(tables.size(), 75u);
    EXPECT_EQ(store->getTable("weapon"), WeaponConfig::getConfig());
    EXPECT_EQ(store->getTable("t_event_weekly_mission"), TEventWeeklyMissionConfig::getConfig());
    // Names are matched with their case, and an unknown name gives null.
    EXPECT_EQ(store->getTable("Weapon"), nullptr);
    EXPECT_EQ(tables.begin()->first, "accessory");
    EXPECT_EQ(tables.rbegin()->first, "zombie_model");
    // The first init of the process fixed the paths in the test's temporary writable directory.
    EXPECT_EQ(store->getSavePath(), engine::FileUtils::getInstance().getWritablePath() + "config_local");
    EXPECT_EQ(store->getTmpPath(), engine::FileUtils::getInstance().getWritablePath() + "config_local_tmp");
}

TEST_F(ConfigsManagerTest, ADocumentChangesOnlyTheTablesItNames) {
    store->load(R"({"skin":[{"print":1}],"weapon":[{"weapon_id":5}]})");
    // The weapon rows are replaced, not merged, so id 5 is gone. "weapons" matches no table and is
    // ignored, and the skin row of the first load stays because this document doesn't name it.
    store->load(R"({"weapon":[{"weapon_id":1100},{"weapon_id":1200}], "weapons":[{"weapon_id":7}]})");
    EXPECT_EQ(weaponIds(), (std::vector<int>{1100, 1200}));
    EXPECT_EQ(SkinConfig::getConfig()->rows.size(), 1u);

    // When a member occurs twice the later one wins: the result is the rows 2 and 3, not 1, 2 and
    // 3.
    store->load(R"({"skin":[{"print":1}],"skin":[{"print":2},{"print":3}]})");
    ASSERT_EQ(SkinConfig::getConfig()->rows.size(), 2u);
    EXPECT_EQ(SkinConfig::getConfig()->rows[0]->getConfigId(), 2);

    // An object works in place of an array: its member values become the rows in order, and the
    // names "a" and "b" have no effect on the ids.
    store->load(R"({"weapon":{"a":{"weapon_id":3},"b":{"weapon_id":4}}})");
    EXPECT_EQ(weaponIds(), (std::vector<int>{3, 4}));

    // A plain load keeps a row whose validate is 0; the same mark removes a row when it comes
    // through update.
    store->load(R"({"weapon":[{"weapon_id":8,"validate":0}]})");
    EXPECT_EQ(weaponIds(), (std::vector<int>{8}));
}

TEST_F(ConfigsManagerTest, AScalarMemberEmptiesItsTable) {
    for (const char* value : {"5", "\"x\"", "true", "null"}) {
        SCOPED_TRACE(value);
        // Reloaded on each pass so that every scalar meets a filled table; otherwise the later
        // values would only find it already empty.
        store->load(R"({"weapon":[{"weapon_id":1}]})");
        store->load((std::string(R"({"weapon":)") + value + "}").c_str());
        EXPECT_TRUE(WeaponConfig::getConfig()->rows.empty());
    }
}

TEST_F(ConfigsManagerTest, TextThatIsNoObjectDocumentChangesNothing) {
    store->load(R"({"weapon":[{"weapon_id":1}]})");
    // Several of these hold weapon rows that would show up as id 2 or as an empty table if rows
    // were applied before the text had been accepted as one complete object.
    for (const char* text : {R"([{"weapon":[]}])", "17", R"({"weapon":[{"weapon_id":2}]} trailing)",
                             R"({"weapon":[{"weapon_id":2})", "", "\"weapon\""}) {
        SCOPED_TRACE(text);
        store->load(text);
        EXPECT_EQ(weaponIds(), (std::vector<int>{1}));
        EXPECT_EQ(store->getVersion(), 0);
    }
    // A null pointer counts as no document and is not read.
    store->load(nullptr);
    EXPECT_EQ(weaponIds(), (std::vector<int>{1}));
}

TEST_F(ConfigsManagerTest, LanguageDocumentsReplaceOnlyTheTextTables) {
    // The text tables are filled first, so the data document that follows must leave them alone;
    // the French document then checks the opposite direction.
    store->loadDocument(readFixture("lang_en.json"));
    store->loadDocument(readFixture("data_small.json"));
    EXPECT_EQ(weaponIds(), (std::vector<int>{1100, 1200}));
    EXPECT_EQ(SkinConfig::getConfig()->rows.size(), 2u);
    EXPECT_EQ(TWeaponConfig::getConfig()->getItemByConfigId(11)->getName(), "Cannon");
    EXPECT_EQ(TSkinConfig::getConfig()->rows.size(), 1u);

    EXPECT_TRUE(store->loadDocument(readFixture("lang_fr.json")));
    EXPECT_EQ(TWeaponConfig::getConfig()->getItemByConfigId(11)->getName(), "Canon");
    EXPECT_EQ(TSkinConfig::getConfig()->getItemByConfigId(4001)->getText(), "Desert");
    EXPECT_EQ(weaponIds(), (std::vector<int>{1100, 1200}));
    // 1.25 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(ZombieConfig::getConfig()->rows[0]->getBodyRate(), 1.25f);
}

TEST_F(ConfigsManagerTest, ADocumentWithinTheSizeLimitLoadsHoweverManyValuesItHolds) {
    // Over four million values (the JSON reader's own default bound) in about 8 MB.
    std::string text = R"({"weapon":[{"weapon_id":7}],"padding":[0)";
    // The padding takes two bytes a value, about 8.4 million in all, so reserving 9 MiB avoids
    // repeated reallocation in the loop.
    text.reserve(9u << 20);
    for (int i = 0; i < 4200000; ++i) text += ",0";
    text += "]}";
    // Must hold first: only then would a failed load point to the number of values and not to the
    // size of the text.
    ASSERT_LT(text.size(), ConfigsManager::MAX_DOCUMENT_BYTES);
    EXPECT_TRUE(store->loadDocument(text));
    EXPECT_EQ(weaponIds(), (std::vector<int>{7}));
}

TEST_F(ConfigsManagerTest, UpdateMergesTheNamedTables) {
    store->load(R"({"weapon":[{"weapon_id":1},{"weapon_id":2}],"skin":[{"print":1}]})");
    // Each row shows one merge rule: id 1 is marked with validate 0 and removed, id 3 is new and
    // appended, and id 2 isn't mentioned and stays, giving 2, 3. "nope" has no table and is
    // skipped.
    const auto root = engine::parseJson(R"({"weapon":[{"weapon_id":1,"validate":0},{"weapon_id":3}],"nope":[]})");
    ASSERT_TRUE(root.ok);
    store->update(root.root);
    EXPECT_EQ(weaponIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(SkinConfig::getConfig()->rows.size(), 1u);
}

// Every table, two rows each: document -> tables -> dump -> tables -> dump gives the same text.
TEST_F(ConfigsManagerTest, EveryTableRoundTripsThroughDump) {
    // Every registered name gets an empty array first, and the macro then sets the rows. A table
    // missing from the macro list would therefore still take part, without rows.
    JsonNode document = JsonNode::object();
    // Counts on across all tables, so each cell differs and a swapped column or table is noticed.
    // The first cell gets 2: "2|1" as text, 2.5 as float or 2 as integer.
    int value = 1;
    for (const auto& [name, table] : store->getTables()) {
        (void)table;
        document.add(name, JsonNode::array());
    }
// A macro because the columns and the table name are static members of each table type, which a
// loop over the registry can't reach.
#define QV_FILL_TABLE(Table)                                                                                       \
    {                                                                                                              \
        JsonNode rows = JsonNode::array();                                                                         \
        for (int r = 0; r < 2; ++r) {                                                                              \
            JsonNode row = JsonNode::object();                                                                     \
            for (const ConfigColumn& c : Table::Item::COLUMNS) {                                                   \
                ++value;                                                                                           \
                row.add(c.key, c.type == ConfigFieldType::Text    ? JsonNode::string(std::to_string(value) + "|1") \
                               : c.type == ConfigFieldType::Float ? JsonNode::number(value + 0.5)                  \
                                                                  : JsonNode::integer(value));                     \
            }                                                                                                      \
            rows.append(row);                                                                                      \
        }                                                                                                          \
        document.set(Table::TABLE_NAME, rows);                                                                     \
    }
    QV_CONFIG_TABLES(QV_FILL_TABLE)
#undef QV_FILL_TABLE
    const std::string source = engine::writeJson(document);
    ASSERT_TRUE(store->loadDocument(source));

    JsonNode first;
    store->dump(first);
    // The 75 tables and the version, which the dump puts first although the source document has
    // none; the loop below starts at 1 to pass over it.
    ASSERT_EQ(first.size(), 76u);
    EXPECT_EQ(first.nameAt(0), "version");
    EXPECT_EQ(first.at(0), JsonNode::integer(0));
    for (std::size_t i = 1; i < first.size(); ++i) {
        SCOPED_TRACE(first.nameAt(i));
        EXPECT_EQ(first.at(i), *document.find(first.nameAt(i)));
    }
    const std::string dumped = engine::writeJson(first);
    // Emptied first, so the second dump can hold only what the dumped text brought back.
    clearAll();
    ASSERT_TRUE(store->loadDocument(dumped));
    JsonNode second;
    store->dump(second);
    // Compares whole texts, so member order and number format must match too, while the loop above
    // looks members up by name.
    EXPECT_EQ(engine::writeJson(second), dumped);
}

TEST_F(ConfigsManagerTest, TheCacheFileKeepsTheWholeStore) {
    store->load(R"({"weapon":[{"weapon_id":11}],"t_text":[{"id":1000,"text":"Start"}]})");
    ASSERT_TRUE(store->save());
    const auto file = engine::FileSystem::current().readAll(store->getSavePath(), 1u << 20);
    ASSERT_TRUE(file.has_value());
    ASSERT_GT(file->size(), 5u);
    // The prefix is a little-endian length, put together byte by byte so the host's byte order
    // doesn't matter. The casts to unsigned char stop bytes above 0x7f from being sign-extended
    // into the higher ones.
    const std::uint32_t declared =
        static_cast<unsigned char>((*file)[0]) | static_cast<unsigned char>((*file)[1]) << 8 |
        static_cast<unsigned char>((*file)[2]) << 16 | static_cast<unsigned char>((*file)[3]) << 24;
    // The length covers everything after the four prefix bytes, the closing zero included: a text
    // of 100 bytes makes a file of 105 that declares 101.
    EXPECT_EQ(declared, file->size() - 4);
    EXPECT_EQ(file->back(), '\0');

    clearAll();
    ASSERT_TRUE(store->load());
    EXPECT_EQ(weaponIds(), (std::vector<int>{11}));
    EXPECT_EQ(TTextConfig::getConfig()->getItemByConfigId(1000)->getText(), "Start");
}

TEST_F(ConfigsManagerTest, AFailedCacheWriteKeepsTheLastCacheAndLeavesNoTemporaryFile) {
    store->load(R"({"weapon":[{"weapon_id":11}]})");
    ASSERT_TRUE(store->save());
    const auto saved = engine::FileSystem::current().readAll(store->getSavePath(), 1u << 20);
    // Memory now differs from the file, so a save that got through in part would change the bytes
    // compared below.
    store->load(R"({"weapon":[{"weapon_id":12}]})");
    for (engine::FileOp op : {engine::FileOp::Write, engine::FileOp::Sync, engine::FileOp::Close}) {
        SCOPED_TRACE(engine::fileOpName(op));
        engine::FaultInjectingFileSystem faults;
        faults.failOn(op, 1, ENOSPC);
        {
            // The failing layer is active only inside this block; the checks after it read through
            // the normal one.
            engine::ScopedFileSystem use(faults);
            EXPECT_FALSE(store->save());
        }
        EXPECT_EQ(engine::FileSystem::current().readAll(store->getSavePath(), 1u << 20), saved);
        EXPECT_FALSE(engine::FileSystem::current().isFile(store->getTmpPath()));
    }
}

TEST_F(ConfigsManagerTest, ADamagedOrMissingCacheChangesNothing) {
    store->load(R"({"weapon":[{"weapon_id":11}]})");
    // The sizes are passed explicitly because the bytes contain zeros, at which a string built
    // from the pointer alone would end. In the second case the prefix declares 255 bytes but two
    // follow.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"too short", std::string("\x05\x00", 2)},
        {"declares more than it holds", std::string("\xff\x00\x00\x00{}", 6)},
        {"not a document", std::string("\x04\x00\x00\x00{\"w", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the cache path, so the load below meets exactly these bytes.
        ASSERT_TRUE(engine::FileUtils::getInstance().writeFile(store->getSavePath(), c.bytes).ok());
        EXPECT_FALSE(store->load());
        EXPECT_EQ(weaponIds(), (std::vector<int>{11}));
    }
    // Both files go, so the load has neither a cache nor a leftover temporary copy to read.
    engine::FileUtils::getInstance().removeFile(store->getSavePath());
    engine::FileUtils::getInstance().removeFile(store->getTmpPath());
    EXPECT_FALSE(store->load());
    EXPECT_EQ(weaponIds(), (std::vector<int>{11}));
}

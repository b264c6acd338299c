// The save file: its text, its check, and which file a start-up load takes.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/util/md5.h"
#include "document/AccountSaver.h"
#include "document/GameDocument.h"
#include "document/GameSecurity.h"
#include "document/MaterialSaver.h"
#include "document/PlayerSaver.h"
#include "document/WeaponSaver.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

using test_support::exists;
using test_support::readRaw;
using test_support::writeRaw;

// A fixed id of the usual 36 characters. Documents made in the fixture's tests take it as their
// anonymous id, so the text of a new document is the same on each run and can be compared byte for
// byte with a stored one.
const char* const kUuid = "00000000-0000-4000-8000-000000000000";

// QV_FIXTURES_DIR comes from the build. The text has to arrive byte for byte, because the check
// covers the exact characters and one added newline is enough for loadData to refuse it.
std::string fixture(const std::string& name) { return readRaw(std::string(QV_FIXTURES_DIR) + "/document/" + name); }

// A document text around the given "data" text, with a correct check.
std::string docText(const std::string& data) {
    // The data text goes in verbatim and the check is computed over those same characters, so a
    // caller can pass an unusual spelling of the JSON, such as escapes, and still get a matching
    // check. The result ends in 32 hex digits, a quote and a brace; tests that edit the check by
    // position count on that.
    return R"({"data":)" + data + R"(,"check":")" + GameDocument::getCheckCode(data) + R"("})";
}

// coinsData(40) gives {"material":{"items":{"101":40}}}; the three closing braces end the items,
// the material object and the data object.
std::string coinsData(int coins) { return R"({"material":{"items":{"101":)" + std::to_string(coins) + "}}}"; }

// The cast relies on getSaver giving a MaterialSaver for that name. Material 101 serves as a
// marker: each competing text carries a different count, so the number read here tells which text
// was loaded.
int coinsOf(GameDocument& doc) {
    return static_cast<MaterialSaver*>(doc.getSaver(MaterialSaver::NAME))->getMaterialCount(101);
}

class DocumentFiles : public ::testing::Test {
protected:
    // The id source has to be registered before a load, since a new document asks for its id while
    // it is being made. The shared document is then initialised again, because an earlier test may
    // have left it loaded.
    void SetUp() override {
        DocumentServices::setUUIDSource([] { return std::string(kUuid); });
        doc().init();
    }
    // The id source and the mask belong to the whole process. gtest runs this even when a test
    // body stops at a failed ASSERT, so later tests don't inherit the fixed id or a nonzero mask.
    void TearDown() override {
        DocumentServices::setUUIDSource(nullptr);
        G_XorKey = 0;
    }
    // One instance is shared by the fixture's tests, unlike the local GameDocument objects of the
    // DocumentText tests, so its state has to be reset between uses.
    static GameDocument& doc() { return *GameDocument::getInstance(); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the directory
    // exists for the whole test.
    test_support::ScratchDir dir;
};

TEST(DocumentText, CheckIsTheDigestOfTheDataTextAndTheSalt) {
    // The order matters: data text first, salt after it, with nothing between them.
    EXPECT_EQ(GameDocument::getCheckCode("{}"), md5(std::string("{}") + GameDocument::DEFAULT_CHECK_SALT));
    const std::string salt = GameDocument::getCheckSalt();
    ASSERT_EQ(salt.size(), 10u);
    for (char c : salt) EXPECT_TRUE(c >= 'a' && c <= 'z');
}

TEST(DocumentText, DocumentsNeverLoadedWriteNothing) {
    GameDocument opponent;
    // loadData fills the savers but does not mark the document as loaded. Reading another player's
    // document this way must not make it writable, so getData gives an empty text and save
    // refuses, while the parsed values can still be read.
    ASSERT_TRUE(opponent.loadData(fixture("full_document.json")));
    EXPECT_FALSE(opponent.isLoaded());
    EXPECT_EQ(opponent.getData(), "");
    EXPECT_FALSE(opponent.save());
    EXPECT_EQ(static_cast<PlayerSaver*>(opponent.getSaver(PlayerSaver::NAME))->getHonorLevel(), 9);
    EXPECT_EQ(opponent.getSaver("unknown"), nullptr);
}

TEST(DocumentText, LoadDataAcceptsOnlyTheExactCompactForm) {
    const std::string good = fixture("full_document.json");
    std::string upper = good;
    // The check is the last member, hence the search from the end. The 9 skips the characters of
    // "check":" and lands on the first of the 32 hex digits.
    const size_t at = upper.rfind(R"("check":")") + 9;
    for (size_t i = at; i < at + 32; ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
    std::string stale = good;
    // Both texts are 9 characters long, so only the value changes and the old check no longer
    // matches it.
    stale.replace(stale.find(R"("cup":412)"), 9, R"("cup":999)");
    std::string pretty = good;
    // The space goes in front of the "check" name, outside the data text. The digest would still
    // match, so a refusal here can only come from the form of the text.
    pretty.insert(pretty.find(R"("check")"), " ");

    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    // The order of the rows matters, because the escaped text is picked out again by its index 11
    // after the loop. A new row belongs at the end, or that index has to move with it.
    const Case cases[] = {
        {"as written", good, true},
        {"check not recomputed after an edit", stale, false},
        {"check in upper case", upper, false},
        {"trailing newline", good + "\n", false},
        {"leading space", " " + good, false},
        {"space between tokens", pretty, false},
        {"array root", "[" + good + "]", false},
        {"empty text", "", false},
        {"cut short", good.substr(0, good.size() - 1), false},
        {"check missing", R"({"data":{}})", false},
        {"data not an object: the check covers the empty text",
         R"({"data":5,"check":")" + GameDocument::getCheckCode("") + R"("})", true},
        {"escapes as another writer left them", docText(R"({"account":{"anonymous_name":"\u0041b\/c"}})"), true},
    };
    for (const Case& c : cases) {
        // Each row gets its own document, so a text accepted earlier cannot influence the next
        // result.
        GameDocument doc;
        EXPECT_EQ(doc.loadData(c.text), c.accepted) << c.what;
    }

    GameDocument escaped;
    ASSERT_TRUE(escaped.loadData(cases[11].text));
    EXPECT_EQ(static_cast<AccountSaver*>(escaped.getSaver(AccountSaver::NAME))->getAnonymousName(), "Ab/c");
}

TEST(DocumentText, ARejectedTextChangesNothing) {
    GameDocument doc;
    ASSERT_TRUE(doc.loadData(docText(coinsData(40))));
    // The check for 90 coins is correct and only the newline is wrong. The count must stay at 40,
    // so the whole text has to be judged before any saver is touched.
    EXPECT_FALSE(doc.loadData(docText(coinsData(90)) + "\n"));
    EXPECT_EQ(coinsOf(doc), 40);
}

TEST(DocumentText, AnAcceptedTextParsesIntoTheSaversAndKeepsThoseItDoesNotName) {
    GameDocument doc;
    ASSERT_TRUE(doc.loadData(fixture("full_document.json")));
    auto* player = static_cast<PlayerSaver*>(doc.getSaver(PlayerSaver::NAME));
    // This text names only the material saver, so the player saver has nothing to read from it.
    ASSERT_TRUE(doc.loadData(docText(coinsData(7))));
    // A saver the new text does not name keeps its values, in the same object.
    EXPECT_EQ(doc.getSaver(PlayerSaver::NAME), player);
    EXPECT_EQ(player->getHonorLevel(), 9);
    EXPECT_EQ(coinsOf(doc), 7);
}

TEST_F(DocumentFiles, EmptyDocumentWritesAnEmptyDataObject) {
    writeRaw(dir / "doc", docText("{}"));
    // A document that names no savers stays that way: loading it does not add the default savers,
    // so the data object is written back empty.
    ASSERT_TRUE(doc().load());
    EXPECT_EQ(doc().getLoadSource(), GameDocument::Source::Document);
    EXPECT_EQ(doc().getData(),
              R"({"data":{},"check":")" + md5(std::string("{}") + GameDocument::getCheckSalt()) + R"("})");
}

TEST_F(DocumentFiles, NewDocumentHoldsTheStartingGoods) {
    ASSERT_TRUE(doc().load());
    EXPECT_EQ(doc().getLoadSource(), GameDocument::Source::New);
    EXPECT_TRUE(doc().isLoaded());
    // The bytes can be compared only because SetUp fixed the anonymous id, the one part of a new
    // document that would differ on each run.
    EXPECT_EQ(doc().getData(), fixture("new_document.json"));
    EXPECT_FALSE(exists(dir / "doc")) << "a new document is not written until something changes";
}

TEST_F(DocumentFiles, NewDocumentsGetAFreshAnonymousId) {
    // Without a registered source the document makes its own ids.
    DocumentServices::setUUIDSource(nullptr);
    ASSERT_TRUE(doc().load());
    // The id is copied into a string, so the later comparison does not depend on a saver that
    // loadNewDoc may have replaced.
    const std::string first = static_cast<AccountSaver*>(doc().getSaver(AccountSaver::NAME))->getAnonymousId();
    doc().loadNewDoc();
    const std::string second = static_cast<AccountSaver*>(doc().getSaver(AccountSaver::NAME))->getAnonymousId();
    // 32 hex digits and 4 hyphens make 36 characters.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_NE(first, second);
}

TEST_F(DocumentFiles, TheRegisteredUuidSourceIsAskedFirstAndAnEmptyAnswerFallsBack) {
    ASSERT_TRUE(doc().load());
    EXPECT_EQ(static_cast<AccountSaver*>(doc().getSaver(AccountSaver::NAME))->getAnonymousId(), kUuid);
    // The source is still registered and gets asked, but its empty answer counts as none, so the
    // built-in generator supplies the 36 characters.
    DocumentServices::setUUIDSource([] { return std::string(); });
    doc().loadNewDoc();
    EXPECT_EQ(static_cast<AccountSaver*>(doc().getSaver(AccountSaver::NAME))->getAnonymousId().size(), 36u)
        << "a document never gets an empty anonymous id";
}

TEST_F(DocumentFiles, SaveLoadSaveIsByteIdenticalUnderAnyMask) {
    const std::string full = fixture("full_document.json");
    for (int key : {0, 917364528}) {
        // The key is set before the load, so that the values are stored and read back under the
        // same key. A zero key and a nonzero one must give the same text, which means no masked
        // value may reach the file.
        G_XorKey = key;
        writeRaw(dir / "doc", full);
        ASSERT_TRUE(doc().load());
        ASSERT_EQ(doc().getLoadSource(), GameDocument::Source::Document) << key;
        EXPECT_EQ(doc().getData(), full) << key;
        // The fixture already has weapon 11, so createItem returns the stored one, at level 23,
        // and not a new one at level 0.
        auto* weapon = static_cast<WeaponSaver*>(doc().getSaver(WeaponSaver::NAME))->createItem(11);
        EXPECT_EQ(weapon->getLevel(), 23);
        // Changing the level and putting it back sends the value through the setter under the
        // current key. The save must then reproduce the fixture exactly.
        weapon->setLevel(5);
        EXPECT_EQ(weapon->getLevel(), 5);
        weapon->setLevel(23);
        ASSERT_TRUE(doc().save());
        EXPECT_EQ(readRaw(dir / "doc"), full) << key;
    }
}

TEST_F(DocumentFiles, UnknownMembersAreDroppedAtTheNextSave) {
    writeRaw(dir / "doc", docText(R"({"future_saver":{"x":1},"material":{"items":{"101":9}}})"));
    ASSERT_TRUE(doc().load());
    ASSERT_EQ(doc().getLoadSource(), GameDocument::Source::Document);
    ASSERT_TRUE(doc().save());
    // The unknown member is gone, and the four counters that the text lacked are written with
    // their default of 0.
    EXPECT_EQ(readRaw(dir / "doc"),
              docText(R"({"material":{"items":{"101":9},"coin_use":0,"coin_get":0,"crystal_use":0,"crystal_get":0}})"));
}

TEST_F(DocumentFiles, TextsThatAreNotValidUtf8StillSaveLoadably) {
    ASSERT_TRUE(doc().load());
    auto* account = static_cast<AccountSaver*>(doc().getSaver(AccountSaver::NAME));
    // Four kinds of bad input: 0xff occurs nowhere in UTF-8, 0xc3 lacks its second byte because a
    // parenthesis follows, ed a0 80 encodes a surrogate, and 0x01 is a control character that JSON
    // requires to be escaped.
    account->setAnonymousName(std::string("Bad\xff\xc3(name\xed\xa0\x80") + '\x01');
    // The first two bytes of a three-byte sequence, cut off by the end of the text.
    account->setFacebookName("\xe2\x82");
    ASSERT_TRUE(doc().save());
    ASSERT_TRUE(doc().load());
    // The check is computed over what was written and verified again on reading. Had the bad bytes
    // gone out in a form the parser refuses, the source would not be Document.
    EXPECT_EQ(doc().getLoadSource(), GameDocument::Source::Document);
    const std::string name = static_cast<AccountSaver*>(doc().getSaver(AccountSaver::NAME))->getAnonymousName();
    // Only the readable parts are pinned; what stands in for the bad bytes is left open.
    EXPECT_EQ(name.substr(0, 3), "Bad");
    EXPECT_NE(name.find("(name"), std::string::npos);
}

// Which file a start-up load takes, for each state of "doc", "doc.tmp" and "doc.bak".
TEST_F(DocumentFiles, StartUpLoadTakesTheFirstGoodFile) {
    constexpr size_t kLimit = GameDocument::MAX_TEXT_BYTES;
    // A good document padded to an exact size with a member that no saver reads.
    auto sized = [](size_t total, int coins) {
        const std::string head = R"({"material":{"items":{"101":)" + std::to_string(coins) + R"(}},"pad":")";
        // The check has 32 digits whatever the data is, so the length with an empty pad is
        // constant and each x adds exactly one byte. total must be at least this length, since the
        // subtraction is unsigned.
        const size_t fixed = docText(head + R"("})").size();
        return docText(head + std::string(total - fixed, 'x') + R"("})");
    };
    const std::string good = docText(coinsData(777));
    std::string stale = good;
    // The check still belongs to 777, so 778 has the right form but the wrong digest.
    stale.replace(stale.find("777"), 3, "778");
    std::string upper = good;
    // The last 34 characters are the 32 hex digits, the quote and the brace.
    for (size_t i = upper.size() - 34; i < upper.size() - 2; ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
    const std::string tmp = docText(coinsData(555));
    const std::string bak = docText(coinsData(333));
    // Stands for a file that is not written at all, as opposed to one with bad contents. It has to
    // equal the default of Row::bak.
    const std::string missing = "<missing>";
    using Source = GameDocument::Source;

    struct Row {
        const char* what;
        std::string doc;
        std::string tmp;
        Source source;
        int coins;
        std::string bak = "<missing>";
    };
    // The order of preference is doc, doc.tmp, doc.bak, then a new document with its 500 coins.
    // The size limit is inclusive: at exactly 32 MiB the doc is taken, and one byte more sends the
    // load on to doc.tmp. Files after the first good one have no effect on the result.
    const Row rows[] = {
        {"good doc", good, missing, Source::Document, 777},
        {"good doc wins over tmp", good, tmp, Source::Document, 777},
        {"stale check", stale, tmp, Source::Temporary, 555},
        {"upper-case hex", upper, tmp, Source::Temporary, 555},
        {"trailing newline", good + "\n", missing, Source::New, 500},
        {"pretty-printed", "{\n  \"data\": " + coinsData(777) + "\n}", tmp, Source::Temporary, 555},
        {"exactly 32 MiB", sized(kLimit, 777), tmp, Source::Document, 777},
        {"one byte more", sized(kLimit + 1, 777), tmp, Source::Temporary, 555},
        {"not an object", "[1,2]", missing, Source::New, 500},
        {"missing doc", missing, tmp, Source::Temporary, 555},
        {"missing both", missing, missing, Source::New, 500},
        {"missing doc, bad tmp", missing, tmp.substr(0, 20), Source::New, 500},
        {"trailing newline, good backup", good + "\n", missing, Source::Backup, 333, bak},
        {"good tmp wins over the backup", stale, tmp, Source::Temporary, 555, bak},
        {"bad doc, bad tmp, good backup", stale, tmp.substr(0, 20), Source::Backup, 333, bak},
        {"bad backup too", stale, missing, Source::New, 500, bak.substr(0, 30)},
    };
    for (const Row& row : rows) {
        // A directory of its own for each row, so that a doc.bad left by one row is not found by
        // the next.
        test_support::ScratchDir scratch;
        doc().init();
        if (row.doc != missing) writeRaw(scratch / "doc", row.doc);
        if (row.tmp != missing) writeRaw(scratch / "doc.tmp", row.tmp);
        if (row.bak != missing) writeRaw(scratch / "doc.bak", row.bak);
        ASSERT_TRUE(doc().load()) << row.what;
        EXPECT_EQ(doc().getLoadSource(), row.source) << row.what;
        EXPECT_EQ(coinsOf(doc()), row.coins) << row.what;
        // The player is told of lost progress once; a first start without any file loses nothing.
        using Notice = GameDocument::Notice;
        std::vector<Notice> told;
        if (row.source == Source::Temporary) told = {Notice::LoadedTemporary};
        if (row.source == Source::Backup) told = {Notice::LoadedBackup};
        // A bad doc.tmp alone is enough for this notice: the row with 20 characters of tmp and no
        // doc expects it, while the row without files expects none.
        if (row.source == Source::New && (row.doc != missing || row.tmp != missing || row.bak != missing))
            told = {Notice::NewAfterDamage};
        EXPECT_EQ(doc().takeNotices(), told) << row.what;
        // Taking the notices empties the list, so a second call has nothing left to tell.
        EXPECT_TRUE(doc().takeNotices().empty()) << row.what;
        // A doc that exists but was not used is set aside with its bytes unchanged. When doc is
        // missing there is nothing to set aside, even if doc.tmp was taken or refused.
        const bool rejected = row.doc != missing && row.source != Source::Document;
        EXPECT_EQ(exists(scratch / "doc.bad"), rejected) << row.what;
        if (rejected) {
            // The comparison sits inside EXPECT_TRUE so that a mismatch does not print both texts,
            // one of which is over 32 MiB.
            EXPECT_TRUE(readRaw(scratch / "doc.bad") == row.doc) << row.what;
        }
    }
}

TEST_F(DocumentFiles, SavingAndLoadingWorkUnderARelativeWritableDirectory) {
    // The working directory belongs to the process, so it is remembered here and put back at the
    // end.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // The second path goes through a folder that was never created, so it works only if the path
    // is normalised; it comes down to reldoc2/.
    for (const char* relative : {"reldoc", "./nested/../reldoc2/"}) {
        SCOPED_TRACE(relative);
        engine::FileUtils::getInstance().setWritablePath(relative);
        doc().init();
        ASSERT_TRUE(doc().load());
        auto* materials = static_cast<MaterialSaver*>(doc().getSaver(MaterialSaver::NAME));
        // updateMaterial adds to the count. Passing the difference reaches 4321 from whatever the
        // new document started with: 500 coins need 3821 more.
        materials->updateMaterial(101, 4321 - materials->getMaterialCount(101));
        ASSERT_TRUE(doc().save());
        const std::string folder = std::filesystem::path(relative).lexically_normal().string();
        EXPECT_TRUE(exists(dir / (folder + "/doc")));
        ASSERT_TRUE(doc().load());
        EXPECT_EQ(doc().getLoadSource(), GameDocument::Source::Document);
        EXPECT_EQ(coinsOf(doc()), 4321);
    }
    std::filesystem::current_path(before);
}

TEST_F(DocumentFiles, ARejectedDocIsNeverOverwrittenBySaving) {
    const std::string first = docText(coinsData(1)) + "\n";
    writeRaw(dir / "doc", first);
    ASSERT_TRUE(doc().load());
    ASSERT_EQ(doc().getLoadSource(), GameDocument::Source::New);
    // The load fell back to a new document, and saving it writes a new doc. The refused bytes must
    // survive that under doc.bad.
    ASSERT_TRUE(doc().save());
    EXPECT_EQ(readRaw(dir / "doc.bad"), first);

    const std::string second = docText(coinsData(2)) + "\n";
    writeRaw(dir / "doc", second);
    ASSERT_TRUE(doc().load());
    EXPECT_EQ(readRaw(dir / "doc.bad"), second) << "the latest rejected file is kept";
    EXPECT_EQ(readRaw(dir / "doc.bad.1"), first) << "the earlier one moves on";

    // Five copies at most: the newest as "doc.bad", the oldest dropped first.
    for (int coins = 3; coins <= 7; ++coins) {
        // Coins 1 to 7 make seven refused files in all, two from above and five from this loop,
        // which is two more than are kept.
        writeRaw(dir / "doc", docText(coinsData(coins)) + "\n");
        ASSERT_TRUE(doc().load());
    }
    for (int n = 0; n < 5; ++n) {
        const std::string name = n == 0 ? "doc.bad" : "doc.bad." + std::to_string(n);
        // The number in the name grows with age: doc.bad holds 7 coins, doc.bad.1 holds 6, and so
        // on to doc.bad.4 with 3. The files with 1 and 2 coins have been dropped.
        EXPECT_EQ(readRaw(dir / name), docText(coinsData(7 - n)) + "\n") << name;
    }
    EXPECT_FALSE(exists(dir / "doc.bad.5"));
}

}  // namespace

// Gift codes against the loopback server: what each reply grants, and the outcome that
// SYS_GIFTCODE reports.

#include <gtest/gtest.h>

#include <string>

#include "base/util/EventDef.h"
#include "config/ItemConfig.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/EventCustom.h"
#include "net/CommonServerService.h"
#include "tests/net/loopback/ServiceTestKit.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using service_kit::kService;

// The same path scripts the server's reply and picks this service's posts out of its request log,
// so the two cannot drift apart.
const std::string kGiftPath = kService + "giftcode.php";

// The listener copies each result into reported, so a test can read it after the event has been
// dispatched. A test redeems, then compares reported with the document behind data().
class GiftCodeTest : public ::testing::Test {
protected:
    GiftCodeTest() {
        loopback::server().reset();
        config.load<ItemConfig>(R"([{"item_id":1301,"sell_price":1,"compose_item":0,"compose_cost":0}])");
        events.onEvent = [this](engine::EventCustom* e) {
            const auto* result = static_cast<const GiftCodeResult*>(e->getUserData());
            // A failed assertion leaves just this lambda; reported then still holds the result of
            // the event before.
            ASSERT_NE(result, nullptr);
            reported = *result;
        };
    }
    // Redeems the code and waits for SYS_GIFTCODE.
    void redeem(const std::string& code) {
        // Cleared before the request, or an event of an earlier redemption would end the wait at
        // once and reported would be stale.
        events.seen.clear();
        CommonServerService::getInstance()->giftcode(code);
        ASSERT_TRUE(loopback::pumpUntil([&] { return !events.seen.empty(); }));
        EXPECT_EQ(events.seen.size(), 1u);
    }
    static GameDataMgr* data() { return GameDataMgr::getInst(0); }

    test_support::ConfigFixture config;
    test_support::DocumentFixture doc;
    service_kit::DataEvents events{{EventDef::SYS_GIFTCODE}};
    GiftCodeResult reported;
};

// Entry 99 unlocks weapons and is not listed among the reported items, so the accepted case
// reports {100, 50} alone from its three entries. The replies with errorcode 2 and with no
// errorcode carry goods too, to show that the result decides before the items do.
TEST_F(GiftCodeTest, OnlyAnAcceptedCodeGrantsKnownGoods) {
    struct Case {
        const char* name;
        const char* mode;
        std::string body;
        int result;
        ItemAmounts items;
        bool weaponsUnlocked;
    } cases[] = {
        {"accepted",
         "canned",
         R"({"errorcode":0,"items":[{"type":100,"count":50},{"type":99,"count":1},{"type":101,"count":0}]})",
         0,
         {{100, 50}},
         true},
        {"unknown ids and counts below 1 left out",
         "canned",
         R"({"errorcode":0,"items":[{"type":555,"count":5},{"type":1301,"count":2},{"type":100,"count":-7},)"
         R"({"count":3},{"type":99,"count":0}]})",
         0,
         {{1301, 2}},
         false},
        {"already used",
         "canned",
         R"({"errorcode":2,"items":[{"type":100,"count":50},{"type":99,"count":1}]})",
         2,
         {},
         false},
        {"invalid code", "canned", R"({"errorcode":1})", 1, {}, false},
        {"no errorcode", "canned", R"({"items":[{"type":100,"count":50}]})", -1, {}, false},
        {"an HTML page", "invalid", "", -1, {}, false},
        {"dropped", "drop", "", -1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case starts the materials at zero; otherwise the 50 of the first
        // case would still be there where a later case expects 0.
        test_support::DocumentFixture fresh;
        loopback::server().script(kGiftPath, c.mode, c.body);
        const std::string savedBefore = fresh.savedText();
        redeem("CODE");
        EXPECT_EQ(reported.result, c.result);
        EXPECT_EQ(reported.items, c.items);
        int crystals = 0;
        int batteries = 0;
        // Whatever is not 100 counts as batteries, which holds as long as the table expects just
        // 100 and 1301: {1301, 2} gives crystals 0 and batteries 2.
        for (const auto& [id, count] : c.items) (id == 100 ? crystals : batteries) += count;
        EXPECT_EQ(data()->getMaterial(100), crystals);
        EXPECT_EQ(data()->getMaterial(1301), batteries);
        EXPECT_EQ(data()->getWeapon(11)->getLevel() >= 1, c.weaponsUnlocked);
        // The saved text has to change exactly when the result is 0, so a refused or failed code
        // may not touch the save.
        EXPECT_EQ(fresh.savedText() != savedBefore, c.result == 0);
    }
}

// Nothing is scripted here, so the server answers by its own rules and remembers the first
// redemption.
TEST_F(GiftCodeTest, TheServerTakesACodeOnce) {
    redeem("QVLOOPBACK");
    EXPECT_EQ(reported.result, 0);
    EXPECT_EQ(reported.items, (ItemAmounts{{100, 100}}));
    redeem("QVLOOPBACK");
    EXPECT_EQ(reported.result, 2);
    EXPECT_TRUE(reported.items.empty());
    // Still 100 and not 200: the second reply granted nothing.
    EXPECT_EQ(data()->getMaterial(100), 100);
    redeem("no such code & more");
    EXPECT_EQ(reported.result, 1);
    const auto sent = service_kit::posts(kGiftPath);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(service_kit::keys(sent[2]), (std::vector<std::string>{"game", "giftcode"}));
    // The spaces and the ampersand must come back whole; an unescaped ampersand would end the form
    // field early.
    EXPECT_EQ(service_kit::value(sent[2], "giftcode"), "no such code & more");
}

}  // namespace

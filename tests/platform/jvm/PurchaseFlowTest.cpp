// The store purchase flow end to end: a purchase started here goes to the stand-in billing
// class, which reports it back through the purchase native as the app does; the goods come
// through the shop once per order, and purchases wait in the pay cache until they are in a saved
// document.

#include <gtest/gtest.h>

#include "base/util/EventDef.h"
#include "config/AccessoryConfig.h"
#include "config/GiftAccessoryV2Config.h"
#include "config/ShopPurchaseConfig.h"
#include "config/SkinConfig.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MaterialSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/FileUtils.h"
#include "managers/ShopMgr.h"
#include "platform/IAPHelper.h"
#include "platform/PayCache.h"
#include "platform/PlatformUi.h"
#include "platform/PurchaseRelay.h"
#include "tests/platform/jvm/EmbeddedJvm.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestClocks.h"

namespace {

using engine::JniStaticCall;
using Texts = std::vector<std::string>;

constexpr const char* kPurchaseHelper = "com/maplorix/quorvanti/billing/PurchaseHelper";
constexpr const char* kAppJniHelper = "com/maplorix/quorvanti/AppJniHelper";
constexpr int kCrystal = 100;

class RecordingUi : public PlatformUi {
public:
    RecordingUi() { PlatformUiHooks::set(this); }
    ~RecordingUi() override { PlatformUiHooks::set(nullptr); }
    void showToast(const std::string&) override { calls.push_back("toast"); }
    void showRewards(const ItemAmounts& items, int title) override {
        std::string call = "rewards " + std::to_string(title);
        for (const ItemAmount& item : items)
            call += " " + std::to_string(item.first) + "x" + std::to_string(item.second);
        calls.push_back(call);
    }
    void removeEventPage(int eventId) override { calls.push_back("remove page " + std::to_string(eventId)); }
    void showNetworkError() override { calls.push_back("network error"); }
    Texts calls;
};

class PurchaseFlow : public test_support::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        engine::FileUtils::getInstance().setWritablePath(dir_.path());
        config_.load<ShopPurchaseConfig>(R"([{"id":1,"type":1,"num":100,"first_rate":2},
                                             {"id":2,"type":1,"num":300,"first_rate":1}])");
        config_.load<AccessoryConfig>(R"([{"accessory_id":2001,"rank":3},{"accessory_id":2002,"rank":5}])");
        config_.load<SkinConfig>(R"([{"print":4101,"weapon_type":11,"price":5}])");
        PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
        PurchaseRelay::setHandler(IAPHelper::getInstance());
    }
    void TearDown() override {
        PurchaseRelay::reset();
        GameDataMgr::getInst(0)->setup(nullptr);
        JvmTest::TearDown();
    }
    static void loadDocument() {
        GameDocument::getInstance()->init();
        GameDocument::getInstance()->load();
        GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
    }
    // The store reports a purchase through the native, on the frame thread.
    void report(const char* productId, const char* payload, const char* orderId) {
        onFrame([=] {
            JniStaticCall::callVoid(kAppJniHelper, "reportPurchase",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", productId, payload,
                                    orderId, 1);
        });
    }
    void completeLastPurchase(const char* orderId) {
        onFrame([=] {
            JniStaticCall::callVoid(kPurchaseHelper, "completeLastPurchase", "(Ljava/lang/String;)V", orderId);
        });
    }
    static int crystals() { return GameDataMgr::getInst(0)->getMaterial(kCrystal); }
    static ShopSaver* shop() { return static_cast<ShopSaver*>(GameDocument::getInstance()->getSaver(ShopSaver::NAME)); }
    static int vipExp() {
        return static_cast<PlayerSaver*>(GameDocument::getInstance()->getSaver(PlayerSaver::NAME))->getVipExp();
    }
    std::string savedDocument() const { return test_support::readRaw(dir_ / "doc"); }
    static size_t cached() { return PayCache::getInstance().getItems().size(); }

    test_support::TempDir dir_;
    test_support::ConfigFixture config_;
    test_support::TestServerClock serverClock_{1767225600};
    RecordingUi ui_;
    test_support::EventRecorder events_{{EventDef::Item_PurchaseSuccess}};
};

TEST_F(PurchaseFlow, ACrystalPurchaseGoesToTheStoreAndItsGoodsComeOnceFromTheProductBought) {
    loadDocument();
    IAPHelper::getInstance()->purchaseCrystal(0, 1, 9999);
    EXPECT_EQ(
        takeCalls(),
        Texts{
            R"(PurchaseHelper.purchaseItem("quorvanti_crystal_199", "{<U+22>config_id<U+22>:1,<U+22>extra_num<U+22>:9999}"))"});

    completeLastPurchase("GPA.0001");
    // Offer 1's 100 crystals and its first-purchase bonus of 100; the payload's 9999 is not trusted.
    EXPECT_EQ(crystals(), 200);
    EXPECT_EQ(vipExp(), 20);
    EXPECT_EQ(ui_.calls, Texts{"rewards 2102 100x200"});
    EXPECT_EQ(events_.events, Texts{EventDef::Item_PurchaseSuccess});
    EXPECT_EQ(takeCalls(), Texts{R"(VostrelStats.pay(0, "GPA.0001", "quorvanti_crystal_199", 199))"});
    EXPECT_NE(savedDocument().find(R"("delivered_orders":["GPA.0001"])"), std::string::npos);
    EXPECT_EQ(cached(), 0u);

    // The store reports the same order again: nothing more.
    completeLastPurchase("GPA.0001");
    EXPECT_EQ(crystals(), 200);
    EXPECT_EQ(vipExp(), 20);
    EXPECT_EQ(ui_.calls.size(), 1u);
    EXPECT_EQ(events_.events.size(), 1u);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(cached(), 0u);
}

TEST_F(PurchaseFlow, ThePayloadNeverChoosesAnotherOfferThanTheProductBought) {
    loadDocument();
    report("quorvanti_crystal_199", R"({"config_id":2,"extra_num":5000})", "GPA.0002");
    EXPECT_EQ(crystals(), 200) << "offer 1, not offer 2 or the payload's bonus";
    EXPECT_EQ(shop()->getPurchaseTimes(1), 1);
    EXPECT_EQ(shop()->getPurchaseTimes(2), 0);
}

TEST_F(PurchaseFlow, PurchasesBeforeTheDocumentLoadsSurviveARestartAndAreDeliveredInOrder) {
    // The document of a process is loaded once; ctest runs each test in a process of its own.
    if (GameDocument::getInstance()->isLoaded()) GTEST_SKIP() << "needs a process whose document is not loaded yet";
    report("quorvanti_month_card", "", "GPA.A");
    report("quorvanti_crystal_199", "", "GPA.B");
    report("quorvanti_crystal_199", "", "GPA.B");
    EXPECT_TRUE(ui_.calls.empty());
    EXPECT_EQ(cached(), 3u);

    // A new run reads the cache back from its file.
    PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
    ASSERT_EQ(cached(), 3u);
    EXPECT_EQ(PayCache::getInstance().getItems()[0].productId, "quorvanti_month_card");

    loadDocument();
    IAPHelper::getInstance()->checkPayCache();
    EXPECT_EQ(ui_.calls, (Texts{"toast", "rewards 2102 100x200"})) << "in arrival order, the repeat once";
    EXPECT_EQ(shop()->getMonthCardDays(), 30);
    EXPECT_EQ(crystals(), 200);
    EXPECT_EQ(vipExp(), 50 + 20);
    EXPECT_EQ(cached(), 0u);
    PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
    EXPECT_EQ(cached(), 0u) << "the file is emptied too";
}

TEST_F(PurchaseFlow, APurchaseWhoseDocumentWasSavedBeforeACrashIsNotDeliveredAgain) {
    loadDocument();
    report("quorvanti_forever_card", "", "GPA.C");
    ASSERT_TRUE(shop()->getForeverCard());
    // The run ended after the save and before the cache was emptied.
    PayCache::getInstance().addItem("quorvanti_forever_card", "", "GPA.C", 1);
    ui_.calls.clear();
    IAPHelper::getInstance()->checkPayCache();
    EXPECT_TRUE(ui_.calls.empty());
    EXPECT_EQ(vipExp(), 250);
    EXPECT_EQ(cached(), 0u);
}

// The bonus shown when the purchase started is delivered, also after a restart and when the
// bonus of the moment of delivery is smaller.
TEST_F(PurchaseFlow, ACrystalPurchaseDeliversTheBonusItWasOffered) {
    loadDocument();
    IAPHelper::getInstance()->purchaseCrystal(0, 1, 0);
    takeCalls();
    ASSERT_EQ(PayCache::getInstance().getOffers().size(), 1u);
    EXPECT_EQ(PayCache::getInstance().getOffers()[0].extra, 100);
    shop()->addPurchaseTimes(1);  // the first-purchase bonus is gone by the time the store answers
    PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
    ASSERT_EQ(PayCache::getInstance().getOffers().size(), 1u) << "the offer survives a restart";
    completeLastPurchase("GPA.0100");
    EXPECT_EQ(crystals(), 200);
    EXPECT_TRUE(PayCache::getInstance().getOffers().empty());
    EXPECT_EQ(cached(), 0u);
}

// The kept bonus is capped by the discount announced when its purchase started, never by a later
// reply: the bonus shown is given after a sync that no longer names the discount, and a bonus
// edited past what the row offered at the start is still cut when a later reply announces one.
TEST_F(PurchaseFlow, AKeptBonusIsCappedByTheDiscountOfItsStart) {
    loadDocument();
    test_support::TestDiscount discount;
    discount.on = true;
    discount.extra = 20;
    IAPHelper::getInstance()->purchaseCrystal(0, 1, 0);
    takeCalls();
    PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
    discount.on = false;
    discount.extra = -1;
    completeLastPurchase("GPA.0200");
    EXPECT_EQ(crystals(), 100 + 120) << "the bonus shown: first purchase 100, discount 20";

    const int before = crystals();
    discount.extra = 0;
    IAPHelper::getInstance()->purchaseCrystal(0, 1, 0);
    takeCalls();
    const std::string file = test_support::readRaw(dir_ / PayCache::FILE_NAME);
    const size_t kept = file.find(R"("extra":0)");
    ASSERT_NE(kept, std::string::npos) << file;
    test_support::writeRaw(dir_ / PayCache::FILE_NAME, std::string(file).replace(kept, 9, R"("extra":5000)"));
    PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
    discount.on = true;
    discount.extra = 20;
    completeLastPurchase("GPA.0201");
    EXPECT_EQ(crystals(), before + 100 + 100) << "the row's first-purchase bonus and no discount";
}

// A delivery whose save fails keeps the purchase cached: neither a replay nor a repeated report
// takes the in-memory order for a saved one, and the goods come once when saving works again.
TEST_F(PurchaseFlow, APurchaseLeavesTheCacheOnlyWithASavedDocument) {
    loadDocument();
    {
        engine::FaultInjectingFileSystem faults;
        faults.failAlways(engine::FileOp::Rename);
        engine::ScopedFileSystem use(faults);
        report("quorvanti_crystal_199", "", "GPA.0200");
        EXPECT_EQ(crystals(), 200);
        EXPECT_EQ(cached(), 1u);
        IAPHelper::getInstance()->checkPayCache();
        report("quorvanti_crystal_199", "", "GPA.0200");
        EXPECT_EQ(cached(), 2u) << "the order is only in memory: the repeat waits as well";
    }
    EXPECT_EQ(savedDocument().find("GPA.0200"), std::string::npos);
    IAPHelper::getInstance()->checkPayCache();
    EXPECT_EQ(cached(), 0u);
    EXPECT_EQ(crystals(), 200) << "delivered once";
    EXPECT_NE(savedDocument().find(R"("delivered_orders":["GPA.0200"])"), std::string::npos);
}

TEST_F(PurchaseFlow, AFailedDeliveryStaysCachedAndShowsNoSuccess) {
    loadDocument();
    struct Case {
        const char* productId;
        const char* payload;
        const char* orderId;
    };
    const Case failing[] = {
        {"quorvanti_crystal_9999", "", "GPA.D"},                        // offer 6 has no row yet
        {"quorvanti_unknown_product", "", "GPA.E"},                     // not a product of this build
        {"quorvanti_accessory_199", R"({"config_id":2002})", "GPA.F"},  // a rank-5 accessory costs more
        {"quorvanti_skin_999", R"({"config_id":4101})", "GPA.G"},       // a 5-dollar skin
        {"quorvanti_skin_499", "", "GPA.H"},                            // no skin named
    };
    for (const Case& c : failing) report(c.productId, c.payload, c.orderId);
    EXPECT_TRUE(ui_.calls.empty()) << ui_.calls.front();
    EXPECT_TRUE(events_.events.empty());
    EXPECT_EQ(crystals(), 0);
    EXPECT_EQ(vipExp(), 0);
    EXPECT_EQ(GameDataMgr::getInst(0)->getAccessory(2002)->getLevel(), 0);
    EXPECT_EQ(cached(), std::size(failing));
    EXPECT_FALSE(shop()->isOrderDelivered("GPA.D"));

    // Once the offer exists, the next replay delivers it; the rest stay.
    config_.load<ShopPurchaseConfig>(R"([{"id":6,"type":1,"num":9000,"first_rate":1}])");
    IAPHelper::getInstance()->checkPayCache();
    EXPECT_EQ(crystals(), 9000);
    EXPECT_EQ(ui_.calls, Texts{"rewards 2102 100x9000"});
    EXPECT_EQ(cached(), std::size(failing) - 1);
}

TEST_F(PurchaseFlow, AccessoriesAndSkinsComeFromTheProductOfTheirPrice) {
    loadDocument();
    report("quorvanti_accessory_499", R"({"config_id":2001})", "GPA.I");
    report("quorvanti_skin_499", R"({"config_id":4101})", "GPA.J");
    EXPECT_EQ(GameDataMgr::getInst(0)->getAccessory(2001)->getLevel(), 1);
    EXPECT_EQ(ui_.calls, (Texts{"toast", "toast"}));
    EXPECT_EQ(vipExp(), 100);
    EXPECT_EQ(cached(), 0u);

    // A second purchase of an owned accessory never lowers its level.
    GameDataMgr::getInst(0)->createAccessory(2001)->setLevel(4);
    report("quorvanti_accessory_499", R"({"config_id":2001})", "GPA.K");
    EXPECT_EQ(GameDataMgr::getInst(0)->getAccessory(2001)->getLevel(), 4);
}

TEST_F(PurchaseFlow, TheProductTableAndThePurchaseStarts) {
    IAPHelper* iap = IAPHelper::getInstance();
    const Texts ids = iap->getProductIdArray();
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_EQ(ids.front(), "quorvanti_crystal_199");
    EXPECT_EQ(ids.back(), "quorvanti_giftpack_skin_999");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "quorvanti_giftpack_accessory"), 0);
    EXPECT_EQ(iap->getItemPrice("quorvanti_forever_card"), 2499);
    EXPECT_EQ(iap->getItemPrice("quorvanti_giftpack_accessory"), 0);
    EXPECT_EQ(iap->getItemPrice("nothing"), 0);
    EXPECT_EQ(iap->getGiftpackId(203), "quorvanti_giftpack_accessory");
    EXPECT_EQ(iap->getGiftpackId(205), "");
    // The billing code asks through the natives.
    EXPECT_EQ(JniStaticCall::callInt(kAppJniHelper, "price", "(Ljava/lang/String;)I", "quorvanti_month_card"), 499);

    config_.load<GiftAccessoryV2Config>(R"([{"id":7,"price":999},{"id":8,"price":555}])");
    iap->purchaseSkin(4101, 7);
    iap->purchaseGiftpackAccessory(8);
    EXPECT_TRUE(takeCalls().empty()) << "no product has that price";
    iap->purchaseSkin(4102, 10);
    iap->purchaseGiftpackAccessory(7);
    iap->purchaseMonthCard();
    iap->purchaseAccessory(2001, 3);
    EXPECT_EQ(takeCalls(),
              (Texts{R"(PurchaseHelper.purchaseItem("quorvanti_skin_999", "{<U+22>config_id<U+22>:4102}"))",
                     R"(PurchaseHelper.purchaseItem("quorvanti_giftpack_accessory_999", "{<U+22>config_id<U+22>:7}"))",
                     R"(PurchaseHelper.purchaseItem("quorvanti_month_card", ""))",
                     R"(PurchaseHelper.purchaseItem("quorvanti_accessory_1999", "{<U+22>config_id<U+22>:2001}"))"}));
}

TEST_F(PurchaseFlow, AnAccessoryGiftPackIsTheOneOnOfferAtTheProductsPrice) {
    loadDocument();
    config_.load<GiftAccessoryV2Config>(R"([{"id":7,"price":999,"item1":2001,"num1":5},
                                            {"id":9,"price":1999,"item1":2001,"num1":20}])");
    shop()->createGiftpackLocal(ShopMgr::LOCAL_ACCESSORY)->setConfigId(7);
    report("quorvanti_giftpack_accessory_1999", R"({"config_id":7})", "GPA.L");
    EXPECT_EQ(ui_.calls, (Texts{"remove page 203", "rewards 2102 2001x20"})) << "the 1999 pack, not the one on offer";
    EXPECT_EQ(cached(), 0u);
}

}  // namespace

// A crystal purchase tapped on the shop's crystal page, answered by the stand-in store in the
// JVM: the page's cells and the top bar's crystal counter follow the delivery, once.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/NumberLabel.h"
#include "base/util/EventDef.h"
#include "config/ShopPurchaseConfig.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "engine/core/Layer.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerHooks.h"
#include "managers/ShopMgr.h"
#include "platform/IAPHelper.h"
#include "platform/PayCache.h"
#include "platform/PurchaseRelay.h"
#include "screens/progression/ShopCrystalItem.h"
#include "screens/progression/ShopCrystalPage.h"
#include "tests/platform/jvm/EmbeddedJvm.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestClocks.h"
#include "ui/CommonTopBar.h"
#include "ui/CurrencyNode.h"

namespace {

using engine::JniStaticCall;

// Drives one purchase from the tap to the delivery and checks the balance, the events, the cell
// and the top bar together. A tap goes out through ManagerHooks to IAPHelper and on to the Java
// helper; the confirmation comes back through PurchaseRelay to the same IAPHelper. Both directions
// must be connected before the page is used. The document, the managers and the relay are shared
// by the whole process, so the fixture binds them in SetUp and releases them in TearDown.
constexpr const char* kPurchaseHelper = "com/maplorix/quorvanti/billing/PurchaseHelper";

class CrystalDelivery : public test_support::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance().setWritablePath(dir_.path());
        // The page is created from this table, so it is filled first. Row 1 carries the numbers of
        // the test: 100 crystals with a first-purchase rate of 2.
        config_.load<ShopPurchaseConfig>(R"([{"id":1,"type":1,"num":100,"price":1.99,"first_rate":2,"vip_exp":20},
                                             {"id":7,"type":2,"num":0,"price":4.99,"first_rate":1,"vip_exp":50}])");
        // Keeps the purchase cache in this test's scratch directory, so no order is carried over
        // from another run.
        PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
        PurchaseRelay::setHandler(IAPHelper::getInstance());
        ManagerHooks::setPurchases(IAPHelper::getInstance());
        ShopMgr::getInstance()->clearPendingPurchases();
        GameDocument::getInstance()->init();
        GameDocument::getInstance()->load();
        GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
    }
    void TearDown() override {
        ShopMgr::getInstance()->clearPendingPurchases();
        ManagerHooks::setPurchases(nullptr);
        PurchaseRelay::reset();
        // Unbinds the document singleton, which stays alive after the test.
        GameDataMgr::getInst(0)->setup(nullptr);
        JvmTest::TearDown();
        engine::FileUtils::getInstance().reset();
    }
    // The store confirms on the frame thread, in the running scene (the shop stays on screen).
    void completeLastPurchase(const char* orderId) {
        // The lambda copies only the pointer, so the text must live until the frame has run; the
        // frames(1) call below runs it before this method returns.
        director()->getScheduler()->performInNextFrame([=] {
            JniStaticCall::callVoid(kPurchaseHelper, "completeLastPurchase", "(Ljava/lang/String;)V", orderId);
        });
        frames(1);
    }
    static int crystals() { return GameDataMgr::getInst(0)->getMaterial(100); }

    test_support::TempDir dir_;
    test_support::ConfigFixture config_;
    test_support::TestServerClock serverClock_{1767225600};
    // Listens from before SetUp and is never emptied, so its list covers the whole test.
    test_support::EventRecorder events_{{EventDef::Item_PurchaseSuccess, EventDef::UI_updateMaterial}};
};

TEST_F(CrystalDelivery, OneDeliveryRefreshesTheCellsAndTheTopBarOnce) {
    engine::Scene* scene = runScene();
    CommonTopBar* bar = CommonTopBar::create(TextDefine::SHOP);
    ShopCrystalPage* page = ShopCrystalPage::createWithSize(engine::Size(1150, 600));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(page, nullptr);
    scene->addChild(bar);
    scene->addChild(page);
    frames(1);
    // The cell is picked by position; the name check below makes sure that it is the pack with id
    // 1.
    auto* pack = static_cast<ShopCrystalItem*>(page->getCells().at(1).get());
    ASSERT_EQ(pack->getBuyButton()->getName(), "buy_crystal_1");
    EXPECT_TRUE(pack->getFirstBadge()->isVisible());

    pack->onBuy();
    pack->onBuy();  // a second tap before the store answers
    EXPECT_EQ(takeCalls().size(), 1u) << "one purchase asked of the store";
    // The button stays disabled while the purchase is open, and the delivery enables it again.
    EXPECT_FALSE(pack->getBuyButton()->isEnabled());

    completeLastPurchase("GPA.shop.1");
    // 100 crystals x first rate 2 = 200, on a balance that started at 0.
    EXPECT_EQ(crystals(), 200);
    // An exact match checks the order too: the material update comes before the purchase success.
    // It also shows that building the page posted neither event.
    EXPECT_EQ(events_.events, (std::vector<std::string>{EventDef::UI_updateMaterial, EventDef::Item_PurchaseSuccess}));
    EXPECT_FALSE(pack->getFirstBadge()->isVisible());
    EXPECT_TRUE(pack->getBuyButton()->isEnabled());
    EXPECT_EQ(bar->getCrystalNode()->getNumber()->getTargetNumber(), 200);

    // The store reports the order again: nothing more on the page or in the bar.
    completeLastPurchase("GPA.shop.1");
    // The same order id must not pay twice; another grant would raise the balance above 200.
    EXPECT_EQ(crystals(), 200);
    // Still the two events of the first delivery, as the recorder was not cleared in between.
    EXPECT_EQ(events_.events.size(), 2u);
    EXPECT_EQ(bar->getCrystalNode()->getNumber()->getTargetNumber(), 200);
}

}  // namespace

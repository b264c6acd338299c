// The natives, called by the stand-in Java classes as the app calls them on the frame thread,
// and their effect on the game.

#include <gtest/gtest.h>

#include "base/util/EventDef.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ThirdpartySaver.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JniText.h"
#include "platform/PlatformHelper.h"
#include "platform/PurchaseRelay.h"
#include "tests/platform/jvm/EmbeddedJvm.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestClocks.h"

namespace {

using engine::JniStaticCall;
using Texts = std::vector<std::string>;

// Drives the natives from the Java side: a test calls a static method of one of these two classes,
// and the result shows up as dispatched events, saved video counts, or calls on a purchase
// handler. The fixture loads a document in a temporary directory and records the ad events.
// Purchase tests install their own handler in PurchaseRelay, because what the relay does without
// one is also under test.
constexpr const char* kAdHelper = "com/maplorix/quorvanti/AdHelper";
constexpr const char* kAppJniHelper = "com/maplorix/quorvanti/AppJniHelper";

// Stands in for the real purchase flow. Each delivery becomes one string with its four fields
// joined by "|", so a single comparison covers content and order; an empty payload shows as "||".
class RecordingPurchaseFlow : public StorePurchaseHandler {
public:
    void verifyPurchase(const std::string& productId, const std::string& payload, const std::string& storeText,
                        int storeValue) override {
        delivered_.push_back(productId + "|" + payload + "|" + storeText + "|" + std::to_string(storeValue));
    }
    std::vector<std::string> getProductIdArray() override { return ids_; }
    int getItemPrice(const std::string& productId) override { return productId == "quorvanti_month_card" ? 499 : 0; }

    Texts delivered_;
    // The last id ends in a character outside the basic plane. JNI's modified UTF-8 writes it as
    // two surrogates, not four bytes, so the list comes back equal only if the conversions handle
    // that.
    Texts ids_{"quorvanti_crystal_199", "quorvanti_month_card", "quorvanti_skin_\xF0\x9F\x98\x80"};
};

class NativeEntries : public test_support::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        // The path has to be set before the document loads, so that loading and saving stay in the
        // temporary directory.
        engine::FileUtils::getInstance().setWritablePath(dir_.path());
        GameDocument::getInstance()->init();
        GameDocument::getInstance()->load();
        GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
        // This flag is static and outlives a test, so one left set would make a later test
        // announce a video it never watched.
        PlatformHelper::g_isVideoComplete = false;
        for (const char* name : {EventDef::SYS_AD_READY, EventDef::SYS_AD_COMPLETE})
            engine::EventDispatcher::getInstance().addCustomListener(
                name, [this](engine::EventCustom* event) { events_.push_back(event->getEventName()); });
    }
    void TearDown() override {
        GameDataMgr::getInst(0)->setup(nullptr);
        JvmTest::TearDown();
    }
    static ThirdpartySaver* videos() {
        return static_cast<ThirdpartySaver*>(GameDocument::getInstance()->getSaver(ThirdpartySaver::NAME));
    }
    static Texts productIds() {
        engine::JniMethodInfo info;
        Texts ids;
        if (!engine::JniHelper::getStaticMethodInfo(info, kAppJniHelper, "productIds", "()[Ljava/lang/String;"))
            return ids;
        auto array = static_cast<jobjectArray>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
        // A pending exception has to be cleared before the JNI calls below, which may not run
        // while one is pending.
        EXPECT_FALSE(engine::JniHelper::clearException(info.env, "productIds"));
        for (jsize i = 0; array != nullptr && i < info.env->GetArrayLength(array); ++i) {
            auto id = static_cast<jstring>(info.env->GetObjectArrayElement(array, i));
            ids.push_back(engine::javaStringToUtf8(info.env, id));
            // Releasing each element inside the loop keeps the number of live local references
            // constant, however long the list is.
            info.env->DeleteLocalRef(id);
        }
        if (array != nullptr) info.env->DeleteLocalRef(array);
        info.env->DeleteLocalRef(info.classID);
        return ids;
    }
    static void reportPurchase(const char* productId, const char* payload, const char* storeText, int value) {
        // The descriptor is part of the method lookup: three strings and an int, returning void,
        // in the order of the arguments.
        JniStaticCall::callVoid(kAppJniHelper, "reportPurchase",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", productId, payload,
                                storeText, value);
    }

    test_support::TempDir dir_;
    // Fixes the server time, which the video test expects back as the time of the last update.
    test_support::TestServerClock serverClock_{1767225600};
    Texts events_;
};

TEST_F(NativeEntries, AReadyVideoIsAnnouncedOnTheFrameThread) {
    onFrame([] { JniStaticCall::callVoid(kAdHelper, "reportVideoReady", "()V"); });
    EXPECT_EQ(events_, Texts{EventDef::SYS_AD_READY});
}

TEST_F(NativeEntries, TwoWatchedVideosCountTwiceAndLeadToOneCompletionAfterTheForeground) {
    onFrame([] {
        JniStaticCall::callVoid(kAdHelper, "reportVideoComplete", "()V");
        JniStaticCall::callVoid(kAdHelper, "reportVideoComplete", "()V");
    });
    EXPECT_EQ(videos()->getAdVideoTimes(), 2);
    EXPECT_EQ(videos()->getAdVideoUpdate(), 1767225600);
    EXPECT_TRUE(PlatformHelper::g_isVideoComplete);
    EXPECT_TRUE(events_.empty()) << "the reward waits for the foreground";
    // The file is read before the completion is announced, which shows that the count does not
    // wait for the foreground to be saved.
    const std::string saved = test_support::readRaw(dir_ / "doc");
    EXPECT_NE(saved.find(R"("ad_video_times":2)"), std::string::npos) << "saved at once";

    // The pending completion is a flag, not a count: the first call dispatches the event and
    // clears it, so the second finds nothing although two videos were watched.
    EXPECT_TRUE(PlatformHelper::announceCompletedVideo());
    EXPECT_FALSE(PlatformHelper::announceCompletedVideo());
    EXPECT_EQ(events_, Texts{EventDef::SYS_AD_COMPLETE});
    EXPECT_FALSE(PlatformHelper::g_isVideoComplete);
}

TEST_F(NativeEntries, TheOfferWallChangesNothing) {
    onFrame([] { JniStaticCall::callVoid(kAdHelper, "reportOfferwall", "(I)V", 50); });
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(videos()->getAdVideoTimes(), 0);
}

TEST_F(NativeEntries, AFinishedPurchaseReachesTheFlowWithItsTextsAsSent) {
    RecordingPurchaseFlow flow;
    PurchaseRelay::setHandler(&flow);
    onFrame([] {
        reportPurchase("quorvanti_month_card", "", "order-1 \xF0\x9F\x98\x80", 1);
        // The quotes and braces of the payload must arrive unchanged. This product is not in the
        // handler's own list, yet it is delivered.
        reportPurchase("quorvanti_crystal_499", R"({"config_id":2,"extra_num":0})", "order-2", 0);
    });
    EXPECT_EQ(flow.delivered_, (Texts{"quorvanti_month_card||order-1 \xF0\x9F\x98\x80|1",
                                      R"(quorvanti_crystal_499|{"config_id":2,"extra_num":0}|order-2|0)"}));
}

TEST_F(NativeEntries, PurchasesReportedBeforeTheFlowIsReadyAreHeldAndDeliveredInOrder) {
    onFrame([] {
        reportPurchase("quorvanti_crystal_199", "", "order-1", 0);
        reportPurchase("quorvanti_forever_card", "", "order-2", 0);
    });
    // No handler is installed yet, so both purchases wait in the relay.
    EXPECT_EQ(PurchaseRelay::heldCount(), 2u);
    RecordingPurchaseFlow flow;
    // Installing the handler delivers the held purchases within this call, so they can be checked
    // right after it and nothing stays held.
    PurchaseRelay::setHandler(&flow);
    EXPECT_EQ(flow.delivered_, (Texts{"quorvanti_crystal_199||order-1|0", "quorvanti_forever_card||order-2|0"}));
    EXPECT_EQ(PurchaseRelay::heldCount(), 0u);
}

TEST_F(NativeEntries, TheBillingCodeLearnsTheProductListAndPrices) {
    RecordingPurchaseFlow flow;
    PurchaseRelay::setHandler(&flow);
    EXPECT_EQ(productIds(), flow.ids_);
    // The 499 can only come from the handler, so the price is asked of it and not kept on the Java
    // side; an unknown product gives 0.
    EXPECT_EQ(JniStaticCall::callInt(kAppJniHelper, "price", "(Ljava/lang/String;)I", "quorvanti_month_card"), 499);
    EXPECT_EQ(JniStaticCall::callInt(kAppJniHelper, "price", "(Ljava/lang/String;)I", "unknown"), 0);

    PurchaseRelay::setHandler(nullptr);
    EXPECT_EQ(productIds(), Texts{}) << "an empty list, never a null array, before the flow is ready";
}

}  // namespace

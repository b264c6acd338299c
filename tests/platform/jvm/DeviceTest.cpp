// The host's JVM device: the stand-ins answer the store and the advert SDK from Java threads, and
// the answers reach the game through its natives on the frame thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "base/util/EventDef.h"
#include "config/ShopPurchaseConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ShopSaver.h"
#include "document/ThirdpartySaver.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "host/device/GlThreadAnswers.h"
#include "host/device/JvmDevice.h"
#include "platform/AndroidDeviceUtil.h"
#include "platform/IAPHelper.h"
#include "platform/PayCache.h"
#include "platform/PlatformHelper.h"
#include "platform/PlatformUi.h"
#include "platform/PurchaseRelay.h"
#include "tests/platform/jvm/EmbeddedJvm.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestClocks.h"

namespace {

using Texts = std::vector<std::string>;

// Installs itself as the platform UI for as long as it lives, so the code under test has a target
// for its UI calls. The hook is cleared in the destructor, before the object the pointer refers to
// is gone. Only reward displays are counted; the other calls are swallowed.
class SilentUi : public PlatformUi {
public:
    SilentUi() { PlatformUiHooks::set(this); }
    ~SilentUi() override { PlatformUiHooks::set(nullptr); }
    void showToast(const std::string&) override {}
    void showRewards(const ItemAmounts&, int) override { ++rewardsShown; }
    void removeEventPage(int) override {}
    void showNetworkError() override {}
    int rewardsShown = 0;
};

// Hands each finished purchase to the store flow and notes the thread it came on.
class ThreadNotingHandler : public StorePurchaseHandler {
public:
    // Notes the thread first, then forwards the same arguments to IAPHelper, so the purchase runs
    // its real course and the test can still tell which thread delivered it.
    void verifyPurchase(const std::string& productId, const std::string& payload, const std::string& storeText,
                        int storeValue) override {
        threads.push_back(std::this_thread::get_id());
        IAPHelper::getInstance()->verifyPurchase(productId, payload, storeText, storeValue);
    }
    std::vector<std::string> getProductIdArray() override { return IAPHelper::getInstance()->getProductIdArray(); }
    int getItemPrice(const std::string& productId) override {
        return IAPHelper::getInstance()->getItemPrice(productId);
    }
    std::vector<std::thread::id> threads;
};

class JvmDeviceTest : public test_support::JvmTest {
protected:
    // The base SetUp has to run first: it points the library at the VM and calls
    // PurchaseRelay::reset(), so the handler goes in only afterwards. Paths and shop configuration
    // are in place before the document is loaded, and the manager is attached to the document
    // last.
    void SetUp() override {
        JvmTest::SetUp();
        runScene();
        engine::FileUtils::getInstance().setWritablePath(dir_.path());
        // One shop row: 100 crystals, doubled the first time. The first purchase therefore gives
        // 100 * 2 = 200 and a later one 100.
        config_.load<ShopPurchaseConfig>(R"([{"id":1,"type":1,"num":100,"first_rate":2}])");
        PayCache::getInstance().setFilePath(dir_ / PayCache::FILE_NAME);
        PurchaseRelay::setHandler(&handler_);
        GameDocument::getInstance()->init();
        GameDocument::getInstance()->load();
        GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
    }
    // The device stops first, while the handler, the document and the VM it may still use are in
    // place. The fixture's members are destroyed only after TearDown, so the handler outlives its
    // registration.
    void TearDown() override {
        JvmDevice::stop();
        PurchaseRelay::reset();
        GameDataMgr::getInst(0)->setup(nullptr);
        JvmTest::TearDown();
    }

    // Waits, a few seconds at most, for the Java threads to have done something.
    static bool eventually(const std::function<bool()>& condition) {
        // The steady clock keeps the limit independent of changes to the system time. The
        // condition is tested before the deadline, so it runs at least once, and a condition that
        // already holds returns without sleeping.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool answersQueued(std::size_t count) {
        // At least the count, not exactly it: another Java thread may have queued an answer in the
        // meantime.
        return eventually([count] { return GlThreadAnswers::pending() >= count; });
    }
    // Collects the stand-ins' calls until one begins with the text.
    bool called(const std::string& prefix) {
        // takeCalls empties the record, so what each poll finds is kept in calls_; otherwise a
        // call seen in one round would be lost to the next. rfind with position 0 matches at the
        // start of the text only.
        return eventually([&] {
            for (const std::string& call : takeCalls()) calls_.push_back(call);
            return std::any_of(calls_.begin(), calls_.end(),
                               [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
        });
    }

    static int crystals() { return GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL); }
    // The cast is unchecked, so the name and the type given here must belong to the same saver.
    static ShopSaver* shop() { return static_cast<ShopSaver*>(GameDocument::getInstance()->getSaver(ShopSaver::NAME)); }
    static int videosWatched() {
        return static_cast<ThirdpartySaver*>(GameDocument::getInstance()->getSaver(ThirdpartySaver::NAME))
            ->getAdVideoTimes();
    }
    std::string savedDocument() const { return test_support::readRaw(dir_ / "doc"); }
    static std::size_t occurrences(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        // The search resumes one character after each hit, so overlapping hits count too: "aa"
        // occurs twice in "aaa".
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    test_support::TempDir dir_;
    test_support::ConfigFixture config_;
    test_support::TestServerClock serverClock_{1767225600};
    SilentUi ui_;
    ThreadNotingHandler handler_;
    Texts calls_;
};

// Follows two purchases from the request through the Java thread to the queue, the frame, the
// relay's handler and the saved document. The checks before and after a frame separate the arrival
// of an answer from its effect.
TEST_F(JvmDeviceTest, AnAcceptedPurchaseCrossesToTheFrameThreadAndEachOrderIsDeliveredOnce) {
    ASSERT_TRUE(JvmDevice::start(test_support::embeddedJvm(), JvmDevice::StoreAnswer::Accept));
    // The advert answer is run off here, so that the next wait for one queued answer can be met
    // only by the store.
    ASSERT_TRUE(answersQueued(1));  // the first video loads
    frames(1);

    IAPHelper::getInstance()->purchaseCrystal(0, 1, 0);
    ASSERT_TRUE(answersQueued(1)) << "the store answers from its own thread";
    EXPECT_EQ(crystals(), 0) << "nothing until the frame thread runs the answer";
    frames(1);
    EXPECT_EQ(crystals(), 200);  // 100 and the first-purchase bonus
    EXPECT_TRUE(shop()->isOrderDelivered(JvmDevice::orderId(1)));
    ASSERT_EQ(handler_.threads.size(), 1u);
    // The test body steps the frames itself, so its own thread is the frame thread the handler
    // must have been called on.
    EXPECT_EQ(handler_.threads[0], std::this_thread::get_id());

    // The same item again, now without the bonus: 200 + 100 = 300. Its order has the number 2.
    IAPHelper::getInstance()->purchaseCrystal(0, 1, 0);
    ASSERT_TRUE(answersQueued(1));
    // One frame would be enough for the answer; the further two give a repeated delivery the
    // chance to show up in the counts below.
    frames(3);
    EXPECT_EQ(crystals(), 300);
    EXPECT_EQ(GlThreadAnswers::pending(), 0u);
    EXPECT_EQ(handler_.threads.size(), 2u);
    EXPECT_EQ(ui_.rewardsShown, 2);
    const std::string saved = savedDocument();
    // The order number is searched in the raw saved text, so an order written down twice would be
    // caught even if the loaded model merged the two entries.
    EXPECT_EQ(occurrences(saved, JvmDevice::orderId(1)), 1u) << saved;
    EXPECT_EQ(occurrences(saved, JvmDevice::orderId(2)), 1u) << saved;
    // Nothing may stay in the pay cache once both purchases are delivered.
    EXPECT_TRUE(PayCache::getInstance().getItems().empty());
}

TEST_F(JvmDeviceTest, ACancelledOrFailedPurchaseGivesNothing) {
    // Each case pairs the answer the store is told to give with the record that proves it was
    // given, which is the only sign to wait for, as no reward follows.
    const struct {
        JvmDevice::StoreAnswer answer;
        const char* call;
    } cases[] = {{JvmDevice::StoreAnswer::Cancel, "Store.cancelled(\"quorvanti_crystal_199\")"},
                 {JvmDevice::StoreAnswer::Fail, "Store.failed(\"quorvanti_crystal_199\")"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Calls collected in the previous pass must not satisfy the wait of this one.
        calls_.clear();
        ASSERT_TRUE(JvmDevice::start(test_support::embeddedJvm(), c.answer));
        IAPHelper::getInstance()->purchaseCrystal(0, 1, 0);
        ASSERT_TRUE(called(c.call));
        // Anything the store might have queued gets its chance to run before the checks that
        // nothing was given.
        frames(3);
        EXPECT_EQ(crystals(), 0);
        EXPECT_FALSE(shop()->isOrderDelivered(JvmDevice::orderId(1)));
        EXPECT_TRUE(handler_.threads.empty());
        EXPECT_EQ(ui_.rewardsShown, 0);
        EXPECT_TRUE(PayCache::getInstance().getItems().empty());
        // The next pass starts the device anew with the other answer, so this one has to end
        // first.
        JvmDevice::stop();
    }
}

TEST_F(JvmDeviceTest, AVideoIsReadyThenCompleteAfterTwoSecondsOfGameTime) {
    test_support::EventRecorder events{{EventDef::SYS_AD_READY}};
    ASSERT_TRUE(JvmDevice::start(test_support::embeddedJvm(), JvmDevice::StoreAnswer::Accept));
    // The load may already be answered on the Java side, but readiness changes only when a frame
    // has run that answer.
    EXPECT_FALSE(PlatformHelper::isVideoReady());
    ASSERT_TRUE(answersQueued(1));
    frames(1);
    EXPECT_TRUE(PlatformHelper::isVideoReady());
    EXPECT_EQ(events.events, Texts{EventDef::SYS_AD_READY});

    PlatformHelper::showAdVideo();
    EXPECT_FALSE(PlatformHelper::isVideoReady()) << "the video plays";
    // All three answers are queued before a further frame runs, so the two seconds that follow are
    // counted in stepped frames and not in waiting time.
    ASSERT_TRUE(answersQueued(3));  // complete, the return to the game, then the next video
    // With a step of 1/60 second, 110 frames make about 1.83 seconds and the 15 further ones about
    // 2.08, so the two checks lie on either side of the limit.
    frames(110);
    EXPECT_EQ(videosWatched(), 0) << "not before two seconds";
    frames(15);
    EXPECT_EQ(videosWatched(), 1);
    EXPECT_TRUE(PlatformHelper::announceCompletedVideo());
    EXPECT_NE(savedDocument().find("\"ad_video_times\":1"), std::string::npos) << savedDocument();
    EXPECT_TRUE(PlatformHelper::isVideoReady()) << "the next one loaded";
    // One ready event for the first video and one for its successor; completing a video adds none.
    EXPECT_EQ(events.events.size(), 2u);
}

TEST_F(JvmDeviceTest, ACallMadeWhileTheDeviceStartsInTheBackgroundWaitsForItAndReachesJava) {
    // The answer is set through Java, so this must happen before the VM is taken away from the
    // library in the next step.
    answerInt("DeviceIdHelper.getVersionCode", 41);
    engine::JniHelper::setJavaVM(nullptr);
    JvmDevice::startInBackground(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the call below comes first
            return test_support::embeddedJvm();
        },
        JvmDevice::StoreAnswer::Accept);
    // Getting 41 and not the default 0 shows that the call waited for the VM instead of giving up
    // without one.
    EXPECT_EQ(AndroidDeviceUtil::getVersionCodeJNI(), 41);
    EXPECT_TRUE(JvmDevice::awaitStart());
    EXPECT_EQ(JvmDevice::running(), JvmDevice::StoreAnswer::Accept);
    EXPECT_TRUE(called("DeviceIdHelper.getVersionCode()"));
    ASSERT_TRUE(answersQueued(1));  // the first video loads
    frames(1);
    EXPECT_TRUE(PlatformHelper::isVideoReady()) << "the frames run the answers";
}

TEST_F(JvmDeviceTest, AVmThatDoesNotStartInTheBackgroundLeavesTheCallsTheirDefaults) {
    // With no VM set and a start function that returns null, the call has to come back with its
    // default once the start has failed, and not wait for ever.
    engine::JniHelper::setJavaVM(nullptr);
    JvmDevice::startInBackground([] { return static_cast<JavaVM*>(nullptr); }, JvmDevice::StoreAnswer::Accept);
    EXPECT_EQ(AndroidDeviceUtil::getVersionCodeJNI(), 0);
    EXPECT_FALSE(JvmDevice::awaitStart());
    EXPECT_FALSE(JvmDevice::running());
    frames(2);
    // Reading the record is itself a call into Java, so the VM and the class loader are put back
    // first. The empty record then shows that the earlier call did not get through.
    engine::JniHelper::setJavaVM(test_support::embeddedJvm());
    useApplicationClassLoader();
    EXPECT_TRUE(takeCalls().empty());
}

}  // namespace

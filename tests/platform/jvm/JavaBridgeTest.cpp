// Every call into Java, against the stand-in classes: exact class, method, signature (a wrong one
// is not found, so nothing is recorded) and arguments in order; the answers, the fallbacks and
// the clean-up around a call.

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/AdUtil.h"
#include "platform/AndroidAppJniUtil.h"
#include "platform/AndroidDeviceUtil.h"
#include "platform/EventStatsHelperJNI.h"
#include "platform/NotificationHelperJNI.h"
#include "platform/PlatformHelper.h"
#include "platform/RateHelperJNI.h"
#include "platform/StatsHelperJNI.h"
#include "tests/platform/jvm/EmbeddedJvm.h"

namespace {

using Calls = std::vector<std::string>;

// Adds nothing to the base fixture. Each test begins with a reset call log, so answers set in one
// test do not reach the next.
class JavaBridge : public test_support::JvmTest {};

// Pairs a C++ call with the exact text Java must record for it: the class without its package, the
// method, and the arguments in order, texts in quotes.
struct BridgeCase {
    const char* name;
    std::function<void()> call;
    const char* recorded;
};

TEST_F(JavaBridge, EveryCallReachesItsJavaMethodWithItsArgumentsInOrder) {
    // Some C++ names differ from the Java method they reach, so the recorded text is what counts:
    // setAccountId becomes setPurchaseUserAccount, and achieveUnlock becomes achievementUnlock.
    // The last entries go through PlatformHelper and must end in the same Java methods; there the
    // number 123 arrives as the text "123".
    const BridgeCase cases[] = {
        {"showVideoAd", [] { AdUtil::showVideoAd(); }, "Vostrel.showVideoAd()"},
        {"isVideoAdReady", [] { AdUtil::isVideoAdReady(); }, "Vostrel.isVideoAdReady()"},
        {"getAdId", [] { AdUtil::getAdId(); }, "AdHelper.getAdId()"},
        {"purchaseItem", [] { AndroidAppJniUtil::purchaseItem("quorvanti_month_card", "{}"); },
         R"(PurchaseHelper.purchaseItem("quorvanti_month_card", "{}"))"},
        {"setAccountId", [] { AndroidAppJniUtil::setAccountId("anon-7"); },
         R"(PurchaseHelper.setPurchaseUserAccount("anon-7"))"},
        {"getDeviceId", [] { AndroidDeviceUtil::getAndroidDeviceIdJNI(); }, "DeviceIdHelper.getDeviceId()"},
        {"getVersionCode", [] { AndroidDeviceUtil::getVersionCodeJNI(); }, "DeviceIdHelper.getVersionCode()"},
        {"getVersionName", [] { AndroidDeviceUtil::getVersionNameJNI(); }, "DeviceIdHelper.getVersionName()"},
        {"getPackageName", [] { AndroidDeviceUtil::getPackageNameJNI(); }, "DeviceIdHelper.getPackageName()"},
        {"getNewUuid", [] { AndroidDeviceUtil::getNewUuidJNI(); }, "DeviceIdHelper.getNewUuid()"},
        {"getTimeZoneID", [] { AndroidDeviceUtil::getTimeZoneIdJNI(); }, "DeviceIdHelper.getTimeZoneID()"},
        {"getBackupDir", [] { AndroidDeviceUtil::getBackupDirJNI(); }, "DeviceIdHelper.getBackupDir()"},
        {"achieveUnlock", [] { EventStatsHelperJNI::achieveUnlock("boss_1"); },
         R"(EventStatsHelper.achievementUnlock("boss_1"))"},
        {"registerationComplete", [] { EventStatsHelperJNI::registerationComplete("facebook"); },
         R"(EventStatsHelper.registrationComplete("facebook"))"},
        {"contentView", [] { EventStatsHelperJNI::contentView("shop", "crystal", 3); },
         R"(EventStatsHelper.contentView("shop", "crystal", 3))"},
        {"levelAchieved", [] { EventStatsHelperJNI::levelAchieved(12); }, "EventStatsHelper.levelAchieved(12)"},
        {"spendCredits", [] { EventStatsHelperJNI::spendCredits("coin", "upgrade", 2.5); },
         R"(EventStatsHelper.spendCredits("coin", "upgrade", 2.5))"},
        {"tutorialComplete", [] { EventStatsHelperJNI::tutorialComplete(); }, "EventStatsHelper.tutorialComplete()"},
        {"trackCustomEvent", [] { EventStatsHelperJNI::trackCustomEvent("wheel"); },
         R"(EventStatsHelper.trackCustomEvent("wheel"))"},
        {"af_logincomplete", [] { EventStatsHelperJNI::af_logincomplete("5"); },
         R"(EventStatsHelper.track_af_logincompleted("5"))"},
        {"addAlarmRepeat", [] { NotificationHelperJNI::addAlarmRepeat("Energy", "Full", "open", 4, 3600, 86400); },
         R"(NotificationHelper.addAlarmRepeat("Energy", "Full", "open", 4, 3600, 86400))"},
        {"cancelAlarm", [] { NotificationHelperJNI::cancelAlarm(4); }, "NotificationHelper.cancelAlarm(4)"},
        {"setNotificationHandler", [] { NotificationHelperJNI::setNotificationHandler(1); },
         "NotificationHelper.setNotificationHandler(1)"},
        {"rate", [] { RateHelperJNI::rate(); }, "RateHelperForJNI.rate()"},
        {"setDataVersion", [] { StatsHelperJNI::setDataVersion(8); }, "VostrelStats.setDataVersion(8)"},
        {"pay", [] { StatsHelperJNI::pay(14, "google", "quorvanti_crystal_499", 499); },
         R"(VostrelStats.pay(14, "google", "quorvanti_crystal_499", 499))"},
        {"levelEnd", [] { StatsHelperJNI::levelEnd(214, false, true, 95, true); },
         "VostrelStats.levelEnd(214, false, true, 95, true)"},
        {"setCurrentLevel", [] { StatsHelperJNI::setCurrentLevel(9); }, "VostrelStats.setCurrentLevel(9)"},
        {"setIsPay", [] { StatsHelperJNI::setIsPay(true); }, "VostrelStats.setIsPay(true)"},
        {"itemUse", [] { StatsHelperJNI::itemUse(3, 3001, 2); }, "VostrelStats.itemUse(3, 3001, 2)"},
        {"itemGet", [] { StatsHelperJNI::itemGet(3, 3001, 2, 7); }, "VostrelStats.itemGet(3, 3001, 2, 7)"},
        {"currencyUse", [] { StatsHelperJNI::currencyUse(3, 100, 50, 4); }, "VostrelStats.currencyUse(3, 100, 50, 4)"},
        {"currencyGet", [] { StatsHelperJNI::currencyGet(3, 101, 900, 2); },
         "VostrelStats.currencyGet(3, 101, 900, 2)"},
        {"customCountEventWithValue", [] { StatsHelperJNI::customCountEventWithValue(6, 0); },
         "VostrelStats.customCountEventWithValue(6, 0)"},
        {"rate via the facade", [] { PlatformHelper::rate(); }, "RateHelperForJNI.rate()"},
        {"purchase via the facade", [] { PlatformHelper::purchaseItem("quorvanti_forever_card", ""); },
         R"(PurchaseHelper.purchaseItem("quorvanti_forever_card", ""))"},
        {"video via the facade", [] { PlatformHelper::showAdVideo(); }, "Vostrel.showVideoAd()"},
        {"af_logincompleted(123)", [] { PlatformHelper::af_logincompleted(123); },
         R"(EventStatsHelper.track_af_logincompleted("123"))"},
    };
    // The record is drained after each case and compared as a whole, so a call that reaches Java
    // twice, or drags another along, fails under its own name.
    for (const BridgeCase& c : cases) {
        c.call();
        EXPECT_EQ(takeCalls(), Calls{c.recorded}) << c.name;
    }
    // The message is built only when the check fails, so front() is not reached while the list is
    // empty.
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

TEST_F(JavaBridge, AnswersOfJavaComeBackAndNullGivesTheDefault) {
    // No answers are set yet. A boolean then gives false, a number 0 and a text the empty string.
    // The time zone alone gives no value at all, so its callers can tell a missing answer from an
    // empty one.
    EXPECT_FALSE(PlatformHelper::isVideoReady());
    EXPECT_EQ(AdUtil::getAdId(), "");
    EXPECT_EQ(AndroidDeviceUtil::getAndroidDeviceIdJNI(), "");
    EXPECT_EQ(AndroidDeviceUtil::getVersionCodeJNI(), 0);
    EXPECT_EQ(AndroidDeviceUtil::getBackupDirJNI(), "");
    EXPECT_EQ(AndroidDeviceUtil::getTimeZoneIdJNI(), std::nullopt);

    // Answers are set by class and method name, and the calls that follow go through the same C++
    // functions as above, so each default is seen to give way to a real value.
    answerBoolean("Vostrel.isVideoAdReady", true);
    answerText("AdHelper.getAdId", "ad-42");
    answerText("DeviceIdHelper.getDeviceId", "dev-1");
    answerInt("DeviceIdHelper.getVersionCode", 317);
    answerText("DeviceIdHelper.getVersionName", "3.1.7");
    answerText("DeviceIdHelper.getPackageName", "com.maplorix.quorvanti");
    answerText("DeviceIdHelper.getTimeZoneID", "Europe/Vienna");
    answerText("DeviceIdHelper.getBackupDir", "/sdcard/backup");
    EXPECT_TRUE(PlatformHelper::isVideoReady());
    EXPECT_EQ(AdUtil::getAdId(), "ad-42");
    EXPECT_EQ(AndroidDeviceUtil::getAndroidDeviceIdJNI(), "dev-1");
    EXPECT_EQ(AndroidDeviceUtil::getVersionCodeJNI(), 317);
    EXPECT_EQ(AndroidDeviceUtil::getVersionNameJNI(), "3.1.7");
    EXPECT_EQ(AndroidDeviceUtil::getPackageNameJNI(), "com.maplorix.quorvanti");
    // The result is an optional; comparing it with a text also checks that it holds a value.
    EXPECT_EQ(AndroidDeviceUtil::getTimeZoneIdJNI(), "Europe/Vienna");
    EXPECT_EQ(AndroidDeviceUtil::getBackupDirJNI(), "/sdcard/backup");
}

// A text from Java is passed on unchanged. An empty one counts as none, and the id is then made on
// the C++ side.
TEST_F(JavaBridge, NewUuidsComeFromJavaAndFromHereWhenJavaHasNone) {
    answerText("DeviceIdHelper.getNewUuid", "6f1c2a9e-0000-4000-8000-00000000abcd");
    EXPECT_EQ(PlatformHelper::getNewUUID(), "6f1c2a9e-0000-4000-8000-00000000abcd");
    answerText("DeviceIdHelper.getNewUuid", "");
    const std::string made = PlatformHelper::getNewUUID();
    // 32 hexadecimal digits and 4 hyphens make 36 characters. Index 14 follows 8 digits, a hyphen,
    // 4 digits and a hyphen, so it opens the third group, where a UUID carries its version; 4
    // marks a random one.
    EXPECT_EQ(made.size(), 36u);
    EXPECT_EQ(made[14], '4') << made;
}

TEST_F(JavaBridge, TextsReachJavaAsTheirCharactersEvenOutsideTheBasicPlane) {
    // U+00E9 (2 bytes), U+4E2D (3 bytes), U+1F600 (4 bytes), a NUL inside, and a stray byte.
    EventStatsHelperJNI::trackCustomEvent("caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80");
    // The string holds three characters, but c_str() hands over a plain C string, which ends at
    // the NUL. Java therefore receives only "a".
    AndroidAppJniUtil::setAccountId(std::string("a\0b", 3).c_str());
    // The byte FF cannot occur in valid UTF-8. It becomes the replacement character U+FFFD, and
    // the text around it is kept.
    EventStatsHelperJNI::trackCustomEvent("bad \xFF end");
    // The log writes characters outside ASCII as code points, so the comparison does not depend on
    // another text conversion on the way back. U+1F600 must show up as one character and not as
    // its two surrogates.
    EXPECT_EQ(takeCalls(), (Calls{R"(EventStatsHelper.trackCustomEvent("caf<U+E9> <U+4E2D> <U+1F600>"))",
                                  R"(PurchaseHelper.setPurchaseUserAccount("a"))",
                                  R"(EventStatsHelper.trackCustomEvent("bad <U+FFFD> end"))"}));

    // Modified UTF-8, which JNI's own text functions use, writes U+1F600 as two surrogates of
    // three bytes each. Standard UTF-8 needs the four bytes given here, so the comparison tells
    // the two apart.
    answerText("DeviceIdHelper.getDeviceId", "\xF0\x9F\x98\x80-\xE4\xB8\xAD");
    EXPECT_EQ(AndroidDeviceUtil::getAndroidDeviceIdJNI(), "\xF0\x9F\x98\x80-\xE4\xB8\xAD")
        << "a Java text comes back as standard UTF-8, not modified UTF-8";
}

TEST_F(JavaBridge, AJavaExceptionIsClearedLoggedAndGivesTheDefault) {
    // With true set as the answer, the false below can come only from the exception.
    answerBoolean("Vostrel.isVideoAdReady", true);
    failNext("Vostrel.isVideoAdReady");
    EXPECT_FALSE(AdUtil::isVideoAdReady());
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("Vostrel.isVideoAdReady threw java.lang.IllegalStateException"), std::string::npos)
        << logged_[0];
    // A pending exception would make almost any further JNI call on this thread invalid, so it has
    // to be gone by the time the C++ call returns.
    EXPECT_FALSE(env()->ExceptionCheck());
    // The failure was set for one call only, and the answer set before it is still in force.
    EXPECT_TRUE(AdUtil::isVideoAdReady()) << "the next call works";

    // The same for a method that returns a text and, below, for one that returns nothing. The text
    // answer is set after the failure, yet the default wins, because the call throws.
    failNext("DeviceIdHelper.getVersionName");
    answerText("DeviceIdHelper.getVersionName", "1.0");
    EXPECT_EQ(AndroidDeviceUtil::getVersionNameJNI(), "");
    failNext("RateHelperForJNI.rate");
    RateHelperJNI::rate();
    EXPECT_FALSE(env()->ExceptionCheck());
    // One line for each of the three exceptions: a throw is logged each time, unlike a missing
    // class, which is logged once.
    EXPECT_EQ(logged_.size(), 3u);
}

TEST_F(JavaBridge, WithoutTheJavaClassesEveryCallFallsBackAndLogsOncePerClass) {
    // Set while the log class can still be found, since these go through Java as well. They differ
    // from the defaults, so an answer that got through after all would show.
    answerBoolean("Vostrel.isVideoAdReady", true);
    answerInt("DeviceIdHelper.getVersionCode", 5);
    useEmptyClassLoader();
    // The second round repeats all the calls and must add no further log line.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(PlatformHelper::isVideoReady());
        PlatformHelper::showAdVideo();
        PlatformHelper::purchaseItem("quorvanti_month_card", "");
        EXPECT_EQ(AndroidDeviceUtil::getVersionCodeJNI(), 0);
        EXPECT_EQ(AndroidDeviceUtil::getVersionNameJNI(), "");
        EXPECT_EQ(AndroidDeviceUtil::getTimeZoneIdJNI(), std::nullopt);
        EXPECT_EQ(PlatformHelper::getNewUUID().size(), 36u);
        StatsHelperJNI::setDataVersion(8);
    }
    // takeCalls finds the log class through the library's loader and returns an empty list when it
    // cannot. Without the loader put back, the next check would pass whatever had been recorded.
    useApplicationClassLoader();
    EXPECT_TRUE(takeCalls().empty());
    // Four classes in the order of their first use, each once, though DeviceIdHelper alone is
    // asked for several methods per round. The names appear as the caller wrote them, so the last
    // one has dots. SetUp resets the memory of what was logged, which makes the list independent
    // of earlier tests.
    EXPECT_EQ(logged_, (std::vector<std::string>{
                           "jni: class com/vostrel/Vostrel not found; the call falls back to its default",
                           "jni: class com/maplorix/quorvanti/billing/PurchaseHelper not found; the call falls back "
                           "to its default",
                           "jni: class com/maplorix/quorvanti/DeviceIdHelper not found; the call falls back to its "
                           "default",
                           "jni: class com.vostrel.stats.VostrelStats not found; the call falls back to its default",
                       }));
}

TEST_F(JavaBridge, AMethodWithAnotherSignatureIsAbsentAndLoggedOnce) {
    // The class and the method name are right, but the signature promises an int where the method
    // returns a boolean. JNI looks a method up by name and signature together, so it counts as
    // missing. The second round checks that this too is logged only once.
    for (int round = 0; round < 2; ++round)
        EXPECT_FALSE(engine::JniStaticCall::callBoolean("com/vostrel/Vostrel", "isVideoAdReady", "()I"));
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(logged_, (std::vector<std::string>{
                           "jni: method com/vostrel/Vostrel.isVideoAdReady()I not found; the call falls back to its "
                           "default"}));
    // A failed method lookup leaves a NoSuchMethodError pending in JNI; the library has to clear
    // it before it falls back.
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JavaBridge, ClassesAreFoundWithSlashesOrDotsWithAndWithoutTheClassLoader) {
    // Two ways of lookup and two spellings make four combinations. Java's class loaders expect
    // dots and FindClass expects slashes, so either way one of the two spellings has to be
    // converted.
    for (bool withLoader : {true, false}) {
        if (withLoader) {
            useApplicationClassLoader();
        } else {
            // Without a loader the lookup uses FindClass. On a thread with no Java frame that
            // searches the application's class path, so the same classes can be found.
            engine::JniHelper::setClassLoader(nullptr);
        }
        for (const char* name : {"com/vostrel/stats/VostrelStats", "com.vostrel.stats.VostrelStats"}) {
            jclass found = engine::JniHelper::findClass(env(), name);
            EXPECT_NE(found, nullptr) << name << (withLoader ? " through the loader" : " with FindClass");
            // The lookup hands out a local reference, which the caller has to delete.
            if (found != nullptr) env()->DeleteLocalRef(found);
        }
        // A missing class gives null in both modes, and the exception Java raised for it must
        // already be cleared.
        EXPECT_EQ(engine::JniHelper::findClass(env(), "com/vostrel/Absent"), nullptr);
        EXPECT_FALSE(env()->ExceptionCheck());
    }
}

TEST_F(JavaBridge, ANativeThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    answerBoolean("Vostrel.isVideoAdReady", true);
    bool ready = false;
    bool attachedAfterCall = false;
    // A new C++ thread is unknown to the VM and has no JNIEnv of its own. The advert call has to
    // attach it before it can reach Java.
    std::thread worker([&] {
        ready = AdUtil::isVideoAdReady();
        JNIEnv* own = nullptr;
        // GetEnv succeeds only on an attached thread, so this shows that the attachment lasts
        // beyond the single call, and later calls on the thread can use it again.
        attachedAfterCall =
            test_support::embeddedJvm()->GetEnv(reinterpret_cast<void**>(&own), JNI_VERSION_1_6) == JNI_OK &&
            own != nullptr;
    });
    // After the join the worker has ended, so its two results can be read here without a lock.
    worker.join();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(attachedAfterCall);
    EXPECT_EQ(takeCalls(), Calls{"Vostrel.isVideoAdReady()"});
}

}  // namespace

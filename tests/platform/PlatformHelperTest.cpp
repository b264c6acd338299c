/*
 * Checks the platform layer without a Java VM, the services it registers with lower layers, and
 * the crash handler. The VM pointer, the notch flag and the device language belong to the whole
 * process, so tests set what they depend on and put back what they change. The crash tests let a
 * child process die inside EXPECT_EXIT; the parent then reads the report files from a temporary
 * directory, which is how the child's result reaches it.
 */
#include "platform/PlatformHelper.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>

#include "document/DocumentServices.h"
#include "engine/core/ApplicationLanguage.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "managers/StringManager.h"
#include "platform/AdUtil.h"
#include "platform/AndroidDeviceUtil.h"
#include "platform/CrashHandler.h"
#include "platform/PlatformServices.h"
#include "tests/support/TempDir.h"

namespace {

TEST(PlatformHelper, Md5GivesLowerCaseHex) {
    // Even the empty text has a digest. Its bytes 8f 00 b2 04 show that each byte is written with
    // two digits, zeros included.
    EXPECT_EQ(PlatformHelper::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(PlatformHelper::md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(PlatformHelper, WithoutTheJavaSideEveryCallGivesItsDefault) {
    // Set here so that the result does not depend on what ran earlier in the process.
    engine::JniHelper::setJavaVM(nullptr);
    EXPECT_FALSE(PlatformHelper::isVideoReady());
    // These calls return nothing to compare; the test holds if they come back at all.
    PlatformHelper::showAdVideo();
    PlatformHelper::purchaseItem("quorvanti_month_card", "");
    PlatformHelper::rate();
    PlatformHelper::af_logincompleted(123);
    EXPECT_EQ(AdUtil::getAdId(), "");
    EXPECT_EQ(AndroidDeviceUtil::getAndroidDeviceIdJNI(), "");
    EXPECT_EQ(AndroidDeviceUtil::getVersionCodeJNI(), 0);
    // No answer is nullopt here, which a caller can tell from an empty zone name.
    EXPECT_EQ(AndroidDeviceUtil::getTimeZoneIdJNI(), std::nullopt);
    // 36 characters are 32 hex digits and four hyphens.
    EXPECT_EQ(PlatformHelper::getNewUUID().size(), 36u) << "made here when Java does not answer";
}

TEST(PlatformHelper, TheNotchFlagIsFalseUntilSet) {
    EXPECT_FALSE(PlatformHelper::isNotch());
    PlatformHelper::setIsNotch(true);
    EXPECT_TRUE(PlatformHelper::isNotch());
    // The flag outlives the test, and a repeated run starts by expecting false.
    PlatformHelper::setIsNotch(false);
}

TEST(PlatformServices, RegisteringGivesTheLowerLayersTheDeviceLanguageAndUuids) {
    engine::JniHelper::setJavaVM(nullptr);
    engine::setDeviceLanguageCode("fr");
    PlatformServices::registerAll();
    EXPECT_EQ(StringManager::getInstance()->getSystemLanguage(), GameLanguage::French);
    EXPECT_EQ(DocumentServices::newUUID().size(), 36u);
    // The device code is still "fr" at this point, so the return to English shows that the
    // language came through the registered services.
    PlatformServices::unregisterAll();
    EXPECT_EQ(StringManager::getInstance()->getSystemLanguage(), GameLanguage::English) << "back to the default";
    engine::setDeviceLanguageCode("");
}

// ---- the crash handler, in forked children (the handler stays for the life of a process) ----

bool diedOfTheSignal(int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }

std::vector<std::string> reportsIn(const std::string& dir) {
    std::vector<std::string> reports;
    // rfind with position 0 can match only at the start of the name. The order of a directory
    // listing is unspecified, so callers check the count before they use an entry.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind(CrashHandler::REPORT_PREFIX, 0) == 0)
            reports.push_back(test_support::readRaw(entry.path().string()));
    return reports;
}

// GoogleTest runs suites whose names end in DeathTest before the others, which suits tests that
// fork.
TEST(CrashHandlerDeathTest, ASentSignalLeavesAReportInTheWritableDirectory) {
    test_support::TempDir dir;
    engine::FileUtils::getInstance().setWritablePath(dir.path());
    // The handler and the abort stay in the child. The predicate rules out only a normal exit with
    // 0; which signal it was is read from the report.
    EXPECT_EXIT(
        {
            PlatformHelper::initException();
            PlatformHelper::initException();
            ::raise(SIGABRT);
        },
        diedOfTheSignal, "");
    const std::vector<std::string> reports = reportsIn(dir.path());
    // One report although initException ran twice. The stop also protects reports[0].
    ASSERT_EQ(reports.size(), 1u);
    const std::string& report = reports[0];
    EXPECT_NE(report.find("signal 6 SIGABRT\n"), std::string::npos) << report.substr(0, 200);
    // raise() sends the signal from a process, so the report names a sender; the fault test below
    // looks for an address instead.
    EXPECT_NE(report.find("\nsent by pid "), std::string::npos);
    EXPECT_NE(report.find("\n#0 0x"), std::string::npos);
    EXPECT_NE(report.find("\nmemory map\n"), std::string::npos);
}

TEST(CrashHandlerDeathTest, AFaultReportsItsAddress) {
    test_support::TempDir dir;
    // A mapped page without any access rights makes the write fault at a known address. It is
    // mapped before the fork, so the child has it at the same place.
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    EXPECT_EXIT(
        {
            CrashHandler::install(dir.path());
            *static_cast<volatile int*>(page) = 1;
        },
        diedOfTheSignal, "");
    ::munmap(page, 4096);
    const std::vector<std::string> reports = reportsIn(dir.path());
    ASSERT_EQ(reports.size(), 1u);
    char address[32];
    // The newline ends the number, so "address 0x7f10" does not match inside "address 0x7f1000".
    // The longest text, with 16 hex digits, takes 28 bytes with its terminator.
    std::snprintf(address, sizeof address, "address %#lx\n", reinterpret_cast<unsigned long>(page));
    EXPECT_NE(reports[0].find("signal 11 SIGSEGV\n"), std::string::npos);
    EXPECT_NE(reports[0].find(address), std::string::npos) << reports[0].substr(0, 200);
}

// Only its address matters, as a mark that the second initException would overwrite if it
// installed again.
void otherHandler(int) {}

TEST(CrashHandlerDeathTest, ALaterInitExceptionInstallsNothingMore) {
    test_support::TempDir dir;
    engine::FileUtils::getInstance().setWritablePath(dir.path());
    // The child reports through its exit code: 0 if the handler was installed and the replacement
    // survived. sigaction with a null new action only reads the current one, and _Exit leaves
    // without running exit handlers.
    EXPECT_EXIT(
        {
            PlatformHelper::initException();
            const bool installed = CrashHandler::isInstalled();
            ::signal(SIGSEGV, otherHandler);
            PlatformHelper::initException();
            struct sigaction now {};
            ::sigaction(SIGSEGV, nullptr, &now);
            std::_Exit(installed && now.sa_handler == otherHandler ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

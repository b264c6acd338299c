// The engine's array helpers and the library's load entry in the real JVM.

#include <gtest/gtest.h>

#include <thread>

#include "engine/jni/JniArrays.h"
#include "platform/AdUtil.h"
#include "platform/PlatformNatives.h"
#include "tests/platform/jvm/EmbeddedJvm.h"

namespace {

using Column = std::vector<std::string>;

// Checks, against a live VM, how Java string arrays become equally long columns and what
// JNI_OnLoad must leave behind for a new native thread to call Java. Both tests work on JvmTest's
// environment, and the fixture adds nothing to it.
class JniArrays : public test_support::JvmTest {};

TEST_F(JniArrays, ColumnsOfUnequalLengthAreReadOnlyAsFarAsTheShortest) {
    jobjectArray ids = engine::newJavaStringArray(env(), {"1", "2", "3"});
    jobjectArray names = engine::newJavaStringArray(env(), {"Ann", "B\xC3\xA9la"});
    jobjectArray pictures = engine::newJavaStringArray(env(), {"p1", "p2", "p3", "p4"});
    env()->SetObjectArrayElement(pictures, 1, nullptr);

    // Lengths of 3, 2 and 4 leave two rows.
    const auto columns = engine::readStringColumns(env(), {ids, names, pictures});
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0], (Column{"1", "2"}));
    EXPECT_EQ(columns[1], (Column{"Ann", "B\xC3\xA9la"}));
    EXPECT_EQ(columns[2], (Column{"p1", ""})) << "a null element reads as the empty text";

    // A null array counts as length zero, so every column comes back empty, but there is still one
    // per array.
    const auto withNull = engine::readStringColumns(env(), {ids, nullptr, pictures});
    EXPECT_EQ(withNull, (std::vector<Column>{{}, {}, {}}));
    for (jobjectArray array : {ids, names, pictures}) env()->DeleteLocalRef(array);
}

TEST_F(JniArrays, LoadingTheLibraryKeepsTheVmAndTheApplicationClassLoader) {
    engine::JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(test_support::embeddedJvm(), nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(engine::JniHelper::getJavaVM(), test_support::embeddedJvm());
    answerBoolean("Vostrel.isVideoAdReady", true);
    bool ready = false;
    // A new native thread starts unattached, and FindClass there would see only the system class
    // loader, so this call depends on the loader kept at load time.
    std::thread worker([&] { ready = AdUtil::isVideoAdReady(); });
    worker.join();
    EXPECT_TRUE(ready);
}

}  // namespace

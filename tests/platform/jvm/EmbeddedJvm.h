#pragma once
// The one JVM of the test process (a process can create only one), started on first use with the
// stand-in classes on its class path and JNI checking on, and a fixture around it: a fresh
// Director, an empty call record, the natives registered, the library pointed at the VM.

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/jni/JniStaticCall.h"
#include "tests/support/EngineTest.h"

namespace test_support {

JavaVM* embeddedJvm();

class JvmTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static JNIEnv* env();
    // The calls the stand-ins recorded since the last take, oldest first.
    static std::vector<std::string> takeCalls();
    static void answerText(const std::string& call, const std::string& value);
    static void answerInt(const std::string& call, int value);
    static void answerBoolean(const std::string& call, bool value);
    // The next call of that name throws in Java after it is recorded.
    static void failNext(const std::string& call);
    // Switches the library to a class loader that sees no stand-in, or back to theirs.
    static void useEmptyClassLoader();
    static void useApplicationClassLoader();
    // Runs the function at the start of the next frame, on the frame thread, and steps that frame.
    void onFrame(std::function<void()> function);

    // Warnings and errors logged while the test runs.
    std::vector<std::string> logged_;
};

}  // namespace test_support

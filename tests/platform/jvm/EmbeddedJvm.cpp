/*
 * Creates a JVM inside the test process and brackets each test with its set-up and checks. SetUp
 * points the engine's JNI helper at the VM and its class loader, registers the natives and empties
 * the Java call log. During a test, the answer functions and failNext tell that log how to
 * respond, and takeCalls drains what it recorded. What the VM prints is gathered in a guarded
 * buffer, emptied at the end of SetUp and searched for warnings in TearDown.
 */
#include "tests/platform/jvm/EmbeddedJvm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniText.h"
#include "platform/FacebookNatives.h"
#include "platform/PlatformNatives.h"
#include "platform/PurchaseRelay.h"

// The JVM uses SIGSEGV itself (null checks, safepoints), so under the sanitizers it must own that
// signal; and it keeps memory for the life of the process, which is not a leak of ours.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
// Each line is matched against the call stack of a leak, so leaks that do not pass through these
// libraries are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n"; }

namespace test_support {

namespace {
constexpr const char* kCallLog = "qv/standin/CallLog";

// What the VM prints goes through here, so that -Xcheck:jni warnings fail the test that caused them.
std::mutex g_vmOutputMutex;
// Guarded by the mutex above, because the VM may print from its own threads while a test takes the
// text.
std::string g_vmOutput;

// Replaces the VM's own vfprintf. The arguments can be walked only once, so the text is formatted
// into a local buffer and that one copy serves both the collected output and the stream.
jint JNICALL collectVmOutput(FILE* stream, const char* format, va_list args) {
    char text[4096];
    const int length = std::vsnprintf(text, sizeof text, format, args);
    {
        std::lock_guard<std::mutex> lock(g_vmOutputMutex);
        g_vmOutput += text;
    }
    std::fputs(text, stream);
    return length;
}

// Swapping with an empty string takes the text and clears the buffer under one lock, so no output
// falls between the two.
std::string takeVmOutput() {
    std::lock_guard<std::mutex> lock(g_vmOutputMutex);
    std::string taken;
    taken.swap(g_vmOutput);
    return taken;
}

JavaVM* createJvm() {
    // The options point into this string's buffer, so it must live until the VM has been created.
    std::string classPath = std::string("-Djava.class.path=") + QV_STANDIN_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(collectVmOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    // An option the VM does not know makes the creation fail instead of being dropped silently, so
    // checking cannot be lost to a misspelling.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return vm;
}

jobject loaderFrom(JNIEnv* env, const char* method) {
    // Uses plain FindClass and not the library's lookup, so the log class is found even while the
    // library is set to the empty loader. The caller owns the returned local reference.
    jclass log = env->FindClass(kCallLog);
    jmethodID get = env->GetStaticMethodID(log, method, "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallStaticObjectMethod(log, get);
    EXPECT_FALSE(engine::JniHelper::clearException(env, method));
    env->DeleteLocalRef(log);
    return loader;
}
}  // namespace

JavaVM* embeddedJvm() {
    // Created once, by whichever call comes first. A failed start is remembered as null and not
    // tried again.
    static JavaVM* vm = createJvm();
    return vm;
}

void JvmTest::SetUp() {
    ASSERT_NE(embeddedJvm(), nullptr) << "the embedded JVM did not start";
    engine::JniHelper::setJavaVM(embeddedJvm());
    useApplicationClassLoader();
    engine::JniHelper::resetMissingLog();
    // Natives stay registered with their classes, so once per process is enough; later tests only
    // check the remembered result. The class loader has to be set before this first registration.
    static const bool registered = PlatformNatives::registerNatives(env()) && FacebookNatives::registerNatives(env());
    ASSERT_TRUE(registered);
    engine::JniStaticCall::callVoid(kCallLog, "reset", "()V");
    PurchaseRelay::reset();
    // Drops what the VM printed during start and set-up, so that TearDown judges the test's own
    // output.
    takeVmOutput();
    // The sink holds this fixture's address, which is why TearDown must remove it before the
    // fixture is gone.
    engine::setLogSink([this](engine::LogLevel level, const std::string& message) {
        if (level >= engine::LogLevel::Warn) logged_.push_back(message);
    });
}

void JvmTest::TearDown() {
    const std::string vmOutput = takeVmOutput();
    EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
    engine::setLogSink(nullptr);
    PurchaseRelay::reset();
    EngineTest::TearDown();
}

JNIEnv* JvmTest::env() { return engine::JniHelper::getEnv(); }

std::vector<std::string> JvmTest::takeCalls() {
    std::vector<std::string> calls;
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kCallLog, "take", "()[Ljava/lang/String;")) return calls;
    // Local references are deleted by hand here and in the loop, because a native thread with no
    // Java frame beneath it does not release them by itself.
    auto taken = static_cast<jobjectArray>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    EXPECT_FALSE(engine::JniHelper::clearException(info.env, "CallLog.take"));
    const jsize count = info.env->GetArrayLength(taken);
    for (jsize i = 0; i < count; ++i) {
        auto call = static_cast<jstring>(info.env->GetObjectArrayElement(taken, i));
        EXPECT_FALSE(info.env->ExceptionCheck());
        calls.push_back(engine::javaStringToUtf8(info.env, call));
        info.env->DeleteLocalRef(call);
    }
    info.env->DeleteLocalRef(taken);
    info.env->DeleteLocalRef(info.classID);
    return calls;
}

// The call is named by class and method, such as "AdHelper.getAdId", without a package or
// arguments.
void JvmTest::answerText(const std::string& call, const std::string& value) {
    engine::JniStaticCall::callVoid(kCallLog, "answerText", "(Ljava/lang/String;Ljava/lang/String;)V", call, value);
}

void JvmTest::answerInt(const std::string& call, int value) {
    engine::JniStaticCall::callVoid(kCallLog, "answerInt", "(Ljava/lang/String;I)V", call, value);
}

void JvmTest::answerBoolean(const std::string& call, bool value) {
    engine::JniStaticCall::callVoid(kCallLog, "answerBoolean", "(Ljava/lang/String;Z)V", call, value);
}

void JvmTest::failNext(const std::string& call) {
    engine::JniStaticCall::callVoid(kCallLog, "failNext", "(Ljava/lang/String;)V", call);
}

void JvmTest::useEmptyClassLoader() {
    jobject loader = loaderFrom(env(), "emptyLoader");
    // The local reference is deleted straight after, so the library must not depend on it once
    // this call returns.
    engine::JniHelper::setClassLoader(loader);
    env()->DeleteLocalRef(loader);
}

void JvmTest::useApplicationClassLoader() {
    jobject loader = loaderFrom(env(), "applicationLoader");
    engine::JniHelper::setClassLoader(loader);
    env()->DeleteLocalRef(loader);
}

// The frame is stepped before this returns, so the function may capture the caller's locals by
// reference.
void JvmTest::onFrame(std::function<void()> function) {
    runScene();
    director()->getScheduler()->performInNextFrame(std::move(function));
    frames(1);
}

}  // namespace test_support

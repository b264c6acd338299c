#include "JvmDevice.h"

#include <cstdio>
#include <vector>

#include "GlThreadAnswers.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniArrays.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniStaticCall.h"
#include "platform/FacebookNatives.h"
#include "platform/PlatformNatives.h"

namespace {

constexpr const char* DEVICE_CLASS = "qv/standin/Device";
constexpr const char* CALL_LOG_CLASS = "qv/standin/CallLog";

// The scheduler's key for the per-frame answers.
int g_answersTarget = 0;
// Set as the last step of prepare(), so a value means that the whole start succeeded.
std::optional<JvmDevice::StoreAnswer> g_running;

void JNICALL nativeRunOnGLThread(JNIEnv* env, jclass, jobject runnable, jfloat gameSeconds) {
    GlThreadAnswers::queue(env, runnable, static_cast<float>(gameSeconds));
}

// A phone's video covers the game: it goes to the background and comes back when the video ends.
void JNICALL nativeReturnFromVideo(JNIEnv*, jclass) {
    if (engine::Application* application = engine::Application::getInstance()) {
        application->onEnterBackground();
        application->onEnterForeground();
    }
}

bool registerDeviceNative(JNIEnv* env) {
    jclass type = engine::JniHelper::findClass(env, DEVICE_CLASS);
    if (type == nullptr) return false;
    // Names and signatures must match the native methods the Java class declares:
    // (Ljava/lang/Runnable;F)V takes a Runnable and a float and returns nothing.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("nativeRunOnGLThread"), const_cast<char*>("(Ljava/lang/Runnable;F)V"),
         reinterpret_cast<void*>(nativeRunOnGLThread)},
        {const_cast<char*>("nativeReturnFromVideo"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(nativeReturnFromVideo)},
    };
    const bool bound = env->RegisterNatives(type, methods, 2) == JNI_OK;
    env->DeleteLocalRef(type);
    // clearException() stands first so that it runs even when binding failed, as RegisterNatives
    // leaves an exception pending for a method it cannot find.
    return !engine::JniHelper::clearException(env, "device: RegisterNatives") && bound;
}

// The loader of the stand-ins, so that threads Java did not start find them too.
void useStandinLoader(JNIEnv* env) {
    jclass log = engine::JniHelper::findClass(env, CALL_LOG_CLASS);
    // A failure here is not reported: prepare() goes on, and its own class lookups decide whether
    // the start fails.
    if (log == nullptr) return;
    jmethodID get = env->GetStaticMethodID(log, "applicationLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = get != nullptr ? env->CallStaticObjectMethod(log, get) : nullptr;
    if (!engine::JniHelper::clearException(env, "device: the class loader") && loader != nullptr)
        engine::JniHelper::setClassLoader(loader);
    if (loader != nullptr) env->DeleteLocalRef(loader);
    env->DeleteLocalRef(log);
}

}  // namespace

// The match is exact, so "Accept" or an empty name gives nothing. The words must stay those of
// nameOf().
std::optional<JvmDevice::StoreAnswer> JvmDevice::storeAnswerNamed(const std::string& name) {
    if (name == "accept") return StoreAnswer::Accept;
    if (name == "cancel") return StoreAnswer::Cancel;
    if (name == "fail") return StoreAnswer::Fail;
    return std::nullopt;
}

const char* JvmDevice::nameOf(StoreAnswer answer) {
    switch (answer) {
        case StoreAnswer::Accept:
            return "accept";
        case StoreAnswer::Cancel:
            return "cancel";
        case StoreAnswer::Fail:
            return "fail";
    }
    // Reached only by a value outside the enumeration; without a default case, a compiler can warn
    // when a new answer is missing above.
    return "accept";
}

namespace {

// Any thread: everything of the start but the per-frame answers.
bool prepare(JavaVM* vm, JvmDevice::StoreAnswer answer) {
    engine::JniHelper::setJavaVM(vm);
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) {
        QV_LOGE("device: no JNI environment on this thread");
        return false;
    }
    useStandinLoader(env);
    if (!registerDeviceNative(env) || !PlatformNatives::registerNatives(env) ||
        !FacebookNatives::registerNatives(env)) {
        QV_LOGE("device: the stand-in classes are not on the Java class path; their natives could not be registered");
        return false;
    }
    // The natives are bound by now, since Java code set off by Device.start may call them, and an
    // unbound native throws UnsatisfiedLinkError.
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, DEVICE_CLASS, "start", "(Ljava/lang/String;)V")) {
        QV_LOGE("device: the stand-ins' device did not start");
        return false;
    }
    jstring name = info.env->NewStringUTF(JvmDevice::nameOf(answer));
    info.env->CallStaticVoidMethod(info.classID, info.methodID, name);
    const bool thrown = engine::JniHelper::clearException(info.env, "device: Device.start");
    info.env->DeleteLocalRef(name);
    info.env->DeleteLocalRef(info.classID);
    if (thrown) return false;
    g_running = answer;
    return true;
}

void runAnswersEachFrame() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        &g_answersTarget, [](float dt) { GlThreadAnswers::runDue(dt); }, 0, false);
}

}  // namespace

bool JvmDevice::start(JavaVM* vm, StoreAnswer answer) {
    // The callback is scheduled only after success, so a failed start leaves none behind.
    if (!prepare(vm, answer)) return false;
    runAnswersEachFrame();
    return true;
}

void JvmDevice::startInBackground(std::function<JavaVM*()> createVm, StoreAnswer answer) {
    // No answer is queued before the device starts, so the frames may look for them at once.
    runAnswersEachFrame();
    // The lambda owns its copies, because the thread may outlive this call.
    engine::JniHelper::startJavaVM([createVm = std::move(createVm), answer] {
        JavaVM* vm = createVm();
        if (vm == nullptr) return false;
        // The thread that creates a VM is attached to it, so prepare() can use JNI here; it must
        // end before the detach, which makes its JNIEnv invalid.
        const bool started = prepare(vm, answer);
        // The thread ends here; the threads that call later attach themselves.
        vm->DetachCurrentThread();
        return started;
    });
}

bool JvmDevice::awaitStart() { return engine::JniHelper::awaitJavaVMStart(); }

void JvmDevice::stop() {
    if (engine::Director* director = engine::Director::getInstance())
        director->getScheduler()->unscheduleUpdate(&g_answersTarget);
    if (engine::JniHelper::getJavaVM() != nullptr) engine::JniStaticCall::callVoid(DEVICE_CLASS, "stop", "()V");
    // Emptied after the Java device's stop, so that answers queued up to then are dropped too.
    GlThreadAnswers::clear();
    g_running.reset();
}

std::optional<JvmDevice::StoreAnswer> JvmDevice::running() {
    // The result is not needed: a failed start leaves g_running empty.
    engine::JniHelper::awaitJavaVMStart();
    return g_running;
}

std::map<std::string, int> JvmDevice::takeAnsweredCalls() {
    std::map<std::string, int> counts;
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, CALL_LOG_CLASS, "take", "()[Ljava/lang/String;")) return counts;
    auto taken = static_cast<jobjectArray>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    if (!engine::JniHelper::clearException(info.env, "device: CallLog.take") && taken != nullptr) {
        // One array goes in, so there is one column, and front() holds all the calls.
        const std::vector<std::vector<std::string>> columns = engine::readStringColumns(info.env, {taken});
        // The key is the text before the first parenthesis: "A.b(1)" and "A.b(2)" count as "A.b"
        // twice. Without a parenthesis find() gives npos, and substr() keeps the whole text.
        for (const std::string& call : columns.front()) ++counts[call.substr(0, call.find('('))];
    }
    if (taken != nullptr) info.env->DeleteLocalRef(taken);
    info.env->DeleteLocalRef(info.classID);
    return counts;
}

std::string JvmDevice::orderId(int n) {
    // As Device.java numbers them.
    char text[32];
    // The upper part goes up by one every 10000 orders: 1 gives GPA.3300-0001 and 10000 gives
    // GPA.3301-0000.
    std::snprintf(text, sizeof text, "GPA.%04d-%04d", 3300 + n / 10000, n % 10000);
    return text;
}

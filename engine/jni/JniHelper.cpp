#include "engine/jni/JniHelper.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/jni/JniText.h"

namespace engine {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// The application's class loader and its loadClass method, as global state of the VM.
std::mutex g_loaderMutex;
jobject g_classLoader = nullptr;
jmethodID g_loadClass = nullptr;

std::mutex g_missingMutex;
std::set<std::string>& missingLogged() {
    static std::set<std::string> logged;
    return logged;
}

void logMissingOnce(const std::string& what) {
    std::lock_guard<std::mutex> lock(g_missingMutex);
    if (missingLogged().insert(what).second)
        QV_LOGW("jni: %s not found; the call falls back to its default", what.c_str());
}

// Detaches a native thread that getEnv attached, when the thread ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// A start of the VM under way on its own thread.
struct VmStart {
    std::mutex mutex;
    std::condition_variable ended;
    std::atomic<bool> running{false};
    bool succeeded = true;
    std::thread thread;
    ~VmStart() {
        if (thread.joinable()) thread.join();
    }
};
VmStart g_start;
thread_local bool t_startsVm = false;

// Every thread but the starting one waits for a start under way.
void waitForVmStart() {
    if (t_startsVm || !g_start.running.load()) return;
    std::unique_lock<std::mutex> lock(g_start.mutex);
    g_start.ended.wait(lock, [] { return !g_start.running.load(); });
}

void forgetClassLoader(JNIEnv* env) {
    std::lock_guard<std::mutex> lock(g_loaderMutex);
    if (g_classLoader != nullptr && env != nullptr) env->DeleteGlobalRef(g_classLoader);
    g_classLoader = nullptr;
    g_loadClass = nullptr;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    if (vm == nullptr) forgetClassLoader(getEnv());
    g_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    waitForVmStart();
    return g_vm.load();
}

void JniHelper::startJavaVM(std::function<bool()> start) {
    awaitJavaVMStart();
    g_start.running = true;
    g_start.thread = std::thread([start = std::move(start)] {
        t_startsVm = true;
        const bool succeeded = start();
        {
            std::lock_guard<std::mutex> lock(g_start.mutex);
            g_start.succeeded = succeeded;
            g_start.running = false;
        }
        g_start.ended.notify_all();
    });
}

bool JniHelper::awaitJavaVMStart() {
    waitForVmStart();
    if (g_start.thread.joinable() && g_start.thread.get_id() != std::this_thread::get_id()) g_start.thread.join();
    std::lock_guard<std::mutex> lock(g_start.mutex);
    return g_start.succeeded;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        QV_LOGE("jni: GetEnv failed (%d)", static_cast<int>(state));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        QV_LOGE("jni: could not attach the thread to the VM");
        return nullptr;
    }
    t_attachment.vm = vm;
    return env;
}

void JniHelper::setClassLoader(jobject classLoader) {
    JNIEnv* env = getEnv();
    forgetClassLoader(env);
    if (classLoader == nullptr || env == nullptr) return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (loaderClass == nullptr) {
        clearException(env, "FindClass java/lang/ClassLoader");
        return;
    }
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    if (loadClass == nullptr) {
        clearException(env, "ClassLoader.loadClass");
        return;
    }
    std::lock_guard<std::mutex> lock(g_loaderMutex);
    g_classLoader = env->NewGlobalRef(classLoader);
    g_loadClass = loadClass;
}

jclass JniHelper::findClass(JNIEnv* env, const std::string& className) {
    if (env == nullptr || className.empty()) return nullptr;
    std::string dotted = className;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        if (g_classLoader != nullptr) {
            loader = env->NewLocalRef(g_classLoader);
            loadClass = g_loadClass;
        }
    }
    jclass found = nullptr;
    if (loader != nullptr) {
        jstring name = newJavaString(env, dotted);
        if (name != nullptr) {
            found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
            env->DeleteLocalRef(name);
        }
        env->DeleteLocalRef(loader);
    } else {
        std::string slashed = dotted;
        std::replace(slashed.begin(), slashed.end(), '.', '/');
        found = env->FindClass(slashed.c_str());
    }
    if (env->ExceptionCheck()) {
        // ClassNotFoundException / NoClassDefFoundError: the class is absent, which callers log once.
        env->ExceptionClear();
        if (found != nullptr) env->DeleteLocalRef(found);
        return nullptr;
    }
    return found;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    info = JniMethodInfo{};
    JNIEnv* env = getEnv();
    if (env == nullptr) return false;
    jclass found = findClass(env, className);
    if (found == nullptr) {
        logMissingOnce(std::string("class ") + className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (method == nullptr || env->ExceptionCheck()) {
        env->ExceptionClear();
        env->DeleteLocalRef(found);
        logMissingOnce(std::string("method ") + className + "." + methodName + signature);
        return false;
    }
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

bool JniHelper::clearException(JNIEnv* env, const char* context) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = "an exception";
    if (thrown != nullptr) {
        jclass thrownClass = env->GetObjectClass(thrown);
        jmethodID toString = env->GetMethodID(thrownClass, "toString", "()Ljava/lang/String;");
        if (toString != nullptr) {
            auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            } else if (text != nullptr) {
                description = javaStringToUtf8(env, text);
            }
            if (text != nullptr) env->DeleteLocalRef(text);
        } else {
            env->ExceptionClear();
        }
        env->DeleteLocalRef(thrownClass);
        env->DeleteLocalRef(thrown);
    }
    QV_LOGW("jni: %s threw %s; cleared", context, description.c_str());
    return true;
}

void JniHelper::resetMissingLog() {
    std::lock_guard<std::mutex> lock(g_missingMutex);
    missingLogged().clear();
}

}  // namespace engine

#pragma once
// The bridge to the Java side: the JavaVM the library runs in, the JNI environment of the calling
// thread, class lookup through the application's class loader, static method lookup and the
// check for pending Java exceptions.
//
// Without a JavaVM (a host or test that runs no Java) every lookup fails quietly and callers fall
// back to their defaults; nothing here needs libjvm at link time.

#include <jni.h>

#include <functional>
#include <string>

namespace engine {

// A resolved static method. The class is a local reference of the env; the caller deletes it
// (JniStaticCall does).
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    JniHelper() = delete;

    // The VM that loaded the library (null forgets it and the class loader).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The env of the calling thread; a native thread is attached on first use and detached when
    // it ends. Null without a VM.
    static JNIEnv* getEnv();

    // Runs `start` on a thread of its own: it creates the VM, calls setJavaVM and prepares what
    // the calls need. Until it returns, getJavaVM() and getEnv() on every other thread wait for
    // it, so that no call made meanwhile is lost. One start at a time.
    static void startJavaVM(std::function<bool()> start);
    // Waits for a start under way to end; the last start's answer, or true when none ran.
    static bool awaitJavaVMStart();

    // The application's class loader (a global reference is kept; null forgets it). Without
    // one, classes are found with FindClass, which on a thread that Java did not start sees only
    // the system class path.
    static void setClassLoader(jobject classLoader);

    // The class of a name written with slashes ("a/b/C") or dots ("a.b.C"); a new local
    // reference, or null (any exception cleared) when it does not exist.
    static jclass findClass(JNIEnv* env, const std::string& className);

    // Resolves a static method on the env of the calling thread. False when there is no VM, or
    // the class or the method does not exist; each missing class or method is logged once.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // Clears a pending Java exception and logs it with the context. True when there was one.
    static bool clearException(JNIEnv* env, const char* context);

    // Forgets which absent classes and methods were already logged (tests).
    static void resetMissingLog();
};

}  // namespace engine

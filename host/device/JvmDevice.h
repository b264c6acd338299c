#pragma once
// The host's device: the game's platform calls answered by the Java stand-ins in a Java VM,
// through the game's natives, as on a phone. The store and the advert SDK answer from Java
// threads; their answers reach the game on the GL thread.

#include <jni.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

class JvmDevice {
public:
    enum class StoreAnswer { Accept, Cancel, Fail };

    JvmDevice() = delete;

    // "accept", "cancel" or "fail".
    static std::optional<StoreAnswer> storeAnswerNamed(const std::string& name);
    static const char* nameOf(StoreAnswer answer);

    // Points the library at the VM, registers the game's natives and the device's, turns the
    // stand-ins' device on and runs the queued answers on the running Director each frame.
    // False, with the reason logged, when the stand-ins are not on the VM's class path.
    static bool start(JavaVM* vm, StoreAnswer answer);
    // The same start, with the VM that `createVm` makes (null when it could not), on a thread of
    // its own while the caller goes on; the library's JNI calls wait for it to end. GL thread.
    static void startInBackground(std::function<JavaVM*()> createVm, StoreAnswer answer);
    // Waits for a start in the background to end: false when the VM or the device did not start.
    static bool awaitStart();
    // Turns the stand-ins' device off and drops queued answers.
    static void stop();
    // The store's answer while the device runs; nothing without it (after a start under way).
    static std::optional<StoreAnswer> running();
    // The calls the stand-ins recorded since the last take, counted by "Class.method".
    static std::map<std::string, int> takeAnsweredCalls();
    // The order id that the store gives the n-th purchase it accepts since the start (from 1).
    static std::string orderId(int n);
};

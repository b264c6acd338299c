#pragma once
// One call of a static Java method: the class and method are looked up on the env of the calling
// thread, texts become Java strings (from UTF-16), the method runs, a pending exception is
// cleared and logged, and every local reference made here is deleted. When the class or the
// method is absent (or there is no VM) nothing is called and the caller's default comes back.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/jni/JniHelper.h"

namespace engine {

class JniStaticCall {
public:
    JniStaticCall(const char* className, const char* methodName, const char* signature);
    ~JniStaticCall();
    JniStaticCall(const JniStaticCall&) = delete;
    JniStaticCall& operator=(const JniStaticCall&) = delete;

    // False when the class or the method was not found.
    bool found() const { return found_; }

    template <typename... Args>
    static void callVoid(const char* className, const char* methodName, const char* signature, const Args&... args) {
        JniStaticCall call(className, methodName, signature);
        call.invokeVoid(args...);
    }
    // The method's answer; false when it could not be called or threw.
    template <typename... Args>
    static bool callBoolean(const char* className, const char* methodName, const char* signature, const Args&... args) {
        JniStaticCall call(className, methodName, signature);
        return call.invokeBoolean(args...);
    }
    // The method's answer; 0 when it could not be called or threw.
    template <typename... Args>
    static int callInt(const char* className, const char* methodName, const char* signature, const Args&... args) {
        JniStaticCall call(className, methodName, signature);
        return call.invokeInt(args...);
    }
    // The returned text; nullopt when it could not be called, threw or returned null.
    template <typename... Args>
    static std::optional<std::string> callString(const char* className, const char* methodName, const char* signature,
                                                 const Args&... args) {
        JniStaticCall call(className, methodName, signature);
        return call.invokeString(args...);
    }

    template <typename... Args>
    void invokeVoid(const Args&... args) {
        if (!prepare(args...)) return;
        info_.env->CallStaticVoidMethodA(info_.classID, info_.methodID, values_.data());
        finish();
    }
    template <typename... Args>
    bool invokeBoolean(const Args&... args) {
        if (!prepare(args...)) return false;
        const jboolean answer = info_.env->CallStaticBooleanMethodA(info_.classID, info_.methodID, values_.data());
        return finish() && answer == JNI_TRUE;
    }
    template <typename... Args>
    int invokeInt(const Args&... args) {
        if (!prepare(args...)) return 0;
        const jint answer = info_.env->CallStaticIntMethodA(info_.classID, info_.methodID, values_.data());
        return finish() ? static_cast<int>(answer) : 0;
    }
    template <typename... Args>
    std::optional<std::string> invokeString(const Args&... args) {
        if (!prepare(args...)) return std::nullopt;
        auto answer =
            static_cast<jstring>(info_.env->CallStaticObjectMethodA(info_.classID, info_.methodID, values_.data()));
        if (!finish() || answer == nullptr) return std::nullopt;
        locals_.push_back(answer);
        return readString(answer);
    }

private:
    template <typename... Args>
    bool prepare(const Args&... args) {
        if (!found_) return false;
        values_.clear();
        values_.reserve(sizeof...(Args) + 1);
        (add(args), ...);
        values_.push_back(jvalue{});  // keeps data() valid for a method without arguments
        return !conversionFailed_;
    }
    // After the call: clears a pending exception; false when there was one.
    bool finish();
    std::string readString(jstring text);

    void add(const char* text) { addText(text != nullptr ? std::string_view(text) : std::string_view()); }
    void add(const std::string& text) { addText(text); }
    void add(std::string_view text) { addText(text); }
    void add(int value);
    void add(bool value);
    void add(double value);
    void addText(std::string_view text);

    JniMethodInfo info_;
    std::string context_;
    bool found_ = false;
    bool conversionFailed_ = false;
    std::vector<jvalue> values_;
    std::vector<jobject> locals_;
};

}  // namespace engine

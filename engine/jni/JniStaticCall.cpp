#include "engine/jni/JniStaticCall.h"

#include "engine/jni/JniText.h"

namespace engine {

JniStaticCall::JniStaticCall(const char* className, const char* methodName, const char* signature)
    : context_(std::string(className) + "." + methodName) {
    found_ = JniHelper::getStaticMethodInfo(info_, className, methodName, signature);
}

JniStaticCall::~JniStaticCall() {
    if (info_.env == nullptr) return;
    for (jobject local : locals_) info_.env->DeleteLocalRef(local);
    if (info_.classID != nullptr) info_.env->DeleteLocalRef(info_.classID);
}

bool JniStaticCall::finish() { return !JniHelper::clearException(info_.env, context_.c_str()); }

std::string JniStaticCall::readString(jstring text) { return javaStringToUtf8(info_.env, text); }

void JniStaticCall::add(int value) {
    jvalue v{};
    v.i = static_cast<jint>(value);
    values_.push_back(v);
}

void JniStaticCall::add(bool value) {
    jvalue v{};
    v.z = value ? JNI_TRUE : JNI_FALSE;
    values_.push_back(v);
}

void JniStaticCall::add(double value) {
    jvalue v{};
    v.d = static_cast<jdouble>(value);
    values_.push_back(v);
}

void JniStaticCall::addText(std::string_view text) {
    jvalue v{};
    jstring made = newJavaString(info_.env, text);
    if (made == nullptr) {
        conversionFailed_ = true;
    } else {
        locals_.push_back(made);
    }
    v.l = made;
    values_.push_back(v);
}

}  // namespace engine

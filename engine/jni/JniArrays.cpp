#include "engine/jni/JniArrays.h"

#include <algorithm>

#include "engine/jni/JniHelper.h"
#include "engine/jni/JniText.h"

namespace engine {

jobjectArray newJavaStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (stringClass == nullptr) {
        JniHelper::clearException(env, "FindClass java/lang/String");
        return nullptr;
    }
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (array == nullptr) {
        JniHelper::clearException(env, "NewObjectArray");
        return nullptr;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        jstring text = newJavaString(env, texts[i]);
        if (text == nullptr) continue;
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        env->DeleteLocalRef(text);
        if (JniHelper::clearException(env, "SetObjectArrayElement")) break;
    }
    return array;
}

std::vector<std::vector<std::string>> readStringColumns(JNIEnv* env, std::initializer_list<jobjectArray> arrays) {
    jsize count = -1;
    for (jobjectArray array : arrays) {
        const jsize length = array != nullptr ? env->GetArrayLength(array) : 0;
        count = count < 0 ? length : std::min(count, length);
    }
    std::vector<std::vector<std::string>> columns;
    columns.reserve(arrays.size());
    for (jobjectArray array : arrays) {
        std::vector<std::string>& column = columns.emplace_back();
        column.reserve(static_cast<size_t>(std::max<jsize>(count, 0)));
        for (jsize i = 0; i < count; ++i) {
            auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            if (JniHelper::clearException(env, "GetObjectArrayElement")) {
                column.emplace_back();
                continue;
            }
            column.push_back(javaStringToUtf8(env, element));
            if (element != nullptr) env->DeleteLocalRef(element);
        }
    }
    return columns;
}

}  // namespace engine

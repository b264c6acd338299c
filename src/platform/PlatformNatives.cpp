/*
 * Receives the calls from Java and passes them to PlatformHelper (adverts) and PurchaseRelay
 * (purchases), converting strings and integers on the way. JNI_OnLoad runs first and stores the
 * VM, on which the later environment and class lookups depend. registerNatives binds the same
 * exported functions through explicit tables, whose names and signatures must match the Java
 * declarations.
 */
#include "platform/PlatformNatives.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/JniArrays.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniText.h"
#include "platform/JavaClasses.h"
#include "platform/PlatformHelper.h"
#include "platform/PurchaseRelay.h"

using engine::javaStringToUtf8;
using engine::JniHelper;

extern "C" {

// The VM has to be stored before getEnv is asked for an environment. Returning JNI_ERR makes Java
// refuse the library, so that is kept for the case where no environment can be had.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniHelper::setJavaVM(vm);
    JNIEnv* env = JniHelper::getEnv();
    if (env == nullptr) return JNI_ERR;
    // The loader of the application's classes, for lookups on threads that Java did not start.
    jclass appClass = env->FindClass(JavaClasses::APP_JNI_HELPER);
    if (appClass == nullptr) {
        // A failed FindClass leaves an exception pending, which would surface in Java once this
        // function returns. It is cleared and the library still loads, just without a stored class
        // loader.
        JniHelper::clearException(env, "JNI_OnLoad");
        return JNI_VERSION_1_6;
    }
    // The class of a jclass is java.lang.Class, which is where getClassLoader is declared.
    jclass classClass = env->GetObjectClass(appClass);
    jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getClassLoader != nullptr ? env->CallObjectMethod(appClass, getClassLoader) : nullptr;
    // A throwing call must not have its result used, so the exception check comes before the
    // loader is stored. A missing method gives a null loader and ends here as well.
    if (!JniHelper::clearException(env, "JNI_OnLoad") && loader != nullptr) JniHelper::setClassLoader(loader);
    if (loader != nullptr) env->DeleteLocalRef(loader);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(appClass);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AdHelper_nativeVideoAdReady(JNIEnv*, jclass) {
    PlatformHelper::onVideoReady();
}

JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AdHelper_nativeVideoAdComplete(JNIEnv*, jclass) {
    PlatformHelper::onVideoComplete();
}

// Does nothing with the credits, but has to exist because the advert table below takes its
// address.
JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AdHelper_nativeOnOfferwall(JNIEnv*, jclass, jint) {}

JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AppJniHelper_nativeBuyItemFinished(
    JNIEnv* env, jclass, jstring productId, jstring payload, jstring storeText, jint storeValue) {
    // Copies, so that the purchase flow may keep them.
    PurchaseRelay::purchaseFinished(javaStringToUtf8(env, productId), javaStringToUtf8(env, payload),
                                    javaStringToUtf8(env, storeText), static_cast<int>(storeValue));
}

JNIEXPORT jobjectArray JNICALL Java_com_maplorix_quorvanti_AppJniHelper_nativeGetProductIdArray(JNIEnv* env, jclass) {
    return engine::newJavaStringArray(env, PurchaseRelay::getProductIdArray());
}

JNIEXPORT jint JNICALL Java_com_maplorix_quorvanti_AppJniHelper_nativeGetItemPrice(JNIEnv* env, jclass,
                                                                                   jstring productId) {
    return static_cast<jint>(PurchaseRelay::getItemPrice(javaStringToUtf8(env, productId)));
}

}  // extern "C"

namespace {
// Registers one table on one class. False means that the class was not found or that the
// registration failed; neither leaves an exception pending from RegisterNatives.
bool bind(JNIEnv* env, const char* className, const JNINativeMethod* methods, int count) {
    jclass type = JniHelper::findClass(env, className);
    if (type == nullptr) {
        QV_LOGW("platform: class %s absent; its natives are not registered", className);
        return false;
    }
    // RegisterNatives reports a missing Java method both by its result and by a pending exception.
    // The local reference may be deleted while the exception is pending; after that the exception
    // is cleared, even when the result alone already tells of the failure.
    const bool bound = env->RegisterNatives(type, methods, count) == JNI_OK;
    env->DeleteLocalRef(type);
    if (JniHelper::clearException(env, className) || !bound) {
        QV_LOGE("platform: the natives of %s could not be registered", className);
        return false;
    }
    return true;
}

// JNINativeMethod holds its function as void*, so each differently typed native is cast here.
template <typename F>
void* address(F function) {
    return reinterpret_cast<void*>(function);
}
}  // namespace

bool PlatformNatives::registerNatives(JNIEnv* env) {
    if (env == nullptr) return false;
    // The casts are for jni.h variants that declare the name and signature fields as plain char*.
    // In a signature the parameters stand in brackets before the result: (I)V takes one int and
    // returns nothing. The environment and class parameters of the C++ function are not part of
    // it.
    const JNINativeMethod advert[] = {
        {const_cast<char*>("nativeVideoAdReady"), const_cast<char*>("()V"),
         address(Java_com_maplorix_quorvanti_AdHelper_nativeVideoAdReady)},
        {const_cast<char*>("nativeVideoAdComplete"), const_cast<char*>("()V"),
         address(Java_com_maplorix_quorvanti_AdHelper_nativeVideoAdComplete)},
        {const_cast<char*>("nativeOnOfferwall"), const_cast<char*>("(I)V"),
         address(Java_com_maplorix_quorvanti_AdHelper_nativeOnOfferwall)},
    };
    const JNINativeMethod purchase[] = {
        {const_cast<char*>("nativeBuyItemFinished"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"),
         address(Java_com_maplorix_quorvanti_AppJniHelper_nativeBuyItemFinished)},
        {const_cast<char*>("nativeGetProductIdArray"), const_cast<char*>("()[Ljava/lang/String;"),
         address(Java_com_maplorix_quorvanti_AppJniHelper_nativeGetProductIdArray)},
        {const_cast<char*>("nativeGetItemPrice"), const_cast<char*>("(Ljava/lang/String;)I"),
         address(Java_com_maplorix_quorvanti_AppJniHelper_nativeGetItemPrice)},
    };
    // Both results are taken before they are combined; calling bind inside the && would skip the
    // purchase natives whenever the advert class failed. The count 3 must follow the number of
    // rows in each table, since bind gets only a pointer.
    const bool advertBound = bind(env, JavaClasses::AD_HELPER, advert, 3);
    const bool purchaseBound = bind(env, JavaClasses::APP_JNI_HELPER, purchase, 3);
    return advertBound && purchaseBound;
}

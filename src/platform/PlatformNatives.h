#pragma once
// The natives that the Java side calls, always on the GL thread: the advert natives of
// com.maplorix.quorvanti.AdHelper and the purchase natives of com.maplorix.quorvanti.AppJniHelper.
// They are exported under their JNI names and can also be registered explicitly.

#include <jni.h>

extern "C" {
// Keeps the VM and the application's class loader when Java loads the library.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AdHelper_nativeVideoAdReady(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AdHelper_nativeVideoAdComplete(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AdHelper_nativeOnOfferwall(JNIEnv* env, jclass type, jint credits);
JNIEXPORT void JNICALL Java_com_maplorix_quorvanti_AppJniHelper_nativeBuyItemFinished(
    JNIEnv* env, jclass type, jstring productId, jstring payload, jstring storeText, jint storeValue);
JNIEXPORT jobjectArray JNICALL Java_com_maplorix_quorvanti_AppJniHelper_nativeGetProductIdArray(JNIEnv* env,
                                                                                                jclass type);
JNIEXPORT jint JNICALL Java_com_maplorix_quorvanti_AppJniHelper_nativeGetItemPrice(JNIEnv* env, jclass type,
                                                                                   jstring productId);
}

class PlatformNatives {
public:
    PlatformNatives() = delete;
    // Binds the natives to their Java classes (for a loader that does not look them up by name).
    // False when a class is absent or refuses them; the exception is cleared and logged.
    static bool registerNatives(JNIEnv* env);
};

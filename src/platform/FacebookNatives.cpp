/*
 * Receives the calls of the Java class, converts their JNI values and passes them on at once,
 * keeping nothing itself. Login, logout, share and post results and the token go to the current
 * FacebookHelper, game requests to GameRequestsManager, and the user and friends to UsersManager.
 * registerNatives binds the same functions by a table of names and signatures, so a native that
 * changes must be changed in its function, in the header and in that table.
 */
#include "platform/FacebookNatives.h"

#include "engine/base/Log.h"
#include "engine/jni/JniArrays.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniText.h"
#include "platform/FacebookHelper.h"
#include "platform/GameRequestsManager.h"
#include "platform/JavaClasses.h"
#include "platform/UsersManager.h"

using engine::javaStringToUtf8;

extern "C" {

// A jboolean is an 8-bit number, so the comparison makes a real bool of it; only the value 1
// counts as true.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnLogin(JNIEnv*, jclass, jboolean ok) {
    FacebookHelper::getInstance()->onLogin(ok == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnLogout(JNIEnv*, jclass, jboolean ok) {
    FacebookHelper::getInstance()->onLogout(ok == JNI_TRUE);
}

// The code is passed on unchanged; its meaning is left to the share listener.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnShare(JNIEnv*, jclass, jint result) {
    FacebookHelper::getInstance()->onShare(static_cast<int>(result));
}

JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnGameRequestPost(JNIEnv*, jclass,
                                                                                               jint result) {
    FacebookHelper::getInstance()->onGameRequestPost(static_cast<int>(result));
}

// The manager gets the raw text and does the parsing, so text that is not JSON is dealt with
// there.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnGameRequestFetched(JNIEnv* env, jclass,
                                                                                                  jstring list) {
    GameRequestsManager::getInstance().onGameRequestFetched(javaStringToUtf8(env, list));
}

// Answers the Java call deleteRequest. The id must be the one that was sent, because the manager
// looks it up among its pending deletions.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnRequestDeleted(JNIEnv* env, jclass,
                                                                                              jstring requestId,
                                                                                              jboolean ok) {
    GameRequestsManager::getInstance().onRequestAccepted(javaStringToUtf8(env, requestId), ok == JNI_TRUE);
}

// Replaces the token held before; the client keeps a single one.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetToken(JNIEnv* env, jclass,
                                                                                      jstring token) {
    FacebookHelper::getInstance()->setToken(javaStringToUtf8(env, token));
}

JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetUser(JNIEnv* env, jclass, jstring id,
                                                                                     jstring name, jstring pictureUrl) {
    UsersManager::getInstance().setUser(javaStringToUtf8(env, id), javaStringToUtf8(env, name),
                                        javaStringToUtf8(env, pictureUrl));
}

JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetFriends(JNIEnv* env, jclass,
                                                                                        jobjectArray ids,
                                                                                        jobjectArray names,
                                                                                        jobjectArray pictureUrls) {
    // The columns come back in the order of the braces, so 0 is ids, 1 is names and 2 is
    // pictureUrls; change both lines together.
    const auto columns = engine::readStringColumns(env, {ids, names, pictureUrls});
    UsersManager::getInstance().setFriends(columns[0], columns[1], columns[2]);
}

JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetAllFriends(JNIEnv* env, jclass,
                                                                                           jobjectArray ids,
                                                                                           jobjectArray names,
                                                                                           jobjectArray pictureUrls) {
    // Same column order as in nativeSetFriends, but the result goes to the separate setAllFriends.
    const auto columns = engine::readStringColumns(env, {ids, names, pictureUrls});
    UsersManager::getInstance().setAllFriends(columns[0], columns[1], columns[2]);
}

}  // extern "C"

namespace {
// A template, because the natives have different parameter lists while the table's function field
// is a plain void pointer.
template <typename F>
void* address(F function) {
    return reinterpret_cast<void*>(function);
}
// Some versions of jni.h declare the table's texts as char* and others as const char*; dropping
// the const suits both, and registration does not write to them.
char* text(const char* value) { return const_cast<char*>(value); }
}  // namespace

bool FacebookNatives::registerNatives(JNIEnv* env) {
    if (env == nullptr) return false;
    // Three String arrays and no result, shared by the two friend lists.
    constexpr const char* ARRAYS = "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V";
    const JNINativeMethod methods[] = {
        {text("nativeOnLogin"), text("(Z)V"), address(Java_com_game_framework_facebook_FacebookHelper_nativeOnLogin)},
        {text("nativeOnLogout"), text("(Z)V"), address(Java_com_game_framework_facebook_FacebookHelper_nativeOnLogout)},
        {text("nativeOnShare"), text("(I)V"), address(Java_com_game_framework_facebook_FacebookHelper_nativeOnShare)},
        {text("nativeOnGameRequestPost"), text("(I)V"),
         address(Java_com_game_framework_facebook_FacebookHelper_nativeOnGameRequestPost)},
        {text("nativeOnGameRequestFetched"), text("(Ljava/lang/String;)V"),
         address(Java_com_game_framework_facebook_FacebookHelper_nativeOnGameRequestFetched)},
        {text("nativeOnRequestDeleted"), text("(Ljava/lang/String;Z)V"),
         address(Java_com_game_framework_facebook_FacebookHelper_nativeOnRequestDeleted)},
        {text("nativeSetToken"), text("(Ljava/lang/String;)V"),
         address(Java_com_game_framework_facebook_FacebookHelper_nativeSetToken)},
        {text("nativeSetUser"), text("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         address(Java_com_game_framework_facebook_FacebookHelper_nativeSetUser)},
        {text("nativeSetFriends"), text(ARRAYS),
         address(Java_com_game_framework_facebook_FacebookHelper_nativeSetFriends)},
        {text("nativeSetAllFriends"), text(ARRAYS),
         address(Java_com_game_framework_facebook_FacebookHelper_nativeSetAllFriends)},
    };
    jclass type = engine::JniHelper::findClass(env, JavaClasses::FACEBOOK_HELPER);
    if (type == nullptr) {
        QV_LOGW("platform: class %s absent; its natives are not registered", JavaClasses::FACEBOOK_HELPER);
        return false;
    }
    // The result is kept rather than returned at once, so that the class reference is released on
    // success and on failure alike.
    const bool bound = env->RegisterNatives(type, methods, static_cast<jint>(std::size(methods))) == JNI_OK;
    // This is one of the few JNI calls allowed while an exception is pending, so it may come
    // before the exception is cleared.
    env->DeleteLocalRef(type);
    // clearException stands first so that it runs even when bound is false; otherwise the
    // short-circuit would leave a Java exception pending for the caller.
    if (engine::JniHelper::clearException(env, JavaClasses::FACEBOOK_HELPER) || !bound) {
        QV_LOGE("platform: the natives of %s could not be registered", JavaClasses::FACEBOOK_HELPER);
        return false;
    }
    return true;
}

/*
 * Declares the entry points that the Java class calls and the class that can bind them by table.
 * The functions have C linkage and names built from the Java package, class and method, so
 * renaming either side breaks the lookup by name. They take a jclass because the Java methods are
 * static.
 */
#pragma once
// The natives of com.game.framework.facebook.FacebookHelper, which the Java side calls on the GL
// thread with the results of the social network's client. Exported under their JNI names; they
// can also be registered explicitly.

#include <jni.h>

extern "C" {
// Ends in the login listener of the client that FacebookHelper::getInstance returns at that
// moment.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnLogin(JNIEnv* env, jclass type,
                                                                                     jboolean ok);
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnLogout(JNIEnv* env, jclass type,
                                                                                      jboolean ok);
// The result is a number, not a flag as for login and logout.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnShare(JNIEnv* env, jclass type,
                                                                                     jint result);
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnGameRequestPost(JNIEnv* env, jclass type,
                                                                                               jint result);
// The list is JSON text, and the manager replaces all the requests it holds with it.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnGameRequestFetched(JNIEnv* env,
                                                                                                  jclass type,
                                                                                                  jstring list);
// Reports one deletion; accepting a group of requests leads to one such answer for each request in
// it.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeOnRequestDeleted(JNIEnv* env, jclass type,
                                                                                              jstring requestId,
                                                                                              jboolean ok);
// The token is converted to UTF-8 and stored in the current client, where getToken reads it.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetToken(JNIEnv* env, jclass type,
                                                                                      jstring token);
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetUser(JNIEnv* env, jclass type,
                                                                                     jstring id, jstring name,
                                                                                     jstring pictureUrl);
// The three arrays are handed on as separate columns in the order ids, names, pictureUrls.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetFriends(JNIEnv* env, jclass type,
                                                                                        jobjectArray ids,
                                                                                        jobjectArray names,
                                                                                        jobjectArray pictureUrls);
// Takes the same three arrays as nativeSetFriends but fills another list of UsersManager.
JNIEXPORT void JNICALL Java_com_game_framework_facebook_FacebookHelper_nativeSetAllFriends(JNIEnv* env, jclass type,
                                                                                           jobjectArray ids,
                                                                                           jobjectArray names,
                                                                                           jobjectArray pictureUrls);
}

// Holds the explicit registration only; the natives themselves are free functions, as JNI needs.
class FacebookNatives {
public:
    FacebookNatives() = delete;
    // Binds the natives to the Java class; false when it is absent or refuses them.
    static bool registerNatives(JNIEnv* env);
};

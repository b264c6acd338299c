package com.game.framework.facebook;

import qv.standin.CallLog;

/** Stand-in of the social network's client; declares the Facebook natives. */
public final class FacebookHelper {
    private FacebookHelper() {}

    public static native void nativeOnLogin(boolean ok);

    public static native void nativeOnLogout(boolean ok);

    public static native void nativeOnShare(int result);

    public static native void nativeOnGameRequestPost(int result);

    public static native void nativeOnGameRequestFetched(String list);

    public static native void nativeOnRequestDeleted(String requestId, boolean ok);

    public static native void nativeSetToken(String token);

    public static native void nativeSetUser(String id, String name, String pictureUrl);

    public static native void nativeSetFriends(String[] ids, String[] names, String[] pictureUrls);

    public static native void nativeSetAllFriends(String[] ids, String[] names, String[] pictureUrls);

    public static void login() {
        CallLog.record("FacebookHelper.login");
    }

    public static void logout() {
        CallLog.record("FacebookHelper.logout");
    }

    public static void share(String a, String b, String c, String d, String e) {
        CallLog.record("FacebookHelper.share", a, b, c, d, e);
    }

    public static void shareWithLogin(String a, String b, String c, String d, String e) {
        CallLog.record("FacebookHelper.shareWithLogin", a, b, c, d, e);
    }

    public static void sendObject(String a, String b, String c) {
        CallLog.record("FacebookHelper.sendObject", a, b, c);
    }

    public static void askForObject(String a, String b, String c) {
        CallLog.record("FacebookHelper.askForObject", a, b, c);
    }

    public static void fetchGameRequests() {
        CallLog.record("FacebookHelper.fetchGameRequests");
    }

    public static void deleteRequest(String requestId) {
        CallLog.record("FacebookHelper.deleteRequest", requestId);
    }

    /** What the client does when the network signs the player in: the user first, then the result. */
    public static void reportLogin(String id, String name, String pictureUrl) {
        nativeSetUser(id, name, pictureUrl);
        nativeSetToken("token-of-" + id);
        nativeOnLogin(true);
    }

    public static void reportLoginFailed() {
        nativeOnLogin(false);
    }

    public static void reportLogout() {
        nativeOnLogout(true);
    }

    public static void reportFriends(String[] ids, String[] names, String[] pictureUrls) {
        nativeSetFriends(ids, names, pictureUrls);
    }

    public static void reportAllFriends(String[] ids, String[] names, String[] pictureUrls) {
        nativeSetAllFriends(ids, names, pictureUrls);
    }

    public static void reportGameRequests(String list) {
        nativeOnGameRequestFetched(list);
    }

    public static void reportRequestDeleted(String requestId, boolean ok) {
        nativeOnRequestDeleted(requestId, ok);
    }
}

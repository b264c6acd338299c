package com.maplorix.quorvanti;

import qv.standin.CallLog;

/** Stand-in of the application's advert helper; declares the advert natives. */
public final class AdHelper {
    private AdHelper() {}

    public static native void nativeVideoAdReady();

    public static native void nativeVideoAdComplete();

    public static native void nativeOnOfferwall(int credits);

    public static String getAdId() {
        CallLog.record("AdHelper.getAdId");
        return CallLog.text("AdHelper.getAdId", null);
    }

    /** What the advert SDK's callbacks do on the GL thread. */
    public static void reportVideoReady() {
        nativeVideoAdReady();
    }

    public static void reportVideoComplete() {
        nativeVideoAdComplete();
    }

    public static void reportOfferwall(int credits) {
        nativeOnOfferwall(credits);
    }
}

package com.vostrel;

import qv.standin.CallLog;

/** Stand-in of the advert SDK: rewarded videos. */
public final class Vostrel {
    private Vostrel() {}

    public static void showVideoAd() {
        CallLog.record("Vostrel.showVideoAd");
    }

    public static boolean isVideoAdReady() {
        CallLog.record("Vostrel.isVideoAdReady");
        return CallLog.flag("Vostrel.isVideoAdReady", false);
    }
}

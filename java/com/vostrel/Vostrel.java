package com.vostrel;

import qv.standin.CallLog;
import qv.standin.Device;

/** Stand-in of the advert SDK: rewarded videos (played by the host's device while it is on). */
public final class Vostrel {
    private Vostrel() {}

    public static void showVideoAd() {
        CallLog.record("Vostrel.showVideoAd");
        if (Device.isOn()) Device.playVideo();
    }

    public static boolean isVideoAdReady() {
        CallLog.record("Vostrel.isVideoAdReady");
        if (Device.isOn()) return Device.isVideoReady();
        return CallLog.flag("Vostrel.isVideoAdReady", false);
    }
}

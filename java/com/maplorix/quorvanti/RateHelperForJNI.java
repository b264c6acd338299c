package com.maplorix.quorvanti;

import qv.standin.CallLog;

/** Stand-in of the store-rating prompt. */
public final class RateHelperForJNI {
    private RateHelperForJNI() {}

    public static void rate() {
        CallLog.record("RateHelperForJNI.rate");
    }
}

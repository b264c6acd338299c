package com.maplorix.quorvanti;

import qv.standin.CallLog;

/** Stand-in of the local notifications. */
public final class NotificationHelper {
    private NotificationHelper() {}

    public static void addAlarmRepeat(String title, String text, String action, int id, int delay, int repeat) {
        CallLog.record("NotificationHelper.addAlarmRepeat", title, text, action, id, delay, repeat);
    }

    public static void cancelAlarm(int id) {
        CallLog.record("NotificationHelper.cancelAlarm", id);
    }

    public static void setNotificationHandler(int value) {
        CallLog.record("NotificationHelper.setNotificationHandler", value);
    }
}

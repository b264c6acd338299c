package com.maplorix.quorvanti;

import qv.standin.CallLog;

/** Stand-in of the event statistics. */
public final class EventStatsHelper {
    private EventStatsHelper() {}

    public static void achievementUnlock(String achievement) {
        CallLog.record("EventStatsHelper.achievementUnlock", achievement);
    }

    public static void registrationComplete(String method) {
        CallLog.record("EventStatsHelper.registrationComplete", method);
    }

    public static void contentView(String type, String id, int value) {
        CallLog.record("EventStatsHelper.contentView", type, id, value);
    }

    public static void levelAchieved(int level) {
        CallLog.record("EventStatsHelper.levelAchieved", level);
    }

    public static void spendCredits(String type, String id, double amount) {
        CallLog.record("EventStatsHelper.spendCredits", type, id, amount);
    }

    public static void tutorialComplete() {
        CallLog.record("EventStatsHelper.tutorialComplete");
    }

    public static void trackCustomEvent(String name) {
        CallLog.record("EventStatsHelper.trackCustomEvent", name);
    }

    public static void track_af_logincompleted(String value) {
        CallLog.record("EventStatsHelper.track_af_logincompleted", value);
    }
}

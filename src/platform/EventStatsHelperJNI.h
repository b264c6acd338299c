/*
 * Groups the event calls as static functions without state; the deleted constructor keeps anyone
 * from making an instance, so callers name the class and need no object.
 */
#pragma once
// The event statistics of the Java side.

class EventStatsHelperJNI {
public:
    EventStatsHelperJNI() = delete;
    static void achieveUnlock(const char* achievement);
    static void registerationComplete(const char* method);
    static void contentView(const char* type, const char* id, int value);
    static void levelAchieved(int level);
    static void spendCredits(const char* type, const char* id, double amount);
    static void tutorialComplete();
    static void trackCustomEvent(const char* name);
    static void af_logincomplete(const char* value);
};

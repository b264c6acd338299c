/*
 * Static entry points for setting and cancelling alarms; the deleted constructor keeps the class
 * from being instantiated.
 */
#pragma once
// Local notifications on the Java side.

class NotificationHelperJNI {
public:
    NotificationHelperJNI() = delete;
    static void addAlarmRepeat(const char* title, const char* text, const char* action, int id, int delay, int repeat);
    static void cancelAlarm(int id);
    static void setNotificationHandler(int value);
};

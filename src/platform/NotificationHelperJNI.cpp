/*
 * Forwards three calls to static methods of one Java class through JniStaticCall and holds no
 * state. Each signature string has to agree with the arguments that follow it and with the Java
 * method, since JNI looks a method up by name and signature together.
 */
#include "platform/NotificationHelperJNI.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

using engine::JniStaticCall;

void NotificationHelperJNI::addAlarmRepeat(const char* title, const char* text, const char* action, int id, int delay,
                                           int repeat) {
    // Three strings, then three ints (III), no result (V): a parameter added or reordered here has
    // to change in the signature too.
    JniStaticCall::callVoid(JavaClasses::NOTIFICATION_HELPER, "addAlarmRepeat",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III)V", title, text, action, id,
                            delay, repeat);
}

void NotificationHelperJNI::cancelAlarm(int id) {
    JniStaticCall::callVoid(JavaClasses::NOTIFICATION_HELPER, "cancelAlarm", "(I)V", id);
}

void NotificationHelperJNI::setNotificationHandler(int value) {
    JniStaticCall::callVoid(JavaClasses::NOTIFICATION_HELPER, "setNotificationHandler", "(I)V", value);
}

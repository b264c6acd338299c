/*
 * Sends game events to static methods of one Java class, each as a single JniStaticCall::callVoid
 * with the method's name, its JNI signature and the values. Name and signature are plain text, so
 * the compiler cannot check them against the Java class.
 */
#include "platform/EventStatsHelperJNI.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

using engine::JniStaticCall;

namespace {
// One String argument and no result; shared by the calls that pass a single text.
constexpr const char* kOneText = "(Ljava/lang/String;)V";
}

void EventStatsHelperJNI::achieveUnlock(const char* achievement) {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "achievementUnlock", kOneText, achievement);
}

void EventStatsHelperJNI::registerationComplete(const char* method) {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "registrationComplete", kOneText, method);
}

void EventStatsHelperJNI::contentView(const char* type, const char* id, int value) {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "contentView", "(Ljava/lang/String;Ljava/lang/String;I)V",
                            type, id, value);
}

void EventStatsHelperJNI::levelAchieved(int level) {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "levelAchieved", "(I)V", level);
}

// The D in the signature is a Java double, so it must change together with the type of amount.
void EventStatsHelperJNI::spendCredits(const char* type, const char* id, double amount) {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "spendCredits", "(Ljava/lang/String;Ljava/lang/String;D)V",
                            type, id, amount);
}

void EventStatsHelperJNI::tutorialComplete() {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "tutorialComplete", "()V");
}

void EventStatsHelperJNI::trackCustomEvent(const char* name) {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "trackCustomEvent", kOneText, name);
}

// The Java name differs from the native one, and only the quoted name matters to the call.
void EventStatsHelperJNI::af_logincomplete(const char* value) {
    JniStaticCall::callVoid(JavaClasses::EVENT_STATS_HELPER, "track_af_logincompleted", kOneText, value);
}

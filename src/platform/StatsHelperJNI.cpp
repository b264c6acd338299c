/*
 * Turns each statistics call into a static Java call on one class, giving the method name and its
 * JNI signature as text. Arguments pass through unchanged; filtering has already happened in
 * StatisticsService.
 */
#include "platform/StatsHelperJNI.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

using engine::JniStaticCall;

namespace {
constexpr const char* kStats = JavaClasses::VOSTREL_STATS;
}

void StatsHelperJNI::setDataVersion(int version) { JniStaticCall::callVoid(kStats, "setDataVersion", "(I)V", version); }

void StatsHelperJNI::pay(int stageId, const char* storeText, const char* productId, int price) {
    // Ljava/lang/String; with its semicolon is one String parameter, so this reads int, String,
    // String, int, in the order of the arguments behind it.
    JniStaticCall::callVoid(kStats, "pay", "(ILjava/lang/String;Ljava/lang/String;I)V", stageId, storeText, productId,
                            price);
}

void StatsHelperJNI::levelEnd(int levelCode, bool flag1, bool flag2, int seconds, bool specialSkill) {
    // Z is a Java boolean: I Z Z I Z stands for levelCode, flag1, flag2, seconds and specialSkill.
    JniStaticCall::callVoid(kStats, "levelEnd", "(IZZIZ)V", levelCode, flag1, flag2, seconds, specialSkill);
}

void StatsHelperJNI::setCurrentLevel(int stageId) {
    JniStaticCall::callVoid(kStats, "setCurrentLevel", "(I)V", stageId);
}

void StatsHelperJNI::setIsPay(bool paying) { JniStaticCall::callVoid(kStats, "setIsPay", "(Z)V", paying); }

void StatsHelperJNI::itemUse(int stageId, int id, int count) {
    JniStaticCall::callVoid(kStats, "itemUse", "(III)V", stageId, id, count);
}

void StatsHelperJNI::itemGet(int stageId, int id, int count, int source) {
    JniStaticCall::callVoid(kStats, "itemGet", "(IIII)V", stageId, id, count, source);
}

void StatsHelperJNI::currencyUse(int stageId, int id, int count, int use) {
    JniStaticCall::callVoid(kStats, "currencyUse", "(IIII)V", stageId, id, count, use);
}

void StatsHelperJNI::currencyGet(int stageId, int id, int count, int source) {
    JniStaticCall::callVoid(kStats, "currencyGet", "(IIII)V", stageId, id, count, source);
}

void StatsHelperJNI::customCountEventWithValue(int event, int value) {
    JniStaticCall::callVoid(kStats, "customCountEventWithValue", "(II)V", event, value);
}

#include "platform/AdUtil.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

using engine::JniStaticCall;

void AdUtil::showVideoAd() { JniStaticCall::callVoid(JavaClasses::VOSTREL, "showVideoAd", "()V"); }

bool AdUtil::isVideoAdReady() { return JniStaticCall::callBoolean(JavaClasses::VOSTREL, "isVideoAdReady", "()Z"); }

std::string AdUtil::getAdId() {
    return JniStaticCall::callString(JavaClasses::AD_HELPER, "getAdId", "()Ljava/lang/String;").value_or("");
}

#include "platform/AndroidAppJniUtil.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

using engine::JniStaticCall;

void AndroidAppJniUtil::purchaseItem(const char* productId, const char* payload) {
    JniStaticCall::callVoid(JavaClasses::PURCHASE_HELPER, "purchaseItem", "(Ljava/lang/String;Ljava/lang/String;)V",
                            productId, payload);
}

void AndroidAppJniUtil::setAccountId(const char* accountId) {
    JniStaticCall::callVoid(JavaClasses::PURCHASE_HELPER, "setPurchaseUserAccount", "(Ljava/lang/String;)V", accountId);
}

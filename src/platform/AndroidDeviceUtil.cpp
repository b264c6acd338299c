#include "platform/AndroidDeviceUtil.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

using engine::JniStaticCall;

namespace {
constexpr const char* kTextAnswer = "()Ljava/lang/String;";

std::optional<std::string> text(const char* method) {
    return JniStaticCall::callString(JavaClasses::DEVICE_ID_HELPER, method, kTextAnswer);
}
}  // namespace

std::string AndroidDeviceUtil::getAndroidDeviceIdJNI() { return text("getDeviceId").value_or(""); }

int AndroidDeviceUtil::getVersionCodeJNI() {
    return JniStaticCall::callInt(JavaClasses::DEVICE_ID_HELPER, "getVersionCode", "()I");
}

std::string AndroidDeviceUtil::getVersionNameJNI() { return text("getVersionName").value_or(""); }

std::string AndroidDeviceUtil::getPackageNameJNI() { return text("getPackageName").value_or(""); }

std::string AndroidDeviceUtil::getNewUuidJNI() { return text("getNewUuid").value_or(""); }

std::optional<std::string> AndroidDeviceUtil::getTimeZoneIdJNI() { return text("getTimeZoneID"); }

std::string AndroidDeviceUtil::getBackupDirJNI() { return text("getBackupDir").value_or(""); }

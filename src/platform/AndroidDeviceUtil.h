#pragma once
// Device facts from the Java side. Texts are "" and numbers 0 when the Java side is absent.

#include <optional>
#include <string>

class AndroidDeviceUtil {
public:
    AndroidDeviceUtil() = delete;
    static std::string getAndroidDeviceIdJNI();
    static int getVersionCodeJNI();
    static std::string getVersionNameJNI();
    static std::string getPackageNameJNI();
    static std::string getNewUuidJNI();
    // The time zone id, copied out of Java; nullopt when the Java side is absent or answers null.
    static std::optional<std::string> getTimeZoneIdJNI();
    static std::string getBackupDirJNI();
};

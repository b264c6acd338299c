#pragma once
// The device's language, as the engine numbers it, and as a two-letter code.

#include <string>

namespace engine {

enum class DeviceLanguage : int {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Other = 10,
};

// The code of the device's language: the override when one is set, else the first of LC_ALL,
// LC_MESSAGES and LANG that names a language ("fr_FR.UTF-8" gives "fr"); "en" when none does.
std::string getDeviceLanguageCode();
DeviceLanguage getDeviceLanguage();
// Sets the code the device reports (the host and tests); "" goes back to the environment.
void setDeviceLanguageCode(const std::string& code);

// "zh_TW", "ZH" and "zh" all give Chinese; unknown codes give Other.
DeviceLanguage languageFromCode(const std::string& code);

}  // namespace engine

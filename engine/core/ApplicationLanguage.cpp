/*
 * Finds the device language in two steps: a code comes from the override or the environment, then
 * a fixed table turns it into the enum value. Override, environment values and lookup text all go
 * through the same reduction to bare lower-case letters, so the table needs only plain codes. The
 * override is shared state, read and written under one mutex.
 */
#include "engine/core/ApplicationLanguage.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex& overrideMutex() {
    static std::mutex m;
    return m;
}
std::string& overrideCode() {
    static std::string code;
    return code;
}

// The lower-case letters before the first '_', '-', '.' or '@'.
std::string primaryCode(const std::string& text) {
    std::string code;
    for (char c : text) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // Another character before a separator rejects the whole text: "e1_US" gives "", not "e".
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace

void setDeviceLanguageCode(const std::string& code) {
    std::lock_guard<std::mutex> lock(overrideMutex());
    // Text without a usable code, such as "_US", stores "" and so clears the override.
    overrideCode() = primaryCode(code);
}

std::string getDeviceLanguageCode() {
    {
        // The inner scope frees the lock before the environment is read; the returned copy is made
        // while it is still held.
        std::lock_guard<std::mutex> lock(overrideMutex());
        if (!overrideCode().empty()) return overrideCode();
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string code = primaryCode(value);
        // "C" and "POSIX" name no language.
        if (code.size() >= 2 && code != "posix") return code;
    }
    return "en";
}

DeviceLanguage languageFromCode(const std::string& text) {
    const std::string code = primaryCode(text);
    struct Entry {
        const char* code;
        DeviceLanguage language;
    };
    static const Entry table[] = {
        {"en", DeviceLanguage::English},  {"zh", DeviceLanguage::Chinese}, {"fr", DeviceLanguage::French},
        {"it", DeviceLanguage::Italian},  {"de", DeviceLanguage::German},  {"es", DeviceLanguage::Spanish},
        {"nl", DeviceLanguage::Dutch},    {"ru", DeviceLanguage::Russian}, {"ko", DeviceLanguage::Korean},
        {"ja", DeviceLanguage::Japanese},
    };
    for (const Entry& e : table) {
        if (code == e.code) return e.language;
    }
    return DeviceLanguage::Other;
}

DeviceLanguage getDeviceLanguage() { return languageFromCode(getDeviceLanguageCode()); }

}  // namespace engine

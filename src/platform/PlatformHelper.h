#pragma once
// Services of the platform side that the game asks for (digests, ids).

#include <functional>
#include <string>

class PlatformHelper {
public:
    PlatformHelper() = delete;

    // MD5 of the bytes of the text as 32 lower-case hexadecimal digits.
    static std::string md5(const std::string& text);

    // A new random UUID text: from the platform side when it has registered a source, else a
    // version 4 UUID drawn here from the system's random device.
    static std::string getNewUUID();

    // The platform bridge registers its UUID source; an empty function removes it. A source that
    // answers with the empty text falls back to the native UUID.
    static void setUUIDSource(std::function<std::string()> source);
};

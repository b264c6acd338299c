#pragma once
// A save file around a data text, with the check code the game writes, so that inputs reach the
// parser past the check.

#include <string>
#include <string_view>

#include "document/GameDocument.h"

namespace fuzz {

inline std::string wrappedSave(std::string_view dataText) {
    const std::string data(dataText);
    return R"({"data":)" + data + R"(,"check":")" + GameDocument::getCheckCode(data) + R"("})";
}

}  // namespace fuzz

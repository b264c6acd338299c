#pragma once
// What a typed player name becomes before it is saved: no control characters, no colour marks
// (a name is shown in other players' ranking rows), no invalid UTF-8, no spaces at either end,
// and at most ten characters, never cutting a character in two.

#include <string>

namespace PlayerNameRules {

constexpr int MAX_CHARACTERS = 10;

// Empty when nothing of the text is left.
std::string clean(const std::string& typed);

}  // namespace PlayerNameRules

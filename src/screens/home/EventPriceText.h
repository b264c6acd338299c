#pragma once
// A real-money price of the event pages: cents shown as "$ 4.99".

#include <string>

namespace EventPriceText {
std::string fromCents(int cents);
}  // namespace EventPriceText

#pragma once
// Text <-> number conversions shared by the JSON getters and the string utilities.
// Independent of the C locale; no undefined behaviour for any input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// strtod semantics from the text's start: leading white space skipped, then the longest prefix that
// forms a decimal or 0x-hexadecimal floating number with optional sign, or inf/infinity/nan.
// Overflow gives +-inf, underflow +-0 or a subnormal, as strtod does. 0 when no number starts the text.
// consumed (optional) receives the bytes read, white space included; 0 when no number.
double parseDoublePrefix(std::string_view text, std::size_t* consumed = nullptr);

// Leading white space skipped, optional sign, decimal digits up to the first other character.
// Saturates at the int64 range; 0 when no digits. consumed as above.
std::int64_t parseInt64Prefix(std::string_view text, std::size_t* consumed = nullptr);

// Truncation toward zero, saturating at the int64 range; NaN gives 0.
std::int64_t saturatingDoubleToInt64(double value);

// Shortest text that reads back to the same double. Integral values in plain decimal without an
// exponent (1e21 -> "1000000000000000000000", -0.0 -> "-0"); other values as the shortest of plain
// and exponent forms ("0.1", "1e-07"). Not finite: "inf", "-inf", "nan".
std::string formatDoubleShortest(double value);

}  // namespace engine

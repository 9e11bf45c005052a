// Numbers to text and text to numbers, with the runtime's rules, independent of the C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qorkit {

// Up to 15 significant digits ("%.15g"): whole numbers without a fraction ("1", "-0"), "1e+21",
// "0.333333333333333", "NaN", "Infinity", "-Infinity".
std::string formatNumber(double value);
std::string formatInt(int64_t value);
inline const char* formatBool(bool value) { return value ? "true" : "false"; }

// The leading decimal number of the text (after whitespace: sign, digits, fraction, exponent);
// NaN when there is none. "12px" gives 12, ".5" gives 0.5, "x1" gives NaN.
double parseFloat(std::string_view text);

// The leading integer of the text (after whitespace: sign, then "0x"/"0X" and hex digits or decimal
// digits), wrapped to 32 bits; empty (null) when there is none. "0x1F" gives 31, "12.7" gives 12.
std::optional<int32_t> parseInt(std::string_view text);

}  // namespace qorkit

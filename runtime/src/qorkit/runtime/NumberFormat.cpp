/*
 * Converts between numbers and text without consulting the locale. Both parsers skip leading
 * whitespace, read a numeric prefix and ignore whatever follows it. They differ in how they report
 * a missing number: parseFloat returns NaN, parseInt an empty optional. Nothing here keeps state
 * between calls.
 */
#include "qorkit/runtime/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qorkit {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The -1 for a character that is not a hex digit is what ends the hex loop in parseInt.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::size_t skipSpace(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && isSpace(t[i])) ++i;
    return i;
}

}  // namespace

std::string formatNumber(double value) {
    // to_chars would spell these values "nan" and "inf", so they are handled first.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The longest result at 15 digits, such as -1.23456789012345e-308, takes 22 characters, so 32
    // are enough.
    char buf[32];
    // to_chars with a precision is printf's "%.15g", without printf's dependence on the locale.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

std::string formatInt(int64_t value) { return std::to_string(value); }

double parseFloat(std::string_view t) {
    std::size_t i = skipSpace(t);
    std::size_t start = i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nan("");
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        // j looks ahead so that i passes the 'e' only when an exponent digit follows: "2em" stops
        // after the 2 and gives 2.
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && isDigit(t[j])) {
            while (j < t.size() && isDigit(t[j])) ++j;
            i = j;
        }
    }
    std::string_view number = t.substr(start, i - start);
    bool negative = number[0] == '-';
    // from_chars accepts no leading plus. The minus is taken off too and applied at the end, so
    // "-0" gives -0.0.
    if (number[0] == '+' || negative) number.remove_prefix(1);
    double value = 0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow; tell them apart by the exponent.
        std::size_t e = number.find_first_of("eE");
        bool tiny = e != std::string_view::npos && number.substr(e + 1).find('-') == 0;
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

std::optional<int32_t> parseInt(std::string_view t) {
    std::size_t i = skipSpace(t);
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // Unsigned, so long input wraps modulo 2^64 with defined behaviour and the low 32 bits stay
    // right: "4294967297" ends as 1.
    uint64_t value = 0;
    bool any = false;
    // The prefix counts only when a hex digit follows it; "0x" alone goes to the decimal branch,
    // which reads the 0 and stops at the x.
    if (i + 2 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X') && hexValue(t[i + 2]) >= 0) {
        for (i += 2; i < t.size() && hexValue(t[i]) >= 0; ++i) {
            value = value * 16 + static_cast<uint64_t>(hexValue(t[i]));
            any = true;
        }
    } else {
        for (; i < t.size() && isDigit(t[i]); ++i) {
            value = value * 10 + static_cast<uint64_t>(t[i] - '0');
            any = true;
        }
    }
    if (!any) return std::nullopt;
    // Int arithmetic wraps at 32 bits.
    uint32_t low = static_cast<uint32_t>(negative ? ~value + 1 : value);
    return static_cast<int32_t>(low);
}

}  // namespace qorkit

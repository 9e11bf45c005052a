/*
 * Folds case by range checks on single bytes, without the C library's locale-dependent functions,
 * so the bytes of a multi-byte UTF-8 character pass through unchanged.
 */
#include "nme/utils/AsciiCase.h"

#include <algorithm>

namespace nme::utils {

namespace {
char lowerChar(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char upperChar(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
}  // namespace

std::string AsciiCase::lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), lowerChar);
    return text;
}

std::string AsciiCase::upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), upperChar);
    return text;
}

bool AsciiCase::equalIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also requires equal lengths: "Host" and "hosts" differ, and
    // neither view is read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerChar(x) == lowerChar(y); });
}

}  // namespace nme::utils

/*
 * Moves a position through one string and cuts letters, numbers and delimited pieces out of it.
 * Letter and number scans first skip dividers, then either consume their token or report failure.
 * In strict mode a failure also sets a flag that later successful scans leave set, so a caller can
 * run several scans and check once.
 */
#include "qorkit/display/StringScanner.h"

#include "qorkit/runtime/NumberFormat.h"

#include <limits>

namespace qorkit::display {

StringScanner::StringScanner(std::string text, int startPos, bool strict_) : strict(strict_) {
    init(std::move(text), startPos);
}

void StringScanner::init(std::string text, int startPos) {
    scanString = std::move(text);
    reset(startPos);
}

// The position is not checked here; one beyond the end simply counts as complete.
void StringScanner::reset(int pos) {
    error = false;
    length = static_cast<int>(scanString.size());
    currentPos = pos;
}

std::string StringScanner::get_currentChar() const {
    return currentPos >= 0 && currentPos < length ? scanString.substr(static_cast<std::size_t>(currentPos), 1)
                                                  : std::string();
}

void StringScanner::skipToNextNonDivider() {
    while (currentPos < length && isDivider(charAt(currentPos))) ++currentPos;
}

// An empty target gets code -1, which no character equals, so the scan runs to the end and fails.
bool StringScanner::skipTo(const std::string& target) {
    const int code = target.empty() ? -1 : static_cast<unsigned char>(target[0]);
    while (currentPos < length) {
        if (charAt(currentPos) == code) return true;
        ++currentPos;
    }
    _fail();
    return false;
}

std::optional<std::string> StringScanner::scanToCharCode(int code) {
    const int start = currentPos < 0 ? 0 : currentPos;
    for (int i = start; i < length; ++i) {
        if (charAt(i) == code) {
            // The position rests on the delimiter, so the caller has to step over it with next().
            currentPos = i;
            return scanString.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
        }
    }
    if (currentPos < length) currentPos = length;
    _fail();
    return std::nullopt;
}

std::optional<std::string> StringScanner::scanLetter() {
    skipToNextNonDivider();
    const int c = charAt(currentPos);
    if (currentPos < length && isLetter(c)) {
        ++currentPos;
        return std::string(1, static_cast<char>(c));
    }
    _fail();
    return std::nullopt;
}

std::optional<std::string> StringScanner::scanNumber(bool wholeNumber) {
    skipToNextNonDivider();
    if (currentPos < 0 || currentPos >= length) {
        _fail();
        return std::nullopt;
    }
    const int first = charAt(currentPos);
    if (!isSign(first) && !isNumber(first)) {
        _fail();
        return std::nullopt;
    }
    // A sign is accepted only as the first character, so a second one starts a new number: "10-5"
    // yields "10" and then "-5" without any divider.
    const int start = currentPos++;
    while (currentPos < length) {
        const int c = charAt(currentPos);
        if (isNumber(c) || (!wholeNumber && c == '.')) ++currentPos;
        else break;
    }
    return scanString.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(currentPos - start));
}

// In a non-strict scanner the negative infinity is the only sign of failure.
double StringScanner::scanFloat() {
    const std::optional<std::string> token = scanNumber();
    if (!token) return -std::numeric_limits<double>::infinity();
    return parseFloat(*token);
}

int StringScanner::scanInt() {
    // The token may contain a dot, so "12.7" is consumed whole and gives 12; the next scan does
    // not start at ".7".
    const std::optional<std::string> token = scanNumber();
    if (!token) return 0;
    return parseInt(*token).value_or(0);
}

}  // namespace qorkit::display

// A character scanner over one string for the SVG value readers: letters, number tokens (sign or
// digit first, then digits and dots; no exponent), skipping of dividers (tab, LF, CR, space, comma).
// A strict scanner flags every failed scan in `error` until init or reset.
#pragma once

#include <optional>
#include <string>

namespace qorkit::display {

class StringScanner {
public:
    explicit StringScanner(std::string text = {}, int startPos = 0, bool strict = false);

    void init(std::string text, int startPos = 0);
    void reset(int pos = 0);
    StringScanner& next() {
        ++currentPos;
        return *this;
    }

    bool get_complete() const { return currentPos >= length; }
    int get_currentCharCode() const { return charAt(currentPos); }
    std::string get_currentChar() const;

    void skipToNextNonDivider();
    // Stops on the first character equal to target's first; false at the end.
    bool skipTo(const std::string& target);
    // The text up to (not including) the first character with that code; null when there is none.
    std::optional<std::string> scanToCharCode(int code);
    std::optional<std::string> scanLetter();
    std::optional<std::string> scanNumber(bool wholeNumber = false);
    // Negative infinity when no number stands there.
    double scanFloat();
    // The token's leading whole-number part; 0 when no number stands there.
    int scanInt();

    static bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool isNumber(int c) { return c >= '0' && c <= '9'; }
    static bool isSign(int c) { return c == '+' || c == '-'; }
    static bool isAlphanumeric(int c) { return isLetter(c) || isNumber(c); }
    static bool isWhitespace(int c) { return c == 9 || c == 10 || c == 13 || c == 32; }
    static bool isNewline(int c) { return c == 10 || c == 13; }
    static bool isLowercase(int c) { return c >= 'a' && c <= 'z'; }
    static bool isUppercase(int c) { return c >= 'A' && c <= 'Z'; }
    static bool isDivider(int c) { return isWhitespace(c) || c == ','; }

    int currentPos = 0;
    std::string scanString;
    bool strict = false;
    bool error = false;
    int length = 0;

private:
    int charAt(int pos) const {
        return pos >= 0 && pos < length ? static_cast<unsigned char>(scanString[static_cast<std::size_t>(pos)]) : 0;
    }
    void _fail() {
        if (strict) error = true;
    }
};

}  // namespace qorkit::display

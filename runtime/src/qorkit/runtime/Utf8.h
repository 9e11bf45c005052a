// Walking UTF-8 text by code point: the one helper for lengths, indices and substrings of text.
// Malformed bytes read as U+FFFD, one byte each, so every walk ends and never reads past the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorkit {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at byte offset `pos` and moves `pos` past it. `pos` must be < text.size().
    static char32_t decode(std::string_view text, std::size_t& pos) noexcept;
    // Appends the UTF-8 form of a code point (surrogates and values past U+10FFFF become U+FFFD).
    static void append(std::string& out, char32_t cp);
    static std::string encode(char32_t cp);

    // Number of code points.
    static std::size_t length(std::string_view text) noexcept;
    // Byte offset of the code point with this index (text.size() when the index is at or past the end).
    static std::size_t offsetOf(std::string_view text, std::size_t index) noexcept;
    // The code point at this index, or empty when out of range (as charCodeAt gives null).
    static std::optional<char32_t> charCodeAt(std::string_view text, std::size_t index) noexcept;
    // The text of the code point at this index, "" when out of range.
    static std::string charAt(std::string_view text, std::size_t index);

    // Substrings by code point, with the runtime's rules for negative and missing arguments:
    // substr(pos, len): a negative pos counts from the end; a negative len leaves that many off the end.
    static std::string substr(std::string_view text, long pos, std::optional<long> len = std::nullopt);
    // substring(start, end): negatives count as 0, ends past the text are clamped, start > end swap.
    static std::string substring(std::string_view text, long start, std::optional<long> end = std::nullopt);

    // Code-point index of the first `needle` at or after code-point index `from`, or -1.
    static long indexOf(std::string_view text, std::string_view needle, std::size_t from = 0) noexcept;
    // Code-point index of the last `needle` starting at or before `from` (default: anywhere), or -1.
    static long lastIndexOf(std::string_view text, std::string_view needle,
                            std::optional<std::size_t> from = std::nullopt) noexcept;

    // Iterates the code points of a text: for (char32_t c : Utf8::codePoints(s)).
    class Iterator {
    public:
        Iterator(std::string_view text, std::size_t pos) noexcept : _text(text), _pos(pos) { _read(); }
        char32_t operator*() const noexcept { return _cp; }
        Iterator& operator++() noexcept {
            _pos = _next;
            _read();
            return *this;
        }
        bool operator==(const Iterator& o) const noexcept { return _pos == o._pos; }
        // Byte offset of the current code point.
        std::size_t offset() const noexcept { return _pos; }

    private:
        void _read() noexcept {
            _next = _pos;
            if (_pos < _text.size()) _cp = decode(_text, _next);
        }
        std::string_view _text;
        std::size_t _pos;
        std::size_t _next = 0;
        char32_t _cp = 0;
    };
    class Range {
    public:
        explicit Range(std::string_view text) noexcept : _text(text) {}
        Iterator begin() const noexcept { return Iterator(_text, 0); }
        Iterator end() const noexcept { return Iterator(_text, _text.size()); }

    private:
        std::string_view _text;
    };
    static Range codePoints(std::string_view text) noexcept { return Range(text); }
};

}  // namespace qorkit

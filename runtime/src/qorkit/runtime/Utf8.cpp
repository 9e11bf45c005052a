/*
 * Turns UTF-8 bytes into code points and back, and builds index-based text operations on top. The
 * functions that take or return a code-point index step a byte offset forward with decode, so an
 * index costs a walk from the start of the text. Searches run on raw bytes, and the byte position
 * they find is then counted back into an index. Nothing is kept between calls.
 */
#include "qorkit/runtime/Utf8.h"

#include <algorithm>

namespace qorkit {

char32_t Utf8::decode(std::string_view text, std::size_t& pos) noexcept {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    // Lead bytes outside the three ranges are malformed: 0x80 to 0xBF are continuation bytes, 0xC0
    // and 0xC1 could only begin overlong forms, and 0xF5 and up would pass U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the bytes after it are decoded again: E2 82 41
            // reads as U+FFFD, U+FFFD, 'A', and the 'A' is not swallowed.
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 has a valid shape but gives 0, below 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos = i;
    return cp;
}

void Utf8::append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits go in the lead byte, then 6 bits in each
        // continuation byte.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::encode(char32_t cp) {
    std::string out;
    append(out, cp);
    return out;
}

std::size_t Utf8::length(std::string_view text) noexcept {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) decode(text, pos);
    return n;
}

std::size_t Utf8::offsetOf(std::string_view text, std::size_t index) noexcept {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < index && pos < text.size(); ++n) decode(text, pos);
    return pos;
}

std::optional<char32_t> Utf8::charCodeAt(std::string_view text, std::size_t index) noexcept {
    std::size_t pos = offsetOf(text, index);
    if (pos >= text.size()) return std::nullopt;
    return decode(text, pos);
}

std::string Utf8::charAt(std::string_view text, std::size_t index) {
    std::size_t pos = offsetOf(text, index);
    if (pos >= text.size()) return {};
    std::size_t start = pos;
    decode(text, pos);
    // Copies the original bytes, so a malformed byte comes back unchanged, where charCodeAt gives
    // U+FFFD.
    return std::string(text.substr(start, pos - start));
}

namespace {

// Bytes of the code points [from, to) of a text whose length in code points is known.
std::string slice(std::string_view text, std::size_t from, std::size_t to) {
    if (from >= to) return {};
    std::size_t a = Utf8::offsetOf(text, from);
    // The second walk starts at a, so the prefix is not decoded twice.
    std::size_t b = a + Utf8::offsetOf(text.substr(a), to - from);
    return std::string(text.substr(a, b - a));
}

}  // namespace

std::string Utf8::substr(std::string_view text, long pos, std::optional<long> len) {
    long n = static_cast<long>(length(text));
    long l = len.value_or(n);
    if (pos < 0) pos = std::max(0L, n + pos);
    // Uses the pos already made non-negative above: for "hello", substr(-3, -1) gives pos 2 and l
    // = 5 - 1 - 2 = 2, so "ll".
    if (l < 0) l = std::max(0L, n + l - pos);
    if (pos >= n || l == 0) return {};
    long end = std::min(n, pos + l);
    return slice(text, static_cast<std::size_t>(pos), static_cast<std::size_t>(end));
}

std::string Utf8::substring(std::string_view text, long start, std::optional<long> end) {
    long n = static_cast<long>(length(text));
    long e = end.value_or(n);
    start = std::clamp(start, 0L, n);
    e = std::clamp(e, 0L, n);
    // Swapping comes after clamping: for "hello", substring(4, -1) becomes 4 and 0, then 0 and 4,
    // so "hell".
    if (start > e) std::swap(start, e);
    return slice(text, static_cast<std::size_t>(start), static_cast<std::size_t>(e));
}

namespace {

long indexAtOffset(std::string_view text, std::size_t offset) noexcept {
    long n = 0;
    for (std::size_t pos = 0; pos < offset; ++n) Utf8::decode(text, pos);
    return n;
}

}  // namespace

long Utf8::indexOf(std::string_view text, std::string_view needle, std::size_t from) noexcept {
    std::size_t start = offsetOf(text, from);
    // An empty needle goes on to find, which matches at the end of the text: searching "abc" from
    // index 5 gives 3.
    if (start >= text.size() && !needle.empty()) return -1;
    std::size_t at = text.find(needle, start);
    return at == std::string_view::npos ? -1 : indexAtOffset(text, at);
}

long Utf8::lastIndexOf(std::string_view text, std::string_view needle, std::optional<std::size_t> from) noexcept {
    std::size_t limit = from ? offsetOf(text, *from) : text.size();
    // The limit bounds where a match starts, not where it ends: "ab" in "abab" from index 2 is
    // found at 2.
    std::size_t at = text.rfind(needle, limit);
    return at == std::string_view::npos ? -1 : indexAtOffset(text, at);
}

}  // namespace qorkit

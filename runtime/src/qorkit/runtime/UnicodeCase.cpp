#include "qorkit/runtime/UnicodeCase.h"

#include "qorkit/runtime/Utf8.h"

#include <cstdint>

namespace qorkit {

namespace {

enum Direction : uint8_t { kBoth, kToLowerOnly, kToUpperOnly };

// Upper-case code points first..last (every `step`-th) pair with the lower-case code point `delta`
// further on. One-way entries cover letters whose partner maps elsewhere (İ, ı, ς, ſ, ẞ).
struct CaseRange {
    char32_t first;
    char32_t last;
    uint8_t step;
    int32_t delta;
    Direction direction;
};

constexpr CaseRange kRanges[] = {
    {0x0041, 0x005A, 1, 32, kBoth},                // A-Z
    {0x00C0, 0x00D6, 1, 32, kBoth},                // À-Ö
    {0x00D8, 0x00DE, 1, 32, kBoth},                // Ø-Þ
    {0x0100, 0x012E, 2, 1, kBoth},                 // Ā ā .. Į į (Ē ē, Ī ī)
    {0x0130, 0x0130, 1, 0x0069 - 0x0130, kToLowerOnly},  // İ -> i
    {0x0049, 0x0049, 1, 0x0131 - 0x0049, kToUpperOnly},  // ı -> I
    {0x0132, 0x0136, 2, 1, kBoth},                 // Ĳ ĳ .. Ķ ķ
    {0x0139, 0x0147, 2, 1, kBoth},                 // Ĺ ĺ .. Ň ň
    {0x014A, 0x0176, 2, 1, kBoth},                 // Ŋ ŋ .. Ŷ ŷ (Ō ō, Œ œ, Ū ū)
    {0x0178, 0x0178, 1, 0x00FF - 0x0178, kBoth},   // Ÿ ÿ
    {0x0179, 0x017D, 2, 1, kBoth},                 // Ź ź .. Ž ž
    {0x0053, 0x0053, 1, 0x017F - 0x0053, kToUpperOnly},  // ſ -> S
    {0x01CD, 0x01DB, 2, 1, kBoth},                 // Ǎ ǎ .. Ǜ ǜ
    {0x01DE, 0x01EE, 2, 1, kBoth},                 // Ǟ ǟ .. Ǯ ǯ
    {0x01F8, 0x021E, 2, 1, kBoth},                 // Ǹ ǹ .. Ȟ ȟ
    {0x0222, 0x0232, 2, 1, kBoth},                 // Ȣ ȣ .. Ȳ ȳ
    {0x0386, 0x0386, 1, 0x03AC - 0x0386, kBoth},   // Ά ά
    {0x0388, 0x038A, 1, 0x03AD - 0x0388, kBoth},   // Έ έ .. Ί ί
    {0x038C, 0x038C, 1, 0x03CC - 0x038C, kBoth},   // Ό ό
    {0x038E, 0x038F, 1, 0x03CD - 0x038E, kBoth},   // Ύ ύ, Ώ ώ
    {0x0391, 0x03A1, 1, 32, kBoth},                // Α-Ρ
    {0x03A3, 0x03AB, 1, 32, kBoth},                // Σ-Ϋ
    {0x03A3, 0x03A3, 1, 0x03C2 - 0x03A3, kToUpperOnly},  // ς -> Σ
    {0x03D8, 0x03EE, 2, 1, kBoth},                 // Ϙ ϙ .. Ϯ ϯ
    {0x0400, 0x040F, 1, 80, kBoth},                // Ѐ-Џ
    {0x0410, 0x042F, 1, 32, kBoth},                // А-Я
    {0x0460, 0x0480, 2, 1, kBoth},                 // Ѡ ѡ .. Ҁ ҁ
    {0x048A, 0x04BE, 2, 1, kBoth},                 // Ҋ ҋ .. Ҿ ҿ
    {0x04C0, 0x04C0, 1, 0x04CF - 0x04C0, kBoth},   // Ӏ ӏ
    {0x04C1, 0x04CD, 2, 1, kBoth},                 // Ӂ ӂ .. Ӎ ӎ
    {0x04D0, 0x052E, 2, 1, kBoth},                 // Ӑ ӑ .. Ԯ ԯ
    {0x0531, 0x0556, 1, 48, kBoth},                // Armenian Ա-Ֆ
    {0x1E00, 0x1E94, 2, 1, kBoth},                 // Ḁ ḁ .. Ẕ ẕ
    {0x1E9E, 0x1E9E, 1, 0x00DF - 0x1E9E, kToLowerOnly},  // ẞ -> ß
    {0x1EA0, 0x1EFE, 2, 1, kBoth},                 // Ạ ạ .. Ỿ ỿ
    {0xFF21, 0xFF3A, 1, 32, kBoth},                // fullwidth Ａ-Ｚ
};

template <class F>
std::string mapText(std::string_view text, F map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            out += static_cast<char>(map(b));
            ++pos;
            continue;
        }
        std::size_t start = pos;
        char32_t cp = Utf8::decode(text, pos);
        char32_t mapped = map(cp);
        // Malformed bytes pass through unchanged rather than turning into U+FFFD.
        if (mapped == cp) out.append(text.substr(start, pos - start));
        else Utf8::append(out, mapped);
    }
    return out;
}

}  // namespace

char32_t UnicodeCase::lowerChar(char32_t cp) noexcept {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    for (const CaseRange& r : kRanges) {
        if (r.direction == kToUpperOnly || cp < r.first || cp > r.last) continue;
        if ((cp - r.first) % r.step == 0) return static_cast<char32_t>(static_cast<int32_t>(cp) + r.delta);
    }
    return cp;
}

char32_t UnicodeCase::upperChar(char32_t cp) noexcept {
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
    for (const CaseRange& r : kRanges) {
        if (r.direction == kToLowerOnly) continue;
        char32_t lo = static_cast<char32_t>(static_cast<int32_t>(r.first) + r.delta);
        char32_t hi = static_cast<char32_t>(static_cast<int32_t>(r.last) + r.delta);
        if (cp < lo || cp > hi) continue;
        if ((cp - lo) % r.step == 0) return static_cast<char32_t>(static_cast<int32_t>(cp) - r.delta);
    }
    return cp;
}

std::string UnicodeCase::toLowerCase(std::string_view text) { return mapText(text, lowerChar); }

std::string UnicodeCase::toUpperCase(std::string_view text) { return mapText(text, upperChar); }

}  // namespace qorkit

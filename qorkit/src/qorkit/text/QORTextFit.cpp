/*
 * Prepares text for a font in two stages: characters are first replaced or dropped until the font
 * can show them, then the result is wrapped and cut to a line count. Cutting depends on the first
 * stage having removed line breaks, and on measuring with the same font and size as the wrap.
 */
#include "qorkit/text/QORTextFit.h"

#include "qorkit/runtime/Utf8.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORTextUtils.h"

#include <algorithm>
#include <vector>

namespace qorkit::text {

namespace {

// Code points drawn as part of the character before them, or not at all.
bool joinsOrModifies(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0000 && c <= 0xE007F);
}

bool has(const IFont& font, char32_t c) { return font.getGlyph(static_cast<int>(c)) != nullptr; }

std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(Utf8::decode(text, pos));
    return out;
}

std::string joined(const std::vector<char32_t>& cps, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) Utf8::append(out, cps[i]);
    return out;
}

}  // namespace

std::string QORTextFit::drawable(std::string_view text, const IFont& font) {
    const char32_t mark = has(font, Utf8::kReplacement) ? Utf8::kReplacement : U'?';
    std::string out;
    for (char32_t c : codePoints(text)) {
        // Tested before the glyph lookup, so a control character becomes a space even if the font
        // has a glyph for it.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) Utf8::append(out, U' ');
        else if (has(font, c)) Utf8::append(out, c);
        else if (!joinsOrModifies(c)) Utf8::append(out, mark);
    }
    return out;
}

std::string QORTextFit::fitLines(std::string_view text, const IFont& font, double size, double width, int maxLines) {
    // The drawable text has no line breaks of its own, so each newline found below is one that the
    // wrap put in.
    const std::string wrapped = QORTextUtils::wrap(drawable(text, font), font, size, width);
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = wrapped.find('\n', start);
        lines.push_back(wrapped.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::size_t keep = static_cast<std::size_t>(std::max(maxLines, 1));
    if (lines.size() > keep) {
        lines.resize(keep);
        const std::string ellipsis = has(font, U'\u2026') ? "\u2026" : "...";
        const std::vector<char32_t> last = codePoints(lines.back());
        // Counts down from the full line, dropping trailing spaces and then characters until text
        // and ellipsis fit together. At 0 the ellipsis stands alone, even if it is wider than the
        // width.
        std::size_t n = last.size();
        auto fits = [&](std::size_t count) {
            return QORTextUtils::getWidthForString(joined(last, 0, count) + ellipsis, font, size) <= width;
        };
        while (n > 0 && (last[n - 1] == ' ' || !fits(n))) --n;
        lines.back() = joined(last, 0, n) + ellipsis;
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

}  // namespace qorkit::text

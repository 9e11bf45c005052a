/*
 * Breaks text into line records, measures it, and turns the records into a mesh, a bitmap or a
 * filled shape. Layout works in font units and converts to display units when a line is finished,
 * using the ratio of the wanted size to the font's own size. The drawing functions all run
 * getLines first and then draw line by line at the positions it stored. Tags in angle brackets are
 * cut out during layout and kept beside the line with their positions, from which underlines are
 * drawn afterwards.
 */
#include "qorkit/text/QORTextUtils.h"

#include "qorkit/display/VectorImage.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/IGlyph.h"
#include "qorkit/text/QORBitmapFont.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qorkit::text {

namespace {

// A float to an integer toward zero, saturating, with NaN as 0: a font with a zero or unreadable
// size must not turn layout arithmetic into undefined conversions.
int toInt(double v) {
    // NaN has to be caught first: it fails both comparisons below and would reach the cast.
    if (std::isnan(v)) return 0;
    if (v >= double(INT_MAX)) return INT_MAX;
    if (v <= double(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// The text as code points with the byte offset of each (and of the end), so layout can index by
// code point and still cut substrings out of the UTF-8 text.
struct CodePoints {
    // Keeps a view of the text, not a copy, so the text must outlive this object. For "é<" the
    // codes number two and the offsets are 0, 2, 3.
    explicit CodePoints(std::string_view text) : source(text) {
        for (auto it = Utf8::codePoints(text).begin(); it != Utf8::codePoints(text).end(); ++it) {
            codes.push_back(*it);
            offsets.push_back(it.offset());
        }
        // The extra end offset lets slice take size() as its upper bound.
        offsets.push_back(text.size());
    }
    int size() const { return static_cast<int>(codes.size()); }
    char32_t operator[](int i) const { return codes[static_cast<std::size_t>(i)]; }
    std::string_view slice(int from, int to) const {
        const std::size_t a = offsets[static_cast<std::size_t>(from)], b = offsets[static_cast<std::size_t>(to)];
        return source.substr(a, b - a);
    }
    int find(char32_t c, int from) const {
        for (int i = from; i < size(); ++i)
            if (codes[static_cast<std::size_t>(i)] == c) return i;
        return -1;
    }

    std::string_view source;
    std::vector<char32_t> codes;
    std::vector<std::size_t> offsets;
};

// Zero for fonts other than outline ones, so their text is placed by the line top alone.
double ascenderOf(const IFont& font) {
    const auto* outline = dynamic_cast<const Font*>(&font);
    return outline ? outline->ascender : 0;
}

// Fills one line record from the code points [start, end), with tags cut out and remembered.
void fillLine(QORTextLineMetrics& line, const CodePoints& cps, int start, int end, bool tagsSeen) {
    // Records are reused between layouts, so tags from an earlier text must go.
    line.tags.reset();
    if (!tagsSeen) {
        line.string = std::string(cps.slice(start, end));
        return;
    }
    line.string.clear();
    int length = 0;
    for (int i = start; i < end; ++i) {
        if (cps[i] != '<') {
            Utf8::append(line.string, cps[i]);
            ++length;
            continue;
        }
        int close = cps.find('>', i + 1);
        if (close < 0) close = cps.size();
        QORTextLineMetrics::Tag tag;
        // Counts the characters kept so far: "a<u>b</u>" gives the string "ab" with u opening at 1
        // and closing at 2.
        tag.index = length;
        tag.close = i + 1 < cps.size() && cps[i + 1] == '/';
        tag.tag = std::string(cps.slice(std::min(i + (tag.close ? 2 : 1), close), close));
        if (!line.tags) line.tags.emplace();
        line.tags->push_back(std::move(tag));
        // Leaves i on the closing bracket; the loop's own step then moves past it.
        i = close;
    }
}

}  // namespace

// Goes through the text once, stepping back to the last space when a line grows too wide. The
// records in the lines passed in are overwritten and reused, so whoever still holds one sees the
// new text. A word longer than the width is not split, and empty text gives no lines.
QORTextUtils::Lines QORTextUtils::getLines(std::string_view text, const IFont& font, double size, double width,
                                           int align, Lines lines) {
    const double scale = size / font.get_size();
    // The limit in font units: at size 16 with a font size of 32, a width of 100 allows 200 units.
    // Zero or less means no limit.
    const int maxWidth = toInt(std::ceil(width / scale));
    const double lineHeight = font.get_lineHeight();
    const CodePoints cps(text);
    const int n = cps.size();
    // Font-unit sums are 64-bit: a font's metrics come from a file and may be huge.
    int64_t lineWidth = 0, pen = 0, tallest = 0, widthAtBreak = 0;
    int lineStart = 0, breakAt = -1, lineCount = 0, widest = 0;
    char32_t previous = 0;
    bool tagsSeen = false;

    // Closes the line just before the code point at end and returns where to go on, one past it,
    // so the space or newline that broke the line belongs to neither line.
    auto emit = [&](int end) {
        if (static_cast<std::size_t>(lineCount) >= lines.size()) lines.push_back(make<QORTextLineMetrics>());
        QORTextLineMetrics& line = *lines[static_cast<std::size_t>(lineCount)];
        fillLine(line, cps, lineStart, end, tagsSeen);
        line.x = 0;
        // Rounds the whole distance rather than adding rounded steps, so errors don't pile up:
        // with scale 0.5 and line height 33 the lines stand at 0, 17 and 33.
        line.y = toInt(std::floor(scale * lineHeight * lineCount + 0.5));
        line.width = toInt(std::ceil(scale * double(lineWidth)));
        line.height = toInt(std::ceil(scale * double(tallest)));
        widest = std::max(widest, line.width);
        ++lineCount;
        lineWidth = pen = tallest = widthAtBreak = 0;
        breakAt = -1;
        lineStart = end + 1;
        return end + 1;
    };

    int i = 0;
    while (i < n) {
        const char32_t c = cps[i];
        // Spaces before anything with width has been placed are dropped by moving the line's start
        // past them.
        if (c == ' ' && lineWidth == 0) {
            previous = ' ';
            lineStart = ++i;
            continue;
        }
        if (c == '<') {
            tagsSeen = true;
            const int close = cps.find('>', i + 1);
            i = close < 0 ? n : close;
        } else {
            // Marks just the first space of a run, and takes the width before that space is added,
            // so a wrapped line is measured without it.
            if (c == ' ' && previous != ' ') {
                breakAt = i;
                widthAtBreak = lineWidth;
            }
            if (const IGlyph* g = font.getGlyph(static_cast<int>(c))) {
                // Width reaches to the last glyph's right edge, not to its advance; the pen moves
                // by the advance.
                lineWidth = pen + g->get_right();
                pen += g->get_xAdvance();
                tallest = std::max<int64_t>(tallest, g->get_height());
            }
            previous = c;
        }
        if (previous == '\n') {
            i = emit(i);
        } else if (i == n - 1 && lineWidth > 0 && (maxWidth <= 0 || lineWidth <= maxWidth || breakAt < 0)) {
            // The last character belongs to the line, hence the end one past it; the returned
            // position is beyond the text and ends the loop.
            i = emit(i + 1);
        } else if (breakAt >= 0 && maxWidth > 0 && lineWidth > maxWidth) {
            // Goes back to the space and lays out the rest anew. With glyphs 10 wide and a limit
            // of 35, "aa bb" reaches 40 at the first b, so "aa" is stored with width 20 and the
            // scan resumes at that b.
            lineWidth = widthAtBreak;
            i = emit(breakAt);
        } else {
            ++i;
        }
    }

    // Drops records left over from an earlier, longer text.
    lines.resize(static_cast<std::size_t>(lineCount));
    // Without a width, lines are aligned against the widest of them.
    const int available = width > 0 ? toInt(width) : widest;
    for (const Ref<QORTextLineMetrics>& line : lines) {
        // The x of a line wider than the room comes out negative, so it sticks out on the left, or
        // on both sides when centred.
        if (align == ALIGN_RIGHT) line->x = toInt(double(available) - line->width);
        else if (align == ALIGN_CENTER) line->x = toInt((double(available) - line->width) * 0.5);
    }
    return lines;
}

// Returns the widest line between two code-point positions, in display units; a negative end means
// the end of the text. Tags are not recognised here, so pass tag-free text.
double QORTextUtils::getWidthForString(std::string_view text, const IFont& font, double size, int start, int end) {
    const double scale = size / font.get_size();
    const CodePoints cps(text);
    const int last = end < 0 ? cps.size() : std::min(end, cps.size());
    int64_t pen = 0, right = 0, widest = 0;
    for (int i = std::max(start, 0); i < last; ++i) {
        const char32_t c = cps[i];
        const bool ends = c == '\n' || i == last - 1;
        if (const IGlyph* g = font.getGlyph(static_cast<int>(c))) {
            // The last glyph of a line counts with the larger of its right edge and advance, so a
            // trailing space still adds width: right 0 and advance 8 add 8.
            right = pen + (ends ? std::max(g->get_right(), g->get_xAdvance()) : g->get_right());
            if (!ends) pen += g->get_xAdvance();
        }
        if (ends) {
            widest = std::max(widest, right);
            pen = 0;
        }
    }
    return scale * double(widest);
}

// Breaks between any two characters, without looking for spaces, and leaves out characters the
// font has no glyph for. With glyphs 10 wide and a limit of 25, "aaaa" becomes "aa" and "aa",
// since a third would reach 30.
std::string QORTextUtils::wrap(std::string_view text, const IFont& font, double size, double width) {
    const double limit = font.get_size() / size * width;
    const CodePoints cps(text);
    std::string out;
    int64_t pen = 0;
    for (int i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        const IGlyph* g = font.getGlyph(static_cast<int>(c));
        if (!g) continue;
        if (double(pen + g->get_right()) > limit) {
            out += '\n';
            pen = 0;
        }
        Utf8::append(out, c);
        if (c == '\n' || i == cps.size() - 1) pen = 0;
        else pen += g->get_xAdvance();
    }
    return out;
}

// Splits text into runs, each with a copy of the tags open around it: "a<b>c</b>" gives "a" with
// none and "c" with b. An opening bracket that is not closed ends the result there.
std::vector<QORTextUtils::Segment> QORTextUtils::getMarkedUpText(std::string_view text) {
    std::vector<Segment> segments;
    std::vector<std::string> open;
    std::size_t p = 0;
    while (p <= text.size()) {
        const std::size_t lt = text.find('<', p);
        const std::string_view part = text.substr(p, lt == std::string_view::npos ? std::string_view::npos : lt - p);
        if (!part.empty()) segments.push_back({open, std::string(part)});
        if (lt == std::string_view::npos) break;
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) break;
        const std::string_view name = text.substr(lt + 1, gt - lt - 1);
        if (!name.empty() && name[0] == '/') {
            // A closing tag counts just when it matches the innermost open one; otherwise it is
            // ignored.
            if (!open.empty() && name.substr(1) == open.back()) open.pop_back();
        } else {
            open.emplace_back(name);
        }
        p = gt + 1;
    }
    return segments;
}

Ref<sys::flash::Node> QORTextUtils::textMeshForString(QORBitmapFont& font, std::string_view text, double size,
                                                      double width, int align, Lines* lines,
                                                      Ref<sys::flash::Node> node) {
    Lines local;
    Lines& laid = lines ? *lines : local;
    // Moving the caller's lines in and assigning the result back lets getLines reuse the records,
    // and leaves the finished layout with the caller.
    laid = getLines(text, font, size, width, align, std::move(laid));
    // A node that is passed in is added to; what it already holds is not cleared here.
    if (!node) node = make<sys::flash::Node>();
    bool tagged = false;
    for (const Ref<QORTextLineMetrics>& line : laid) {
        font.drawTextMesh(*node, line->string, size, line->x, line->y);
        tagged = tagged || line->tags;
    }
    if (tagged) drawStylingFromTags(*node, size, font, laid);
    return node;
}

// Handles the "u" tag alone. The lines must be in text order, because an underline still open at a
// line's end carries over to the next.
void QORTextUtils::drawStylingFromTags(sys::flash::Node& node, double size, const IFont& font, const Lines& lines) {
    Ref<display::VectorImage> image = make<display::VectorImage>();
    int start = -1;
    for (const Ref<QORTextLineMetrics>& line : lines) {
        if (line->tags) {
            for (const QORTextLineMetrics::Tag& tag : *line->tags) {
                if (tag.tag != "u") continue;
                if (!tag.close) {
                    start = tag.index;
                } else if (start >= 0) {
                    drawUnderlineToImg(*image, size, font, line->string, start, tag.index, line->x, line->y);
                    start = -1;
                }
            }
        }
        if (start != -1) {
            // An end of -1 measures to the end of the line; start then becomes 0 so that the next
            // line is underlined from its beginning.
            drawUnderlineToImg(*image, size, font, line->string, start, -1, line->x, line->y);
            start = 0;
        }
    }
    node.addVectorImage(*image);
}

void QORTextUtils::drawUnderlineToImg(display::VectorImage& image, double size, const IFont& font,
                                      std::string_view string, int start, int end, double x, double y) {
    const double scale = size / font.get_size();
    // The width of the text before the underline; with start 0 the range is empty and adds
    // nothing.
    const double left = x + getWidthForString(string, font, size, 0, start);
    const double length = getWidthForString(string, font, size, start, end);
    const double top = y + font.get_lineHeight() * scale;
    image.rect(0xFFFFFFFF, 0, 0, left, top, length, 2);
}

Ref<sys::flash::Bitmap> QORTextUtils::bitmapForString(QORBitmapFont& font, std::string_view text, double size,
                                                      double width, int align, Lines* lines) {
    Lines local;
    Lines& laid = lines ? *lines : local;
    laid = getLines(text, font, size, width, align, std::move(laid));
    const double scale = size / font.size;
    // A given width is used as it is; otherwise the bitmap reaches to the rightmost line end, and
    // is at least 1 wide.
    int bitmapWidth = width > 0 ? toInt(width) : 1;
    if (width <= 0) {
        for (const Ref<QORTextLineMetrics>& line : laid) bitmapWidth = std::max(bitmapWidth, line->x + line->width);
    }
    // With no lines the height formula goes to zero or below; such a text gets a 1-pixel bitmap.
    const int height = std::max(
        1, toInt(std::ceil(scale * (font.decenderLine + (double(laid.size()) - 1) * font.lineHeight))));
    // The last line needs room down to the lowest glyph bottom, the others one line height each:
    // with scale 1, a lowest bottom of 30 and line height 32, three lines take 30 + 64 = 94.
    Ref<sys::flash::Bitmap> bitmap = make<sys::flash::Bitmap>(bitmapWidth, height, true, 0);
    for (const Ref<QORTextLineMetrics>& line : laid) font.drawText(*bitmap, line->string, size, line->x, line->y);
    return bitmap;
}

Ref<sys::flash::Draw> QORTextUtils::shapeForString(Font& font, std::string_view text, double size, uint32_t colour,
                                                   double width, int align, Lines* lines) {
    Ref<sys::flash::Draw> draw = make<sys::flash::Draw>();
    drawToShape(*draw, font, text, size, colour, width, align, lines);
    return draw;
}

// Puts all lines into one path between beginPath and endPath, and returns the same draw object so
// calls can be chained.
sys::flash::Draw& QORTextUtils::drawToShape(sys::flash::Draw& draw, Font& font, std::string_view text, double size,
                                            uint32_t colour, double width, int align, Lines* lines) {
    Lines local;
    Lines& laid = lines ? *lines : local;
    laid = getLines(text, font, size, width, align, std::move(laid));
    const double scale = size / font.size;
    draw.fillColor(colour);
    draw.beginPath();
    for (const Ref<QORTextLineMetrics>& line : laid) {
        // Line records hold the top of a line, so the scaled ascender is added to get down to the
        // baseline.
        font.drawText(draw, line->string, line->x, line->y + scale * ascenderOf(font), size);
    }
    draw.endPath();
    return draw;
}

// Gives the first line whose box holds the point, or -1. The comparisons are strict, so a point
// exactly on an edge is outside, and the box height is the one passed in, not the line's own.
int QORTextUtils::getLineIndexUnderPoint(double x, double y, const Lines& lines, double lineHeight) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QORTextLineMetrics& l = *lines[i];
        if (l.y < y && y < l.y + lineHeight && l.x < x && x < l.x + l.width) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace qorkit::text

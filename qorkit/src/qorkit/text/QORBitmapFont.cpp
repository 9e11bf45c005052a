/*
 * Reads a font description into a glyph map and a page list, judges once whether the result can be
 * drawn, and draws text from it. Loading runs in a fixed order: init parses the text, then checks
 * what was parsed, and keeps the verdict for requireUsable. Both ways of drawing go through one
 * walk over the text, which finds the glyphs and moves the pen, and differ in what they do with a
 * glyph. Sizes and offsets are kept in the font's own units and scaled by text size over design
 * size, so a design size must be loaded before anything is drawn.
 */
#include "qorkit/text/QORBitmapFont.h"

#include "nme/geom/Matrix.h"
#include "nme/utils/ByteArray.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/helpers/QORFileUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"

#include <cmath>
#include <set>

namespace qorkit::text {

using sys::flash::Bitmap;

// One matrix shared by all fonts, as the rectangle below is: its contents hold until the next
// scaled drawText, so don't keep a reference across calls.
nme::geom::Matrix& QORBitmapFont::_tempMatrix() {
    static nme::geom::Matrix m;
    return m;
}

geom::QORRect& QORBitmapFont::_tempRect() {
    static geom::QORRect r;
    return r;
}

namespace {
// The fonts already reported: the front end makes its font anew for every screen set.
std::set<std::string>& reportedFonts() {
    static std::set<std::string> reported;
    // A static initialiser runs once, so the hook is added on the first call alone; when it runs,
    // the set empties and a path can be reported again.
    [[maybe_unused]] static const bool hooked = ResetHooks::add([] { reportedFonts().clear(); });
    return reported;
}
}  // namespace

void QORBitmapFont::init(const std::string& path) {
    _path = path;
    Ref<nme::utils::ByteArray> bytes = assets::QORAssets::getBytes(path);
    if (bytes) parseAngelCode(bytes->toString(), helpers::QORFileUtils::getDirectory(path));
    // Must follow the parse, since the check reads the glyphs, pages and sizes that it stored.
    _damage = bytes ? _findDamage() : "no font description (missing or unreadable file)";
    // insert().second is true just for a path not yet in the set; the test before it keeps usable
    // fonts out of the set altogether.
    if (!_damage.empty() && reportedFonts().insert(path).second)
        nme::utils::SystemLog::write("[font] unusable bitmap font " + path + ": " + _damage);
}

namespace {
// The text " outside LEAST..REACH (N design sizes)" of a value out of range.
std::string outsideDesignSizes(double least, double reach) {
    return " outside " + formatNumber(least) + ".." + formatNumber(reach) + " (" +
           formatInt(QORBitmapFont::kMaxDesignSizes) + " design sizes)";
}

// What makes the glyph draw wrong: a value that is not a number, its rectangle off its page image,
// its advance or an offset out of reach of the pen; empty when nothing does.
std::string glyphDamage(int code, const QORBitmapFontGlyph& g, const Bitmap& page, const std::string& pagePath,
                        double reach) {
    const std::string glyph = "glyph " + formatInt(code);
    // Comes first because an unreadable value was read as 0, which could pass the range checks
    // below.
    if (!g.unreadableKey.empty()) return glyph + " " + g.unreadableKey + " is not a number";
    // Written as a negated "all is well", so a NaN coordinate fails too. Touching the edge is
    // allowed: on a page 256 wide, x 240 with width 16 passes and width 17 does not.
    if (!(g.x >= 0 && g.y >= 0 && g.width >= 0 && g.height >= 0 && g.x + g.width <= page.get_width() &&
          g.y + g.height <= page.get_height()))
        return glyph + " (" + formatNumber(g.x) + "," + formatNumber(g.y) + " " + formatInt(g.width) + "x" +
               formatInt(g.height) + ") lies off its page image " + pagePath + " (" + formatInt(page.get_width()) +
               "x" + formatInt(page.get_height()) + ")";
    // An advance may not be negative, while the offsets below may go either way from the pen.
    if (g.xAdvance < 0 || g.xAdvance > reach)
        return glyph + " advance " + formatInt(g.xAdvance) + outsideDesignSizes(0, reach);
    // Converting to double before taking the magnitude matters for the lowest int, which has no
    // positive counterpart as an int.
    for (int offset : {g.xOffset, g.yOffset})
        if (std::fabs(double(offset)) > reach)
            return glyph + " offset " + formatInt(offset) + outsideDesignSizes(-reach, reach);
    return {};
}
}  // namespace

// Returns the first problem found, and the order counts: later checks divide their limits from a
// size known to be good and dereference page images known to exist.
std::string QORBitmapFont::_findDamage() const {
    if (_glyphMap.empty()) return "no glyphs";
    // The negated comparison also catches NaN, which parseAngelCode stores when the info line has
    // no size.
    if (!(size > 0)) return "no design size";
    if (!(size <= kMaxDesignSize)) return "design size " + formatNumber(size) + " past " + formatInt(kMaxDesignSize);
    // An ordered set, so of several bad pages the lowest id is reported, whatever order the glyph
    // map yields. Pages without glyphs are not checked.
    std::set<int> used;
    for (const auto& [code, glyph] : _glyphMap) used.insert(glyph.page);
    for (int page : used) {
        const auto id = static_cast<std::size_t>(page);
        // An empty path marks a gap: ids 0 and 2 alone leave entry 1 empty in both page lists.
        if (page < 0 || id >= _pagePaths.size() || _pagePaths[id].empty())
            return "glyphs on page " + std::to_string(page) + ", which the description does not name";
        if (!_pages[id]) return "page image " + _pagePaths[id] + " missing or unreadable";
    }
    // With a design size of 32 the reach is 128 font units.
    const double reach = kMaxDesignSizes * size;
    if (lineHeight < 1 || lineHeight > reach)
        return "line height " + formatInt(lineHeight) + outsideDesignSizes(1, reach);
    for (const auto& [code, glyph] : _glyphMap) {
        const auto id = static_cast<std::size_t>(glyph.page);
        std::string damage = glyphDamage(code, glyph, *_pages[id], _pagePaths[id], reach);
        if (!damage.empty()) return damage;
    }
    return {};
}

// Relies on the verdict stored by init; before init the damage text is empty and nothing is
// raised.
void QORBitmapFont::requireUsable() const {
    if (!_damage.empty()) throw Error("Unusable font " + _path + ": " + _damage);
}

// The pointer leads into the glyph map, so it is valid while the font and that entry live. The
// const_cast is there because the interface hands out a non-const glyph from a const method.
IGlyph* QORBitmapFont::getGlyph(int charCode) const {
    auto it = _glyphMap.find(charCode);
    return it == _glyphMap.end() ? nullptr : const_cast<QORBitmapFontGlyph*>(&it->second);
}

Bitmap* QORBitmapFont::getBitmapForGlyph(const QORBitmapFontGlyph& glyph) const {
    if (glyph.page < 0 || glyph.page >= static_cast<int>(_pages.size())) return nullptr;
    return _pages[static_cast<std::size_t>(glyph.page)].get();
}

// Cuts the line at spaces: the first piece becomes the value of "type", the others are split at
// their equals sign. Pieces with no equals sign or more than one are skipped, a repeated key keeps
// its last value, and quotes stay part of the value.
QORBitmapFontGlyph::PropertyMap QORBitmapFont::convertStringToPropertyMap(std::string_view line) {
    QORBitmapFontGlyph::PropertyMap map;
    std::size_t start = 0;
    bool first = true;
    // The "<=" lets an empty line through once, which stores an empty "type"; parseAngelCode
    // counts on that key being there.
    while (start <= line.size()) {
        std::size_t space = line.find(' ', start);
        if (space == std::string_view::npos) space = line.size();
        const std::string_view piece = line.substr(start, space - start);
        if (first) {
            map["type"] = std::string(piece);
            first = false;
        } else {
            const std::size_t eq = piece.find('=');
            if (eq != std::string_view::npos && piece.find('=', eq + 1) == std::string_view::npos) {
                map[std::string(piece.substr(0, eq))] = std::string(piece.substr(eq + 1));
            }
        }
        start = space + 1;
    }
    return map;
}

namespace {
std::string pagePath(const std::string& file, const std::string& folder) {
    // A description at the bundle root has no folder: its pages are named as they stand rather than
    // turned into absolute paths, which the asset layer refuses.
    return folder.empty() || folder.back() == '/' ? folder + file : folder + "/" + file;
}
}  // namespace

Ref<Bitmap> QORBitmapFont::getPageBitmap(const std::string& file, const std::string& folder) {
    return cast<Bitmap>(assets::QORAssets::getGraphic(pagePath(file, folder)));
}

// Takes the lines in whatever order they come and ignores types it doesn't know. Results are added
// to the glyph map and page lists without clearing them first.
void QORBitmapFont::parseAngelCode(std::string_view text, const std::string& folder) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Advanced before the line is handled, so the "continue" for a refused page id still moves
        // on.
        start = end + 1;
        // Descriptions written with carriage-return line ends would otherwise keep the CR on each
        // line's last value and lose their page file names.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const QORBitmapFontGlyph::PropertyMap map = convertStringToPropertyMap(line);
        const std::string& type = map.at("type");
        auto value = [&map](const char* key) -> const std::string* {
            auto it = map.find(key);
            return it == map.end() ? nullptr : &it->second;
        };
        if (type == "char") {
            QORBitmapFontGlyph glyph(map);
            // Summed in 64 bits because both numbers come from the file and could overflow an int.
            // The largest sum is the lowest point a glyph reaches below its line top, which
            // bitmapForString uses as the height of the last line.
            const int64_t bottom = int64_t(glyph.yOffset) + glyph.height;
            if (bottom > decenderLine) decenderLine = static_cast<int>(bottom);
            // A repeated id replaces the earlier glyph.
            _glyphMap[glyph.id] = glyph;
        } else if (type == "info") {
            const std::string* s = value("size");
            // A missing size becomes NaN rather than 0; _findDamage reports either as no design
            // size.
            size = s ? parseFloat(*s) : std::nan("");
        } else if (type == "common") {
            const std::string* h = value("lineHeight");
            lineHeight = h ? QORBitmapFontGlyph::readDecimal(*h) : 0;
        } else if (type == "page") {
            const std::string* idText = value("id");
            // A page line without an id counts as page 0, the same page a glyph without a page key
            // gets.
            const int id = idText ? QORBitmapFontGlyph::readDecimal(*idText) : 0;
            const std::string* fileText = value("file");
            if (id < 0 || id >= kMaxPages) continue;
            // Drops the first and last characters, the quotes around the name; a value too short
            // to hold both gives an empty name.
            const std::string file = fileText && fileText->size() >= 2 ? fileText->substr(1, fileText->size() - 2) : "";
            if (static_cast<std::size_t>(id) >= _pages.size()) {
                // Both lists grow together so that one id indexes either; skipped ids get a null
                // image and an empty path.
                _pages.resize(static_cast<std::size_t>(id) + 1);
                _pagePaths.resize(_pages.size());
            }
            _pages[static_cast<std::size_t>(id)] = getPageBitmap(file, folder);
            _pagePaths[static_cast<std::size_t>(id)] = pagePath(file, folder);
        }
    }
}

// Walks the text's glyphs that have a page, handing each with its pen position; a newline starts
// the next line at x.
template <class Draw>
void QORBitmapFont::_eachGlyph(std::string_view text, double scale, double x, double y, Draw draw) const {
    double pen = x;
    double line = y;
    for (char32_t c : Utf8::codePoints(text)) {
        if (c == 10) {
            // The step is rounded to a whole number, halves up: scale 0.5 with line height 33
            // gives 16.5, so lines are 17 apart.
            line += std::floor(scale * lineHeight + 0.5);
            pen = x;
            continue;
        }
        auto it = _glyphMap.find(static_cast<int>(c));
        // A character without a glyph takes no room, whereas one whose page image is missing still
        // moves the pen.
        if (it == _glyphMap.end()) continue;
        const QORBitmapFontGlyph& g = it->second;
        if (Bitmap* page = getBitmapForGlyph(g)) draw(g, *page, pen, line);
        pen += g.xAdvance * scale;
    }
}

void QORBitmapFont::drawText(Bitmap& target, std::string_view text, double textSize, int x, int y) {
    const double scale = textSize / size;
    nme::geom::Matrix& matrix = _tempMatrix();
    // The scale part is the same for the whole text, so it is set once here and the walk changes
    // just the translation. At scale 1 glyphs are copied directly and the matrix is not used.
    if (scale != 1) matrix.setTo(scale, 0, 0, scale, 0, 0);
    if (text.empty()) return;
    _eachGlyph(text, scale, x, y, [&](const QORBitmapFontGlyph& g, Bitmap& page, double pen, double line) {
        if (scale == 1) {
            target.copyPixels(page, g.x, g.y, g.width, g.height, pen + g.xOffset, line + g.yOffset);
            return;
        }
        geom::QORRect& clip = _tempRect();
        clip.x = g.xOffset * scale + pen;
        clip.y = g.yOffset * scale + line;
        // Rounded up so that a partly covered last column or row is not cut off.
        clip.width = std::ceil(scale * g.width);
        clip.height = std::ceil(scale * g.height);
        // The whole page is drawn through the matrix and the clip lets one glyph show, so the
        // glyph's corner on the page must land on the clip's corner. With scale 0.5, page x 100
        // and clip x 20, tx is 20 - 50 = -30, and 100 * 0.5 - 30 is 20 again.
        matrix.tx = clip.x - g.x * scale;
        matrix.ty = clip.y - g.y * scale;
        target.draw(page, &matrix, nullptr, &clip);
    });
}

void QORBitmapFont::drawTextMesh(sys::flash::Node& node, std::string_view text, double textSize, double x, double y) {
    const double scale = textSize / size;
    nme::geom::Matrix matrix(scale, 0, 0, scale, 0, 0);
    _eachGlyph(text, scale, x, y, [&](const QORBitmapFontGlyph& g, Bitmap& page, double pen, double line) {
        // No page position is subtracted here, unlike in drawText, because the quad is given its
        // source rectangle separately.
        matrix.tx = g.xOffset * scale + pen;
        matrix.ty = g.yOffset * scale + line;
        node.addBatchedTexturedQuad(&page, g.x, g.y, g.width, g.height, matrix);
    });
}

}  // namespace qorkit::text

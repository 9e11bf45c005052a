// A font whose glyphs are rectangles on page images, read from an AngelCode BMFont description in
// its text form; draws text by copying glyph rectangles into a bitmap or as one textured quad per
// glyph into a display node.
#pragma once

#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORBitmapFontGlyph.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nme::geom {
class Matrix;
}
namespace qorkit::geom {
class QORRect;
}
namespace qorkit::sys::flash {
class Node;
}

namespace qorkit::text {

class QORBitmapFont : public IFont {
public:
    // Page ids past this are ignored: the page list grows to the largest id, and a file must not be
    // able to ask for an enormous one.
    static constexpr int kMaxPages = 256;
    // A usable font's design size is at most this, and its line height, glyph advances and glyph
    // offsets within this many design sizes (generated fonts stay within about 1.2): past them
    // text is drawn shrunk to nothing or far from where it was laid out.
    static constexpr int kMaxDesignSize = 4096;
    static constexpr int kMaxDesignSizes = 4;

    QORBitmapFont() = default;
    // A missing description gives an empty font that draws nothing. A font that cannot draw its
    // text (see get_damage) is logged once per path, however often it is made.
    void init(const std::string& path);

    // Empty for a usable font; otherwise what is wrong with the file: no description, no glyphs,
    // no design size or one past the limit, a line height out of range, the image of a page that
    // glyphs are on missing or unreadable, or a glyph with a value that is not a number, its
    // rectangle off its page image, or its advance or offsets out of range.
    const std::string& get_damage() const { return _damage; }
    // Raises an error naming the file and its damage, for a font the game cannot go on without.
    void requireUsable() const;

    IGlyph* getGlyph(int charCode) const override;
    double get_size() const override { return size; }
    int get_lineHeight() const override { return lineHeight; }

    // Null when the glyph's page is missing.
    sys::flash::Bitmap* getBitmapForGlyph(const QORBitmapFontGlyph& glyph) const;
    void drawText(sys::flash::Bitmap& target, std::string_view text, double textSize, int x, int y);
    void drawTextMesh(sys::flash::Node& node, std::string_view text, double textSize, double x, double y);
    void parseAngelCode(std::string_view text, const std::string& folder);

    static QORBitmapFontGlyph::PropertyMap convertStringToPropertyMap(std::string_view line);
    static Ref<sys::flash::Bitmap> getPageBitmap(const std::string& file, const std::string& folder);

    static nme::geom::Matrix& _tempMatrix();
    static geom::QORRect& _tempRect();

    int lineHeight = 0;
    double size = 0;
    int decenderLine = 0;
    std::unordered_map<int, QORBitmapFontGlyph> _glyphMap;
    std::vector<Ref<sys::flash::Bitmap>> _pages;

private:
    std::string _path;
    std::string _damage;
    std::vector<std::string> _pagePaths;  // by page id, as named by the description

    std::string _findDamage() const;
    template <class Draw>
    void _eachGlyph(std::string_view text, double scale, double x, double y, Draw draw) const;
};

}  // namespace qorkit::text

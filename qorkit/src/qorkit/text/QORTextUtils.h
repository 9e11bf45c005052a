// Text layout over either font kind: lines broken at line feeds and, given a width, at spaces, with
// markup tags stripped but remembered, placed and aligned in display units; and the builders that
// turn laid-out lines into a textured-quad mesh, a bitmap or a filled vector drawing, with
// underlines for the "u" tag. Also measurement, a character-level wrapper, a splitter of marked-up
// text and a hit test on lines. Layout works in font units: scale = text size / font size.
#pragma once

#include "qorkit/runtime/Ref.h"
#include "qorkit/text/QORTextLineMetrics.h"

#include <string>
#include <string_view>
#include <vector>

namespace qorkit::display {
class VectorImage;
}
namespace qorkit::sys::flash {
class Bitmap;
class Draw;
class Node;
}  // namespace qorkit::sys::flash

namespace qorkit::text {

class Font;
class IFont;
class QORBitmapFont;

class QORTextUtils {
public:
    using Lines = std::vector<Ref<QORTextLineMetrics>>;

    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_RIGHT = 1;
    static constexpr int ALIGN_CENTER = 2;

    struct Segment {
        std::vector<std::string> tags;  // open at the segment, outermost first
        std::string text;
    };

    // The records of `lines` are reused and the array trimmed to the lines made.
    static Lines getLines(std::string_view text, const IFont& font, double size, double width = 0, int align = 0,
                          Lines lines = {});
    // Code-point range [start, end); end below 0 runs to the end of the text.
    static double getWidthForString(std::string_view text, const IFont& font, double size, int start = 0,
                                    int end = -1);
    static std::string wrap(std::string_view text, const IFont& font, double size, double width);
    static std::vector<Segment> getMarkedUpText(std::string_view text);

    static Ref<sys::flash::Node> textMeshForString(QORBitmapFont& font, std::string_view text, double size,
                                                   double width = 0, int align = 0, Lines* lines = nullptr,
                                                   Ref<sys::flash::Node> node = nullptr);
    static void drawStylingFromTags(sys::flash::Node& node, double size, const IFont& font, const Lines& lines);
    static void drawUnderlineToImg(display::VectorImage& image, double size, const IFont& font,
                                   std::string_view string, int start, int end, double x, double y);
    static Ref<sys::flash::Bitmap> bitmapForString(QORBitmapFont& font, std::string_view text, double size,
                                                   double width = 0, int align = 0, Lines* lines = nullptr);
    static Ref<sys::flash::Draw> shapeForString(Font& font, std::string_view text, double size, uint32_t colour = 0,
                                                double width = 0, int align = 0, Lines* lines = nullptr);
    static sys::flash::Draw& drawToShape(sys::flash::Draw& draw, Font& font, std::string_view text, double size,
                                         uint32_t colour = 0, double width = 0, int align = 0,
                                         Lines* lines = nullptr);
    static int getLineIndexUnderPoint(double x, double y, const Lines& lines, double lineHeight);
};

}  // namespace qorkit::text

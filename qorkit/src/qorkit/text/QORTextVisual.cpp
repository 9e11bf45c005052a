/*
 * Turns text settings into a display asset: each setter but the colour one stores its value,
 * replacing an unusable width or size, and runs redraw, which takes the outline or bitmap path by
 * the font's run-time type. Colour is applied as a tint, without a new layout. Without a font
 * redraw does nothing, which setContents relies on to change several settings with one layout.
 */
#include "qorkit/text/QORTextVisual.h"

#include "qorkit/sys/flash/Draw.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"

namespace qorkit::text {

const Ref<IFont>& QORTextVisual::set_font(const Ref<IFont>& f) {
    font = f;
    redraw();
    return font;
}

const std::optional<std::string>& QORTextVisual::set_text(const std::optional<std::string>& t) {
    text = t;
    redraw();
    return text;
}

int QORTextVisual::set_textAlign(int a) {
    textAlign = a;
    redraw();
    return textAlign;
}

int QORTextVisual::set_textWidth(int w) {
    textWidth = w > 0 ? w : 0;
    redraw();
    return textWidth;
}

double QORTextVisual::set_textSize(double s) {
    textSize = s > 0 ? s : 30;
    redraw();
    return textSize;
}

int QORTextVisual::set_textColor(int c) {
    textColor = c;
    setColorInt24(static_cast<uint32_t>(c), 1);
    return textColor;
}

// Clearing the font first makes the text and width setters skip their redraw; set_font(f) then
// finds no text and just empties the asset, so only the last call lays out.
void QORTextVisual::setContents(const std::optional<std::string>& t, const Ref<IFont>& f, int width) {
    set_font(nullptr);
    set_text(std::nullopt);
    set_textWidth(width);
    set_font(f);
    set_text(t);
}

void QORTextVisual::redraw() {
    if (!font) return;
    if (!text) {
        setAsset(nullptr);
        return;
    }
    if (auto* outline = dynamic_cast<Font*>(font.get())) {
        setAsset(QORTextUtils::shapeForString(*outline, *text, textSize, 0xFFFFFF, textWidth, textAlign, &lineMetrics));
        nameNode();
        return;
    }
    auto* bitmapFont = dynamic_cast<QORBitmapFont*>(font.get());
    if (!bitmapFont) return;
    Ref<sys::flash::Node> reused = node;
    if (reused) reused->clearGeom();
    setAsset(QORTextUtils::textMeshForString(*bitmapFont, *text, textSize, textWidth, textAlign, &lineMetrics, reused));
    nameNode();
    updateBounds();
}

std::string QORTextVisual::nodeName() const { return text ? "text " + *text : std::string(); }

// A font of size 32 with line height 40 gives 20 at text size 16.
double QORTextVisual::get_lineHeight() const {
    if (!font) return 0;
    return font->get_lineHeight() * textSize / font->get_size();
}

}  // namespace qorkit::text

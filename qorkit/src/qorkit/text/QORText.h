// A game object that shows text through one text visual and exposes the visual's settings as its
// own properties; labels, captions and counters are made with it, and the editable text field
// derives from it.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/text/QORTextVisual.h"

#include <optional>
#include <string>

namespace qorkit::text {

class QORText : public QORObject {
public:
    // A colour whose top byte is this marker leaves the glyphs untinted (the default).
    static constexpr int NO_TINT_MARKER = 0x1E;

    using QORObject::init;
    virtual void init(const std::optional<std::string>& text, const Ref<IFont>& font, double textSize = 0,
                      int textWidth = 0, int textColor = 0x1EFFFFFF, int textAlign = 0);

    virtual const Ref<IFont>& set_font(const Ref<IFont>& f) { return textVisual->set_font(f); }
    virtual std::optional<std::string> get_text() const { return textVisual->text; }
    virtual std::optional<std::string> set_text(const std::optional<std::string>& t) { return textVisual->set_text(t); }

    const Ref<IFont>& get_font() const { return textVisual->font; }
    int get_textColor() const { return textVisual->textColor; }
    int set_textColor(int c) { return textVisual->set_textColor(c); }
    double get_textSize() const { return textVisual->textSize; }
    double set_textSize(double s) { return textVisual->set_textSize(s); }
    int get_textAlign() const { return textVisual->textAlign; }
    int set_textAlign(int a) { return textVisual->set_textAlign(a); }
    int get_textWidth() const { return textVisual->textWidth; }
    int set_textWidth(int w) { return textVisual->set_textWidth(w); }
    double get_lineHeight() const { return textVisual->get_lineHeight(); }

    Ref<QORTextVisual> textVisual;
};

}  // namespace qorkit::text

// A visual that shows text: it keeps a font, a string and the layout settings and rebuilds its
// asset whenever one of them changes: a textured-quad mesh for a bitmap font (refilled in place) or
// a white-filled vector drawing for an outline font, tinted by the visual's colour. Its line metrics
// always describe the lines shown.
#pragma once

#include "qorkit/display/QORVisual.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORTextUtils.h"

#include <optional>
#include <string>

namespace qorkit::text {

class QORTextVisual : public display::QORVisual {
public:
    using display::QORVisual::init;

    const Ref<IFont>& set_font(const Ref<IFont>& f);
    const std::optional<std::string>& set_text(const std::optional<std::string>& t);
    int set_textAlign(int a);
    int set_textWidth(int w);
    double set_textSize(double s);
    int set_textColor(int c);
    void setContents(const std::optional<std::string>& text, const Ref<IFont>& font, int width);
    void redraw();
    double get_lineHeight() const;

    Ref<IFont> font;
    std::optional<std::string> text;
    int textWidth = 0;
    int textColor = -1;
    double textSize = 30;
    int textAlign = 0;
    QORTextUtils::Lines lineMetrics;

protected:
    // What it says: "text " and the text.
    std::string nodeName() const override;
};

}  // namespace qorkit::text

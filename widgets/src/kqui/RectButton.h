// A pill-shaped (type 0) or tab-shaped (type 1) button showing an element content: a text label,
// an image, or both. Its size is given or computed from the text in the style's font and size.
#pragma once

#include "kqui/Button.h"

#include <optional>
#include <string>

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::text {
class QORTextVisual;
}

namespace kqui {

class RectButton : public Button {
public:
    static constexpr int TYPE_ID_NORMAL = 0;
    static constexpr int TYPE_ID_TAB = 1;

    qorkit::Ref<qorkit::text::QORTextVisual> label;
    qorkit::Ref<qorkit::display::QORVisual> iconVis;

    RectButton();
    ~RectButton() override;
    using Button::init;
    // content and style may be null; a width or height of -1 is computed.
    virtual void init(const qorkit::Dynamic& content, const qorkit::Dynamic& style, double width = -1,
                      double height = -1);

    // Changes the label only; the button keeps its size.
    void setText(const std::optional<std::string>& text);
};

}  // namespace kqui

/*
 * Builds the text visual, configures it and adds it to the object.
 */
#include "qorkit/text/QORText.h"

#include "qorkit/sys/flash/Node.h"

namespace qorkit::text {

void QORText::init(const std::optional<std::string>& text, const Ref<IFont>& font, double textSize, int textWidth,
                   int textColor, int textAlign) {
    textVisual = make<QORTextVisual>();
    QORObject::init(Ref<RefCounted>());
    textVisual->set_textSize(textSize);
    textVisual->set_anchor(0);
    textVisual->set_textAlign(textAlign);
    textVisual->setContents(text, font, textWidth);
    // The unsigned cast keeps the shifted byte free of sign bits: 0xFFFF0000 gives 0xFF and tints,
    // 0x1EFFFFFF gives the marker and doesn't.
    if ((static_cast<uint32_t>(textColor) >> 24) != NO_TINT_MARKER) textVisual->set_textColor(textColor);
    add(textVisual.get());
}

}  // namespace qorkit::text

/*
 * Fits a learning item's text inside a circle and marks highlighting by swapping the circle behind
 * it. The initialiser draws the normal circle, works out a font size that fits the diameter, and
 * passes both to the base view. Other circles are registered as further background states, all
 * drawn with the same stored radius. The highlighted one is made at its first use and then kept.
 */
#include "kqcore/phonics/BubbleView.h"

#include "kqcore/Content.h"
#include "kqcore/phonics/BaseLearningData.h"

#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORTextUtils.h"

#include <cmath>

namespace kqcore::phonics {

using qorkit::Ref;

void BubbleView::init(const Ref<BaseLearningData>& record, int contentKind, double radius, int32_t color,
                      const Ref<qorkit::text::IFont>& font, double fontSize) {
    // Every init puts yellow back, so a custom highlight colour has to be set after init and
    // before the first highlight.
    highlightColor = 0xFFFF00;
    // createBackground draws with _radius, so this must come first.
    _radius = radius;
    Ref<qorkit::RefCounted> background = createBackground(color);
    if (contentKind == CONTENT_TEXT && record) {
        if (auto text = record->get_text()) {
            Ref<qorkit::text::IFont> measure = font ? font : Ref<qorkit::text::IFont>(Content::readableFontVector());
            if (measure) {
                const double width = qorkit::text::QORTextUtils::getWidthForString(*text, *measure, fontSize);
                const double limit = 2 * radius - 10;
                // The limit is the diameter less 10. At radius 40 it is 70, so text measuring 140
                // at size 40 drops to floor(40 * 70 / 140) = 20.
                if (width > 0 && width >= limit) fontSize = std::floor(fontSize * limit / width);
            }
        }
    }
    BaseView::init(record, contentKind, background, font, fontSize);
}

Ref<qorkit::RefCounted> BubbleView::createBackground(int32_t color) const {
    auto draw = qorkit::make<qorkit::sys::flash::Draw>(static_cast<uint32_t>(color < 0 ? DEFAULT_COLOR : color));
    draw->circle(0, 0, _radius);
    return draw;
}

void BubbleView::addBackgroundVariantState(int state, int32_t color) { addBackgroundState(state, createBackground(color)); }

bool BubbleView::set_highlighted(bool value) {
    if (value) {
        if (!hasBackground(HIGHLIGHTED_STATE)) addBackgroundState(HIGHLIGHTED_STATE, createBackground(highlightColor));
        set_backgroundState(HIGHLIGHTED_STATE);
    } else {
        set_backgroundState(0);
    }
    return BaseView::set_highlighted(value);
}

}  // namespace kqcore::phonics

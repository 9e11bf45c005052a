/*
 * Sizes a capsule around its text or picture, or to the width and height it is given, and draws it
 * as the background. Content is created first through the base view, because a missing dimension
 * is measured from it. Only then are the size stored, the background drawn and the text wrapped to
 * the final width.
 */
#include "kqcore/phonics/CapsuleView.h"

#include "kqcore/phonics/BaseLearningData.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORTextVisual.h"

#include <limits>

namespace kqcore::phonics {

using qorkit::Ref;

void CapsuleView::init(const Ref<BaseLearningData>& record, int contentKind, double width, double height,
                       int32_t color) {
    // A text renderer created before the size is settled takes text width 0 from here; the end of
    // this method sets the real one.
    _width = 0;
    _height = 0;
    BaseView::init(record, contentKind, nullptr, nullptr, 40);
    // With just one dimension given, the picture is scaled to that one and infinity leaves the
    // other unconstrained.
    if (contentKind == CONTENT_IMAGE && ((width == -1) != (height == -1))) {
        const double inf = std::numeric_limits<double>::infinity();
        if (width == -1) scaleImageContentToFitBackgroundOfSize(inf, height);
        else scaleImageContentToFitBackgroundOfSize(width, inf);
    }
    qorkit::display::QORVisual* content = get_currentContentVisual();
    // Height is settled before width, which depends on it. Text of size 40 gives height 80, and if
    // that text is 100 wide the width becomes 80 * 0.5 + 100 = 140.
    if (height == -1) {
        const double basis = contentKind == CONTENT_TEXT ? get_textVisual()->textSize : content ? content->bounds.height : 0;
        height = basis * 2;
    }
    if (width == -1) width = height * 0.5 + (content ? content->bounds.width : 0);
    _width = width;
    _height = height;
    set_backgroundAsset(createBackground(color == -1 ? DEFAULT_COLOR : color));
    if (_contentText) {
        _contentText->set_textWidth(static_cast<int>(_width));
        layoutContent();
    }
}

Ref<qorkit::RefCounted> CapsuleView::createBackground(int32_t color) const {
    auto draw = qorkit::make<qorkit::sys::flash::Draw>(static_cast<uint32_t>(color));
    draw->capsule(0, 0, _width, _height);
    return draw;
}

void CapsuleView::addBackgroundVariantState(int state, int32_t color) { addBackgroundState(state, createBackground(color)); }

void CapsuleView::constrainTextToWidthIfNeeded() {
    if (!_contentText || _width == -1) return;
    _contentText->set_textWidth(static_cast<int>(_width));
    layoutContent();
}

// Text created after init has missed the wrapping done there, so it is applied here when the base
// reports a new renderer.
bool CapsuleView::createTextRendererIfNeeded() {
    const bool created = BaseView::createTextRendererIfNeeded();
    if (created) constrainTextToWidthIfNeeded();
    return created;
}

double CapsuleView::drawnWidth() const { return visual ? visual->bounds.width : 0; }
double CapsuleView::drawnHeight() const { return visual ? visual->bounds.height : 0; }

}  // namespace kqcore::phonics

/*
 * Builds the capsules for a word once, then shows and hides them by alpha and position instead of
 * rebuilding them. Two lists share capsules: one has a capsule per GPC, the other puts a merged
 * capsule in place of a split digraph and the GPC after it. gpcViews points at the list being laid
 * out; collapsing switches it to the merged list and closing the word switches it back.
 */
#include "kqcore/phonics/WordBreaker.h"

#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/StringUtils.h"

namespace kqcore::phonics {

using qorkit::Ref;

namespace {

int32_t capsuleColor(int32_t color) { return color < 0 ? -1 : color; }

}  // namespace

WordBreaker::WordBreaker() = default;
WordBreaker::~WordBreaker() = default;

void WordBreaker::init(const Ref<WordData>& shown, int32_t color) {
    QORObject::init(Ref<qorkit::RefCounted>());
    expanded = false;
    word = shown;
    _color = capsuleColor(color);
    // Made before the GPC capsules because createChildBubble reads its height.
    wordView = qorkit::make<CapsuleView>(shown, CapsuleView::CONTENT_TEXT, -1, -1, _color);
    addObject(wordView.get());
    gpcViews = &_allGPCViews;
    Ref<GPCData> pending;
    for (const auto& gpc : shown->gpcs()) {
        Ref<CapsuleView> capsule = createChildBubble(gpc, _color);
        addObject(capsule.get());
        _allGPCViews.push_back(capsule);
        // A split digraph waits in pending until the next GPC arrives. For a_e then k, replacing
        // "_" gives "ake", and the merged capsule takes one place in the resolved list where the
        // full list has two. It stays invisible until a collapse.
        if (pending) {
            Ref<CapsuleView> merged = createChildBubble(pending, _color);
            addObject(merged.get());
            merged->set_alpha(0);
            merged->set_text(qorkit::StringUtils::replace(pending->grapheme, "_", gpc->grapheme));
            _resolvedDigraphViews.push_back(merged);
            pending.reset();
        } else if (gpc->isSplitDigraph) {
            pending = gpc;
        } else {
            _resolvedDigraphViews.push_back(capsule);
        }
    }
    setExpanded(false, false);
}

Ref<CapsuleView> WordBreaker::createChildBubble(const Ref<GPCData>& gpc, int32_t color) const {
    const double height = wordView && wordView->visual ? wordView->visual->bounds.height : -1;
    return qorkit::make<CapsuleView>(gpc, CapsuleView::CONTENT_TEXT, -1, height, capsuleColor(color));
}

void WordBreaker::setExpanded(bool value, bool animated) {
    if (animated) qorkit::QORAnimator::start(0.15, 0.0);
    expanded = value;
    // Runs before gpcViews is reset below, so that after a collapse the merged capsules are the
    // ones hidden.
    layoutViewGroup(*gpcViews, value);
    wordView->set_alpha(value ? 0 : 1);
    if (animated) qorkit::QORAnimator::end();
    // The next expansion shows a split digraph apart again.
    if (!value && gpcViews == &_resolvedDigraphViews) gpcViews = &_allGPCViews;
}

void WordBreaker::layoutViewGroup(const Capsules& capsules, bool value) {
    // Both states centre the row on x = 0. Open capsules 40 and 60 wide total 100 and are placed
    // at -30 and 20. Closed, three capsules behind a word 90 wide get slots 30 apart, with left
    // edges at -45, -15 and 15.
    double total = 0, step = 0;
    if (value) {
        for (const auto& c : capsules) total += c->drawnWidth();
    } else {
        total = wordView->drawnWidth();
        step = capsules.empty() ? 0 : total / static_cast<double>(capsules.size());
    }
    double x = -total / 2;
    for (const auto& c : capsules) {
        const double w = c->drawnWidth();
        c->set_alpha(value ? 1 : 0);
        c->setPosition(x + w / 2, 0);
        x += step > 0 ? step : w;
    }
}

void WordBreaker::collapseSplitDigraphs(bool animated) {
    if (!expanded) return;
    if (animated) qorkit::QORAnimator::start(0.5, 0.0);
    const auto& gpcs = word->gpcs();
    // i walks the resolved list and j the full one. For c, a_e, k the digraph is met at i = 1, j =
    // 1; j then skips k while i moves on by one.
    std::size_t i = 0;
    for (std::size_t j = 0; j < gpcs.size(); ++j) {
        if (!gpcs[j]->isSplitDigraph) {
            ++i;
            continue;
        }
        // Stops at a digraph that ends the word, since init built no merged capsule for it.
        if (i >= _resolvedDigraphViews.size() || j + 1 >= _allGPCViews.size()) break;
        CapsuleView& merged = *_resolvedDigraphViews[i];
        CapsuleView& first = *_allGPCViews[j];
        CapsuleView& second = *_allGPCViews[j + 1];
        const double fx = first.get_position().x, fy = first.get_position().y;
        merged.setPosition(fx, fy);
        second.setPosition(fx, fy);
        if (animated) qorkit::QORAnimator::addPhase(0.15);
        second.set_alpha(0);
        second.setScale(1.1, 1.1);
        first.set_alpha(0);
        merged.set_alpha(1);
        // The middle letter is merged into this capsule: it is not a capsule of its own.
        ++j;
        ++i;
    }
    gpcViews = &_resolvedDigraphViews;
    if (animated) qorkit::QORAnimator::addPhase(0.15);
    layoutViewGroup(*gpcViews, true);
    if (animated) qorkit::QORAnimator::end();
}

void WordBreaker::showGPCs() {
    for (const auto& c : _allGPCViews) c->set_contentVisible(true);
}

void WordBreaker::setHiddenGPCs(int from, int to) {
    // The range includes both ends, so 1 to 2 blanks the second and third capsules. Capsules
    // outside it are shown again, which makes each call replace the last; the defaults blank them
    // all.
    if (to < 0) to = static_cast<int>(word->gpcs().size());
    for (std::size_t k = 0; k < _allGPCViews.size(); ++k) {
        const int i = static_cast<int>(k);
        _allGPCViews[k]->set_contentVisible(i < from || i > to);
    }
}

CapsuleView* WordBreaker::getViewUnderPoint(const qorkit::geom::QORVector2D& point) const {
    if (expanded) {
        for (const auto& c : _allGPCViews)
            if (c->hitTest(point)) return c.get();
        return nullptr;
    }
    return wordView->hitTest(point) ? wordView.get() : nullptr;
}

}  // namespace kqcore::phonics

/*
 * Lays objects out in grid pages placed side by side, or stacked when scrolling vertically, and
 * slides one holder object, _page, to bring a page into view. Page changes only set the target of
 * _scrollTween; update then copies the tween's value into set_scrollPosition, which moves the
 * holder, fades objects near the edges and detaches those fully faded. During an animated change
 * input is switched off, and update restores it once the tween completes. init must run first,
 * since it creates the tween, the holder and the listener the other methods use.
 */
#include "kqcore/ui/ObjectGridScroller.h"

#include "kqcore/Log.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/QORTweenedFloat.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>
#include <cmath>

namespace kqcore::ui {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::ui::QORUIEventListener;

void ObjectGridScroller::init(double w, double h, double cellWidth, double cellHeight, bool vertical) {
    width = w;
    height = h;
    _cellWidth = cellWidth;
    _cellHeight = cellHeight;
    _verticalScrolling = vertical;
    _scrollTween = qorkit::make<qorkit::tween::QORTweenedFloat>(0.0, 0.0);
    _page = qorkit::make<QORObject>();
    QORObject::init(Ref<qorkit::RefCounted>());
    Ref<QORUIEventListener> listener = qorkit::make<QORUIEventListener>();
    _listener = listener.get();
    add(listener);
    add(_page);
}

int ObjectGridScroller::_columns() const {
    // A cell wider than the grid would give no columns and divide by zero: one column at least.
    return std::max(1, static_cast<int>(std::floor(width / _cellWidth)));
}

// Counts whole cells only: 600 by 450 with 100 by 100 cells gives 6 * 4 = 24. It can return 0,
// unlike the column count in layoutGrid, so callers must check before dividing by it.
int ObjectGridScroller::getNumberOfObjectsPerPage(double w, double h, double cellWidth, double cellHeight) {
    return static_cast<int>(std::floor(w / cellWidth)) * static_cast<int>(std::floor(h / cellHeight));
}

void ObjectGridScroller::setObjects(const Objects& objects) {
    // Objects faded out earlier have no parent, and others may have been moved elsewhere, so only
    // those still on _page are removed.
    for (const Ref<QORObject>& old : _objects)
        if (old->parent == _page.get()) _page->remove(old.get());
    _objects = objects;
    const int perPage = getNumberOfObjectsPerPage(width, height, _cellWidth, _cellHeight);
    if (perPage < 1 && !_objects.empty()) {
        Log::warn("Object grid of " + qorkit::formatNumber(width) + " x " + qorkit::formatNumber(height) +
                  " holds no cell; its objects are not laid out");
        pageCount = 0;
    } else {
        // Rounds up so a partly filled last page counts: 25 objects at 24 per page give (25 + 23)
        // / 24 = 2.
        pageCount = _objects.empty() ? 0 : static_cast<int>((_objects.size() + std::size_t(perPage) - 1) / std::size_t(perPage));
    }
    for (int p = 0; p < pageCount; ++p) {
        const double x = _verticalScrolling ? 0 : width * p, y = _verticalScrolling ? height * p : 0;
        layoutGrid(_objects, p * perPage, perPage, width, _cellWidth, _cellHeight, x, y, true, height, true);
    }
    // The position stays the same; the call is made to fade the new objects and attach the visible
    // ones to _page, which nothing above has done.
    set_scrollPosition(scrollPosition);
}

// Places up to count objects, starting at first, row by row at cell centres. A start outside the
// list changes nothing, and a short last page is clipped to what remains.
void ObjectGridScroller::layoutGrid(const Objects& objects, int first, int count, double w, double cellWidth,
                                    double cellHeight, double x, double y, bool centreHorizontally, double h,
                                    bool centreVertically) {
    if (first < 0 || count < 1 || first >= static_cast<int>(objects.size())) return;
    const int n = std::min(count, static_cast<int>(objects.size()) - first);
    const int columns = std::max(1, static_cast<int>(std::floor(w / cellWidth)));
    // Rows come from the objects present, not from the page's capacity, so a part-filled page is
    // centred vertically too: one row of 100 in a height of 450 has its centre at 50 + 175 = 225.
    // Horizontal centring uses the full column count, so a short last row stays left-aligned.
    const int rows = (n + columns - 1) / columns;
    double left = x + cellWidth * 0.5, top = y + cellHeight * 0.5;
    if (centreHorizontally) left += (w - cellWidth * columns) * 0.5;
    if (centreVertically) top += (h - cellHeight * rows) * 0.5;
    for (int k = 0; k < n; ++k)
        objects[std::size_t(first + k)]->setPosition(left + (k % columns) * cellWidth, top + (k / columns) * cellHeight);
}

// The object keeps the position its caller gave it, and pageCount does not change. If that
// position is too far outside the view, the refresh detaches the object again at once.
void ObjectGridScroller::addObjectToScroll(const Ref<QORObject>& object) {
    _page->add(object);
    _objects.push_back(object);
    set_scrollPosition(scrollPosition);
}

void ObjectGridScroller::addScrollButtons(const Ref<QORObject>& previous, const Ref<QORObject>& next) {
    scrollButtons = Objects{previous, next};
    int i = 0;
    for (const Ref<QORObject>& button : *scrollButtons) {
        add(button);
        QORUIEventListener* listener = button->getComponent<QORUIEventListener>();
        if (!listener) {
            Ref<QORUIEventListener> made = qorkit::make<QORUIEventListener>();
            listener = made.get();
            button->add(made);
        }
        // The buttons are the scroller's children, so they never outlive it.
        listener->onInputDown.connect([this](qorkit::ui::QORUIEvent* e) { onScrollButtonActivate(e); });
        // onScrollButtonActivate tells the buttons apart by this index: 0 is previous, 1 is next.
        button->index = i++;
    }
    layoutScrollButtons();
    updateScrollButtonsState();
}

// Centres each button on its edge, half its own size outside the grid: at width 600, buttons 80
// wide sit at x -40 and 640. A button without a visual counts as size 0 and lands on the edge
// itself.
void ObjectGridScroller::layoutScrollButtons() {
    if (!scrollButtons) return;
    for (std::size_t i = 0; i < scrollButtons->size(); ++i) {
        QORObject& b = *(*scrollButtons)[i];
        b.set_zIndex(100);
        const double bw = b.visual ? b.visual->bounds.width : 0, bh = b.visual ? b.visual->bounds.height : 0;
        if (i == 0) {
            if (_verticalScrolling) b.setPosition(width * 0.5, -0.5 * bh);
            else b.setPosition(-0.5 * bw, height * 0.5);
        } else {
            if (_verticalScrolling) b.setPosition(width * 0.5, height + 0.5 * bh);
            else b.setPosition(width + 0.5 * bw, height * 0.5);
        }
    }
}

// With no pages both tests fail, so both buttons are disabled.
void ObjectGridScroller::updateScrollButtonsState() {
    if (!scrollButtons) return;
    for (std::size_t i = 0; i < scrollButtons->size(); ++i)
        setScrollButtonEnabled(*(*scrollButtons)[i], i == 0 ? _pageIndex > 0 : _pageIndex < pageCount - 1);
}

// A disabled button stays faintly visible while there are other pages to go to, and vanishes when
// there are fewer than two.
void ObjectGridScroller::setScrollButtonEnabled(QORObject& button, bool enabled) {
    if (QORUIEventListener* listener = button.getComponent<QORUIEventListener>()) listener->set_interactionEnabled(enabled);
    button.set_alpha(enabled ? 1 : (pageCount < 2 ? 0 : 0.2));
}

void ObjectGridScroller::onScrollButtonActivate(qorkit::ui::QORUIEvent* event) {
    const bool previous = event && event->target && event->target->index == 0;
    setPageIndex(previous ? _pageIndex - 1 : _pageIndex + 1, true);
}

// An index out of range is ignored, so a press past either end does nothing. The tween starts from
// the current scroll position, not from the old page's edge.
void ObjectGridScroller::setPageIndex(int index, bool animate) {
    if (index < 0 || index >= pageCount) return;
    _pageIndex = index;
    _scrollTween->init(scrollPosition, _extent() * index, animate ? 0.75 : 0, qorkit::tween::QOREasing::quadraticEaseInOut);
    if (!animate) return;
    _autoScrolling = true;
    // The buttons have listeners of their own, so switching off the scroller's listener is not
    // enough to stop a second press during the scroll.
    set_interactionEnabled(false);
    if (scrollButtons)
        for (const Ref<QORObject>& b : *scrollButtons) setScrollButtonEnabled(*b, false);
}

// Jumps with a zero-length tween and no input lock. The requested index is returned even when it
// is rejected, so read _pageIndex to learn the real page.
int ObjectGridScroller::set_pageIndex(int index) {
    if (index < 0 || index >= pageCount) return index;
    _pageIndex = index;
    _scrollTween->init(scrollPosition, _extent() * index, 0);
    return index;
}

double ObjectGridScroller::set_scrollPosition(double x) {
    if (_verticalScrolling) _page->setPosition(0, -x);
    else _page->setPosition(-x, 0);
    const double extent = _extent();
    for (const Ref<QORObject>& object : _objects) {
        const double c = (_verticalScrolling ? object->get_position().y + _page->get_position().y
                                             : object->get_position().x + _page->get_position().x);
        // Distance of the object's position beyond the view along the scroll axis, 0 inside it.
        // Alpha drops linearly with it: half of _fadeFalloff outside gives 0.5, the whole of it
        // gives 0.
        const double outside = c < 0 ? -c : (c > extent ? c - extent : 0);
        const double alpha = std::clamp((_fadeFalloff - outside) / _fadeFalloff, 0.0, 1.0);
        object->set_alpha(alpha);
        // The loop runs over _objects, not the holder's children, so attaching and detaching here
        // cannot disturb it.
        if (alpha != 0 && !object->parent) _page->add(object);
        else if (alpha == 0 && object->parent) object->parent->remove(object.get());
    }
    scrollPosition = x;
    return x;
}

bool ObjectGridScroller::get_interactionEnabled() const { return _listener->interactionEnabled; }

bool ObjectGridScroller::set_interactionEnabled(bool value) { return _listener->set_interactionEnabled(value); }

bool ObjectGridScroller::get_animating() const { return !_scrollTween->get_complete(); }

void ObjectGridScroller::update(double dt) {
    QORObject::update(dt);
    _scrollTween->update(dt);
    if (_scrollTween->current != scrollPosition) {
        set_scrollPosition(_scrollTween->current);
        // Skipped during an animated scroll, as it would enable the buttons again before the page
        // has arrived.
        if (!_autoScrolling) updateScrollButtonsState();
    }
    // Checked after the position is copied, so the last step of the scroll is applied before input
    // returns.
    if (_autoScrolling && _scrollTween->get_complete()) {
        _autoScrolling = false;
        set_interactionEnabled(true);
        updateScrollButtonsState();
    }
}

}  // namespace kqcore::ui

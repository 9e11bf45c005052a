// Grid layout, scrolling, fading, snapping and pointer handling of the grid scroller.
#include "kqui/GridScroller.h"

#include "kqui/RoundButton.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/QORTweenedFloat.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqui {

using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::RefCounted;
using qorkit::ui::QORUIEvent;

// Pages a grid of objects through a viewport, with one scroll position along the active axis as
// the shared state. Drags, tween steps and snaps end in set_scrollPosition, which clamps the
// value, moves the page object and fades or detaches the objects. A release or an arrow press goes
// through setPageIndex, which starts a tween and locks input; update then steps the tween and
// unlocks at its end. The object list and page count must be current before the arrow states are
// worked out.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GridScroller>("kqui.GridScroller", "qorkit.QORObject")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              using R = qorkit::ClassRegistry;
                              return Ref<RefCounted>(make<GridScroller>(R::numberArg(a, 0), R::numberArg(a, 1),
                                                                        R::numberArg(a, 2), R::numberArg(a, 3)));
                          }));

namespace {

// Whole cells along one side. A viewport smaller than a cell still gets one, so the grid stays
// defined (its cells overflow) instead of dividing by zero.
int cellsAlong(double extent, double cell) { return cell > 0 ? std::max(1, int(std::floor(extent / cell))) : 1; }

}  // namespace

GridScroller::GridScroller() = default;
GridScroller::~GridScroller() = default;

// The arrow buttons come last because placing and enabling them reads the size, the page object's
// parent and the page count. Until objects are set there are no pages, so both arrows are disabled
// and fully transparent.
void GridScroller::init(double width_, double height_, double cellWidth, double cellHeight) {
    _scrollTween = make<qorkit::tween::QORTweenedFloat>(0.0, 0.0, 0.0);
    _page = make<QORObject>();
    QORObject::init(Ref<RefCounted>());
    width = width_;
    height = height_;
    _cellWidth = cellWidth;
    _cellHeight = cellHeight;
    listener = make<qorkit::ui::QORUIEventListener>();
    _links.add(listener->onInputDown.connect([this](QORUIEvent* e) { scrollInputDown(e); }));
    _links.add(listener->onInputUp.connect([this](QORUIEvent* e) { scrollInputUp(e); }));
    _links.add(listener->onInputUpOutside.connect([this](QORUIEvent* e) { scrollInputUp(e); }));
    _links.add(listener->onInputMove.connect([this](QORUIEvent* e) { scrollInputMove(e); }));
    shape = make<qorkit::geom::QORRect>(0, 0, width, height);
    add(listener.get());
    addObject(_page.get());
    createDefaultScrollButtons();
}

// Rounds to the nearest page: with a page size of 300, position 160 gives floor(310 / 300) = 1,
// while 140 gives 0. A viewport without size reports page 0.
int GridScroller::get_pageIndex() const {
    const double size = _pageSize();
    return size > 0 ? int(std::floor((scrollPosition + size * 0.5) / size)) : 0;
}

int GridScroller::set_pageIndex(int value) {
    setPageIndex(value, false);
    return value;
}

bool GridScroller::get_interactionEnabled() const { return listener->interactionEnabled; }
bool GridScroller::set_interactionEnabled(bool value) { return listener->set_interactionEnabled(value); }
bool GridScroller::get_animating() const { return !_scrollTween->get_complete(); }

bool GridScroller::set_verticalScrolling(bool value) {
    _verticalScrolling = value;
    layout();
    return value;
}

bool GridScroller::set_horizontalScrolling(bool value) {
    _verticalScrolling = !value;
    layout();
    return value;
}

void GridScroller::createDefaultScrollButtons() {
    for (const Ref<RoundButton>& b : scrollButtons) b->kill();
    scrollButtons.clear();
    for (int i = 0; i < 2; ++i) {
        // A graphic of its own for each button: one vector graphic shared by both showed one arrow.
        Ref<RoundButton> b = make<RoundButton>(60.0, qorkit::assets::QORAssets::getGraphic(std::string(ARROW_PATH)));
        b->set_zIndex(100);
        b->index = i;
        // Only the arrow shows; the invisible circle still gives the button its bounds.
        b->visual->set_shareOwnerTransform(false);
        b->visual->set_alpha(0);
        _links.add(b->get_onActivate().connect([this](QORUIEvent* e) { onScrollButtonActivate(e); }));
        // The artwork points left, so only the second button is mirrored.
        if (b->iconVisual) b->iconVisual->set_flipHorizontal(i == 1);
        scrollButtons.push_back(b);
        addObject(b.get());
    }
    layoutScrollButtons();
    updateScrollButtonsState();
    for (const Ref<RoundButton>& b : scrollButtons) {
        b->visual->setSize(50, 85);
        if (b->iconVisual) b->iconVisual->setSize(25, 85, true);
    }
    // Placement depends on the visual's bounds, which the resizing above has just changed.
    layoutScrollButtons();
}

void GridScroller::setObjects(const std::vector<Ref<QORObject>>& objects) {
    // Faded objects are already off the page, and an object may have been given another parent, so
    // only those still on this page are removed.
    for (const Ref<QORObject>& o : _objects)
        if (o->parent == _page.get()) _page->remove(o.get());
    _objects = objects;
    layout();
    updateScrollButtonsState();
}

// The object keeps the position it came with, and the page count is not recomputed; only fading is
// applied now. It is in the list, though, so the next layout moves it into a grid cell.
void GridScroller::addObjectToScroll(const Ref<QORObject>& object) {
    _page->addObject(object.get());
    _objects.push_back(object);
    set_scrollPosition(scrollPosition);
}

void GridScroller::layout() {
    const int columns = cellsAlong(width, _cellWidth), rows = cellsAlong(height, _cellHeight);
    const int perPage = rows * columns;
    // Rounds up so a partly filled last page counts: 7 objects at 6 per page give (7 + 5) / 6 = 2.
    // An empty list gives 0.
    pageCount = int((_objects.size() + std::size_t(perPage) - 1) / std::size_t(perPage));
    for (int m = 0; m < pageCount; ++m) {
        // Each page's cells lie one whole viewport further along the scroll axis, which lets
        // scrolling move just the page object.
        const double offsetX = _verticalScrolling ? 0 : width * m, offsetY = _verticalScrolling ? height * m : 0;
        layoutGrid(_objects, m * perPage, perPage, width, _cellWidth, _cellHeight, offsetX, offsetY, true, height, true);
    }
    // The page count may have shrunk, so the old position is clamped again, and objects are faded
    // and attached for their new cells.
    set_scrollPosition(scrollPosition);
    layoutScrollButtons();
}

double GridScroller::set_scrollPosition(double x) {
    const double size = _pageSize();
    // With no pages the furthest position is the first page, not one page before it.
    const double furthest = std::max(0.0, size * (pageCount - 1));
    if (x < 0) x = 0;
    else if (x > furthest) x = furthest;
    // The content moves against the scroll direction, so position 300 puts the page at -300.
    _page->setPosition(_verticalScrolling ? 0 : -x, _verticalScrolling ? -x : 0);
    const double pageAt = _onAxis(_page->get_position());
    for (const Ref<QORObject>& o : _objects) {
        // Converts the object's position to viewport coordinates; values from 0 to size are
        // inside, and the object's extent is not considered.
        const double d = pageAt + _onAxis(o->get_position());
        const double outside = d < 0 ? -d : d > size ? d - size : 0;
        // With a falloff of 40, an object 10 units outside gets alpha 0.75. Beyond 40 the result
        // is negative, and the detaching below depends on it reading back as exactly 0.
        o->set_alpha((_fadeFalloff - outside) / _fadeFalloff);
        if (o->get_alpha() != 0) {
            if (!o->parent) _page->addObject(o.get());
        } else if (o->parent) {
            // The list still holds a reference, so a detached object survives and can be added
            // again when it scrolls back.
            o->parent->remove(o.get());
        }
    }
    scrollPosition = x;
    return x;
}

// An index past the last page is ignored. A negative one is accepted, and set_scrollPosition holds
// the view at the first page.
void GridScroller::setPageIndex(int index, bool animate) {
    if (index >= pageCount) return;
    const double target = _pageSize() * index;
    // A snap also restarts the tween, with zero length, so a slide in progress cannot pull the
    // position away again.
    _scrollTween->init(scrollPosition, target, animate ? 0.75 : 0, &qorkit::tween::QOREasing::quadraticEaseOut);
    if (animate) {
        _autoScrolling = true;
        // Input stays locked during the slide so a drag cannot compete with the tween; update
        // unlocks it after stepping the tween to its end.
        listener->set_interactionEnabled(false);
        for (const Ref<RoundButton>& b : scrollButtons) setScrollButtonEnabled(*b, false);
        return;
    }
    // The zero-length snap is complete at once, so the frame step would never apply it.
    set_scrollPosition(target);
    updateScrollButtonsState();
}

// Counts whole cells only: a 500 by 300 viewport with 120 by 100 cells holds 4 * 3 = 12. Unlike
// layout, it returns 0 when a cell does not fit.
int GridScroller::getNumberOfObjectsPerPage(double width, double height, double cellWidth, double cellHeight) {
    return int(std::floor(width / cellWidth) * std::floor(height / cellHeight));
}

// Fills rows from left to right with at most `count` objects starting at `first`, and does nothing
// when that range is empty or starts past the list.
void GridScroller::layoutGrid(const std::vector<Ref<QORObject>>& objects, int first, int count, double width,
                              double cellWidth, double cellHeight, double offsetX, double offsetY, bool centreX,
                              double height, bool centreY) {
    if (first < 0 || count < 1 || std::size_t(first) >= objects.size()) return;
    const int n = std::min(count, int(objects.size()) - first);
    const int columns = cellsAlong(width, cellWidth);
    const int rowsUsed = (n + columns - 1) / columns;
    // Positions are cell centres, with the spare space split on both sides. Width 500 and cells of
    // 120 give 4 columns and 20 spare, so the first centre is 60 + 10 = 70.
    const double x0 = offsetX + cellWidth * 0.5 + (centreX ? (width - columns * cellWidth) * 0.5 : 0);
    // Only occupied rows are centred, so a short page sits in the middle of the viewport.
    const double y0 = offsetY + cellHeight * 0.5 + (centreY ? (height - rowsUsed * cellHeight) * 0.5 : 0);
    for (int k = 0; k < n; ++k)
        objects[std::size_t(first + k)]->setPosition(x0 + (k % columns) * cellWidth, y0 + (k / columns) * cellHeight);
}

void GridScroller::setScrollButtonSize(double w, double h) {
    for (const Ref<RoundButton>& b : scrollButtons) {
        b->visual->setSize(w, h);
        if (b->iconVisual) b->iconVisual->setSize(w * 0.5, h, true);
    }
    layoutScrollButtons();
}

void GridScroller::setScrollButtonColor(uint32_t colour) {
    for (const Ref<RoundButton>& b : scrollButtons)
        if (b->iconVisual) b->iconVisual->setColorInt24(colour & 0xFFFFFF, 1);
}

void GridScroller::setScrollButtonEnabled(RoundButton& button, bool enabled) {
    button.listener->set_interactionEnabled(enabled);
    // A disabled arrow stays faintly visible while there are pages to turn and vanishes when there
    // is at most one.
    button.set_alpha(enabled ? 1 : pageCount >= 2 ? 0.2 : 0);
    // Clears the offset left by the bobbing in update, which only moves enabled arrows.
    if (button.iconVisual) button.iconVisual->setPosition(0, 0);
}

void GridScroller::updateScrollButtonsState() {
    if (scrollButtons.empty()) return;
    const int page = get_pageIndex();
    for (std::size_t i = 0; i < scrollButtons.size(); ++i)
        setScrollButtonEnabled(*scrollButtons[i], i == 0 ? page > 0 : page < pageCount - 1);
}

// Puts the buttons just outside the viewport, touching its edges: with bounds 50 wide, the first
// one is centred at x = -25.
void GridScroller::layoutScrollButtons() {
    const double turn = _verticalScrolling ? std::numbers::pi * 0.5 : 0;
    for (std::size_t i = 0; i < scrollButtons.size(); ++i) {
        RoundButton& b = *scrollButtons[i];
        b.set_zIndex(100);
        const qorkit::geom::QORRect& r = b.visual->bounds;
        if (_verticalScrolling)
            b.setPosition(width * 0.5, i == 0 ? -r.height * 0.5 : height + r.height * 0.5);
        else
            b.setPosition(i == 0 ? -r.width * 0.5 : width + r.width * 0.5, height * 0.5);
        b.visual->set_rotation(turn);
        if (b.iconVisual) b.iconVisual->set_rotation(turn);
    }
}

// The index given at creation tells the arrows apart; anything other than index 0 pages forward.
void GridScroller::onScrollButtonActivate(QORUIEvent* event) {
    const int page = get_pageIndex();
    setPageIndex(event && event->target && event->target->index == 0 ? page - 1 : page + 1, true);
}

void GridScroller::scrollInputDown(QORUIEvent* event) {
    _downPos = *event->position;
    _downScroll = scrollPosition;
    _dragStartTime = timeAlive;
    // Objects are only looked up when someone listens for taps; otherwise every press starts a
    // drag.
    if (onActivateObject) {
        for (const Ref<QORObject>& o : _objects) {
            if (!o->parent || !o->hitTest(*event->position)) continue;
            _downObj = o;
            if (animateActivation) o->setScale(0.9);
            break;
        }
    }
    // A press on empty space drags at once, without the movement threshold that protects taps.
    if (!_downObj) _dragging = true;
}

void GridScroller::scrollInputMove(QORUIEvent* event) {
    if (!_dragging) {
        const double dx = event->position->x - _downPos.x, dy = event->position->y - _downPos.y;
        if (std::sqrt(dx * dx + dy * dy) <= 10) return;
        _dragging = true;
        if (animateActivation && _downObj) _downObj->setScale(1);
    }
    // Works from the press point rather than adding up deltas, so movement lost to clamping does
    // not build up. Pressed at 200 with scroll 300, a pointer at 150 gives 350.
    set_scrollPosition(_downScroll + _onAxis(_downPos) - _onAxis(*event->position));
}

void GridScroller::scrollInputUp(QORUIEvent* event) {
    if (!_dragging) {
        if (_downObj && _downObj->hitTest(*event->position) && onActivateObject) {
            // The list may have been replaced during the press, in which case the index is
            // reported as -1.
            auto it = std::find(_objects.begin(), _objects.end(), _downObj);
            onActivateObject(it == _objects.end() ? -1 : int(it - _objects.begin()), _downObj.get());
        }
    } else {
        int page = get_pageIndex();
        // A quick release adds a page to the rounded one. With pages of 300, a 40 unit flick from
        // page 0 still rounds to 0 and so lands on page 1.
        if (timeAlive - _dragStartTime < 0.5) {
            const double d = _onAxis(_downPos) - _onAxis(*event->position);
            page += d > 0 ? 1 : d < 0 ? -1 : 0;
            // A flick past the last page snaps to the last page instead of being ignored.
            page = std::min(page, pageCount - 1);
        }
        setPageIndex(page, true);
    }
    if (animateActivation && _downObj) _downObj->setScale(1);
    _dragging = false;
    // Released only after the callback, so the raw pointer passed to it stays valid throughout.
    _downObj.reset();
}

void GridScroller::update(double dt) {
    QORObject::update(dt);
    if (_scrollTween->get_complete()) {
        // Swings between -7 and 7, twice per unit of timeAlive.
        const double bob = ((std::sin(timeAlive * 2 * 6.28318530718) + 1) * 0.5) * 14 - 7;
        for (const Ref<RoundButton>& b : scrollButtons) {
            if (b->get_interactionEnabled() && b->iconVisual) b->iconVisual->setPosition(bob, 0);
        }
        return;
    }
    _scrollTween->update(dt);
    if (_scrollTween->current != scrollPosition) {
        set_scrollPosition(_scrollTween->current);
        // During an automatic slide the arrows must stay disabled, so their state waits for the
        // end.
        if (!_autoScrolling) updateScrollButtonsState();
    }
    // Checked after the last position is applied, so the arrows are set from the page actually
    // reached.
    if (_autoScrolling && _scrollTween->get_complete()) {
        _autoScrolling = false;
        listener->set_interactionEnabled(true);
        updateScrollButtonsState();
    }
}

}  // namespace kqui

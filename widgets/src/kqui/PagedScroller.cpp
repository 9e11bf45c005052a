// Pages, arrows and their bobbing in the paged scroller.
#include "kqui/PagedScroller.h"

#include "kqcore/Audio.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <cmath>
#include <numbers>

namespace kqui {

using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::RefCounted;

// Builds two arrow objects in init and steps through the page list when one of them is released.
// Both addPage and setPageIndex call updateArrows, which indexes the two arrows directly, so init
// has to run before a page is added. _pages and _pageBounds are parallel lists that share one
// index. pageIndex and _currentPage change together in setPageIndex.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PagedScroller>("kqui.PagedScroller", "qorkit.QORObject")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              return Ref<RefCounted>(make<PagedScroller>(qorkit::ClassRegistry::numberArg(a, 0),
                                                                         qorkit::ClassRegistry::numberArg(a, 1)));
                          }));

PagedScroller::PagedScroller() = default;
PagedScroller::~PagedScroller() = default;

void PagedScroller::init(double width, double height) {
    QORObject::init(Ref<RefCounted>());
    _width = width;
    _height = height;
    for (int i = 0; i < 2; ++i) {
        // A graphic of its own for each arrow: a vector graphic is drawn where its one node is, so
        // a shared one showed a single arrow.
        auto arrow = make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string(ARROW_ASSET_PATH)));
        if (arrow->visual) arrow->visual->setColorInt24(0xFFFFFF, 1);
        // arrowActivated tells the arrows apart by this index: 0 steps back, 1 steps forward.
        arrow->index = i;
        auto l = make<qorkit::ui::QORUIEventListener>();
        _links.add(l->onInputUp.connect([this](qorkit::ui::QORUIEvent* e) { arrowActivated(e); }));
        arrow->add(l.get());
        addObject(arrow.get());
        arrow->set_rotation(i == 0 ? std::numbers::pi * 0.5 : -std::numbers::pi * 0.5);
        _navButtons.push_back(arrow);
    }
    updateArrows();
}

void PagedScroller::addPage(const Ref<QORObject>& page) {
    _pages.push_back(page);
    qorkit::geom::QORRect bounds;
    page->getBounds(bounds, true, false);
    _pageBounds.push_back(bounds);
    updateArrows();
    // pageIndex is already 0 here, but _currentPage is still null, so the guard in setPageIndex
    // lets the first page through.
    if (_pages.size() == 1) setPageIndex(0);
}

void PagedScroller::setPageIndex(int index) {
    // Requests outside the list end here, which is why arrowActivated can pass pageIndex - 1 or
    // pageIndex + 1 unchecked.
    if (index < 0 || std::size_t(index) >= _pages.size() || _pages[std::size_t(index)] == _currentPage) return;
    if (_currentPage) _currentPage->kill();
    pageIndex = index;
    _currentPage = _pages[std::size_t(index)];
    addObject(_currentPage.get());
    const qorkit::geom::QORRect& b = _pageBounds[std::size_t(index)];
    _currentPage->setPosition(_width * 0.5 + b.x - b.width * 0.5, _height * 0.5 + b.y - b.height * 0.5);
    updateArrows();
}

void PagedScroller::updateArrows() {
    _navButtons[0]->setPosition(_width * 0.5, 0);
    _navButtons[0]->set_alpha(pageIndex == 0 ? 0 : 1);
    _navButtons[1]->setPosition(_width * 0.5, _height);
    // One is added on the left instead of subtracted from the unsigned size, which would wrap for
    // an empty list. With 3 pages, index 1 shows this arrow (2 < 3) and index 2 hides it.
    _navButtons[1]->set_alpha(std::size_t(pageIndex) + 1 < _pages.size() ? 1 : 0);
}

void PagedScroller::arrowActivated(qorkit::ui::QORUIEvent* event) {
    kqcore::Audio::pop();
    setPageIndex(event && event->target && event->target->index == 0 ? pageIndex - 1 : pageIndex + 1);
}

void PagedScroller::update(double dt) {
    QORObject::update(dt);
    const double t = qorkit::Clock::current().timerStamp();
    // The sine is mapped from -1..1 to 0..1 and then to -4..4, at 1.5 swings per unit of the timer
    // stamp.
    const double bob = ((std::sin(t * 1.5 * 6.28318530718) + 1) * 0.5) * 8 - 4;
    // The bob goes to the visual, so the position updateArrows gave the arrow object stays as it
    // was.
    for (const Ref<QORObject>& arrow : _navButtons)
        if (arrow->visual) arrow->visual->setPosition(bob, 0);
}

}  // namespace kqui

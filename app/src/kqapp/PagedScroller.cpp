/*
 * Holds a list of pages and shows one of them, with two arrows to step back and forward. init must
 * run before a page is added, because updateArrows reads both arrows by position. addPage shows
 * the first page through setPageIndex, and arrow presses reach the same method through
 * arrowActivated.
 */
#include "kqapp/PagedScroller.h"

#include "kqcore/Audio.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <cmath>
#include <numbers>

using namespace qorkit;

namespace kqapp {

void PagedScroller::init(double width, double height) {
    QORObject::init(Ref<RefCounted>());
    _width = width;
    _height = height;
    for (int i = 0; i < 2; ++i) {
        Ref<QORObject> arrow = make<QORObject>(assets::QORAssets::getGraphic(std::string(ARROW_ASSET_PATH)));
        if (arrow->visual) arrow->visual->setColorInt24(0xFFFFFF, 1);
        arrow->index = i;
        Ref<ui::QORUIEventListener> input = make<ui::QORUIEventListener>();
        // The arrows are this scroller's children, so their signals never outlive it.
        input->onInputUp.connect([this](ui::QORUIEvent* e) { arrowActivated(e); });
        arrow->add(input.get());
        arrow->set_rotation(i == 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2);
        addObject(arrow.get());
        _navButtons.push_back(arrow);
    }
    updateArrows();
}

void PagedScroller::addPage(const Ref<QORObject>& page) {
    _pages.push_back(page);
    geom::QORRect bounds;
    page->getBounds(bounds, true);
    _pageBounds.push_back(bounds);
    updateArrows();
    if (_pages.size() == 1) setPageIndex(0);
}

void PagedScroller::setPageIndex(int index, bool) {
    // An arrow press at either end asks for -1 or for the page count, and this check turns both
    // into no change. The page already on show is refused too, so it is not killed and added
    // again.
    if (index < 0 || size_t(index) >= _pages.size() || _pages[index] == _currentPage) return;
    if (_currentPage) _currentPage->kill();
    pageIndex = index;
    _currentPage = _pages[index];
    addObject(_currentPage.get());
    const geom::QORRect& b = _pageBounds[index];
    _currentPage->setPosition(_width / 2 + b.x - b.width / 2, _height / 2 + b.y - b.height / 2);
    updateArrows();
}

void PagedScroller::arrowActivated(ui::QORUIEvent* event) {
    kqcore::Audio::pop();
    if (!event->target) return;
    setPageIndex(event->target->index == 0 ? pageIndex - 1 : pageIndex + 1);
}

void PagedScroller::updateArrows() {
    _navButtons[0]->setPosition(_width / 2, 0);
    _navButtons[0]->set_alpha(pageIndex == 0 ? 0 : 1);
    _navButtons[1]->setPosition(_width / 2, _height);
    // The cast keeps the sum signed: with no pages the test is 0 < -1, which hides the arrow,
    // where an unsigned size would wrap to a huge number.
    _navButtons[1]->set_alpha(pageIndex < int(_pages.size()) - 1 ? 1 : 0);
}

void PagedScroller::update(double dt) {
    QORObject::update(dt);
    double t = Clock::current().timerStamp();
    // The sine is brought to 0..1 and then to -4..4. The shift runs along the visual's own x axis,
    // which the arrow's quarter turn makes vertical.
    double offset = ((std::sin(t * 1.5 * 2 * std::numbers::pi) + 1) / 2) * 8 - 4;
    for (const Ref<QORObject>& arrow : _navButtons)
        if (arrow->visual) arrow->visual->setPosition(offset, 0);
}

}  // namespace kqapp

/*
 * Recycles scenery objects from the left of the view to its right, at most as many per frame as
 * the view's right edge has passed _nextX.
 */
#include "kqcore/games/run/SceneryLayer.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"

namespace kqcore::games::run {

void SceneryLayer::init(int size, double minSpacing, double maxSpacing, double minScrollRatio, double maxScrollRatio) {
    initSize(size);
    _minSpacing = minSpacing;
    _maxSpacing = maxSpacing;
    _minScrollRatio = minScrollRatio;
    _maxScrollRatio = maxScrollRatio;
}

void SceneryLayer::updateForRect(const qorkit::geom::QORRect& rect) {
    const double c = rect.x + rect.width * 0.5;
    for (const qorkit::Ref<qorkit::QORObject>& object : _objects) {
        if (!(_nextX < rect.x + rect.width)) break;
        if (!object) continue;
        const double w = object->visual ? object->visual->bounds.width : 0;
        const double s = object->get_scrollRatio();
        // An object is drawn at its distance from the view's centre times its scroll ratio, so the
        // test uses that drawn place and not its position.
        if ((object->get_position().x - c) * s + c + w * 0.5 >= rect.x) continue;
        const double r = qorkit::Random::current().next();
        const double ratio = r * (_maxScrollRatio - _minScrollRatio) + _minScrollRatio;
        object->set_scrollRatio(ratio);
        // Dividing by the ratio undoes that scaling, so the ratio must not be 0. With a view 800
        // wide, an object 100 wide and ratio 0.5, it goes 450 / 0.5 = 900 right of the centre and
        // is drawn at 450, its left edge on the view's edge. The first call spreads objects from
        // _nextX instead.
        const double x = _initialised ? c + (rect.width * 0.5 + w * 0.5) / ratio : _nextX;
        object->setPosition(x, rect.y + rect.height * 0.5);
        _nextX += qorkit::Random::current().next() * (_maxSpacing - _minSpacing) + _minSpacing;
    }
    _initialised = true;
}

}  // namespace kqcore::games::run

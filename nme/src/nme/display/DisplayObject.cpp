/*
 * Keeps an object's matrix in step with its scale and rotation, and builds bounds, hit tests and
 * event dispatch on it. The matrix is the truth for position. Scale and rotation are cached beside
 * it and recomputed on demand after a whole matrix is set, so code that changes one of them must
 * settle the others first. Bounds and hit tests go through virtual hooks that containers extend to
 * their children.
 */
#include "nme/display/DisplayObject.h"

#include "nme/display/DisplayObjectContainer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nme::display {

namespace {
unsigned nextInstance = 0;
constexpr double kDegrees = 180 / std::numbers::pi;
}  // namespace

DisplayObject::DisplayObject() : _name("instance" + std::to_string(++nextInstance)) {}

DisplayObject::~DisplayObject() = default;

// Settling first matters: after _setMatrix the cached scaleY and rotation are old, and rebuilding
// from them would undo the matrix just set.
void DisplayObject::set_scaleX(double v) {
    _settlePlacement();
    _scaleX = v;
    _rebuildMatrix();
}

void DisplayObject::set_scaleY(double v) {
    _settlePlacement();
    _scaleY = v;
    _rebuildMatrix();
}

void DisplayObject::set_rotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    // Folds the remainder into range: 270 becomes -90, and -180 becomes 180.
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    _settlePlacement();
    _rotation = r;
    _rebuildMatrix();
}

void DisplayObject::_rebuildMatrix() {
    double rad = _rotation / kDegrees;
    double co = std::cos(rad), si = std::sin(rad);
    // Translation is carried over. Skew is not, since scale and rotation cannot express it.
    _mtx.setTo(co * _scaleX, si * _scaleX, -si * _scaleY, co * _scaleY, _mtx.tx, _mtx.ty);
}

void DisplayObject::_setMatrix(const geom::Matrix& m) {
    _mtx = m;
    _placementStale = true;
}

void DisplayObject::_decomposeMatrix() const {
    const geom::Matrix& m = _mtx;
    _placementStale = false;
    _scaleX = std::hypot(m.a, m.b);
    _scaleY = std::hypot(m.c, m.d);
    // A mirrored matrix has a negative determinant, and the flip is always given to scaleY. A
    // matrix with a -1, b 0, c 0 and d 1 therefore reads as scaleX 1, scaleY -1 and rotation 180.
    if (m.a * m.d - m.b * m.c < 0) _scaleY = -_scaleY;
    // With scaleX 0 the x axis has no direction left, so the angle is taken from the y axis.
    _rotation = _scaleX != 0 ? std::atan2(m.b, m.a) * kDegrees : std::atan2(-m.c, m.d) * kDegrees;
}

geom::Rectangle DisplayObject::_boundsInParent() const {
    geom::Rectangle acc;
    bool any = false;
    _collectBounds(_mtx, acc, any);
    return any ? acc : geom::Rectangle();
}

double DisplayObject::get_width() const { return _boundsInParent().width; }

double DisplayObject::get_height() const { return _boundsInParent().height; }

void DisplayObject::set_width(double v) {
    geom::Rectangle own = getBounds(this);
    // Measured in the object's own space, so the current scale does not matter: content 50 wide
    // set to 100 gives scaleX 2. An object with no width is left alone, as there is nothing to
    // divide by.
    if (own.width != 0) set_scaleX(v / own.width);
}

void DisplayObject::set_height(double v) {
    geom::Rectangle own = getBounds(this);
    if (own.height != 0) set_scaleY(v / own.height);
}

geom::Rectangle DisplayObject::getBounds(const DisplayObject* targetCoordinateSpace) const {
    geom::Matrix toSpace;
    if (targetCoordinateSpace && targetCoordinateSpace != this) {
        toSpace = _transform.get_concatenatedMatrix();
        // Own space to root, then root to the target's space; the two concatenations cannot be
        // swapped.
        toSpace.concat(targetCoordinateSpace->get_transform().get_concatenatedMatrix().invert());
    }
    geom::Rectangle acc;
    bool any = false;
    _collectBounds(toSpace, acc, any);
    return any ? acc : geom::Rectangle();
}

geom::Point DisplayObject::localToGlobal(const geom::Point& p) const {
    return _transform.get_concatenatedMatrix().transformPoint(p);
}

geom::Point DisplayObject::globalToLocal(const geom::Point& p) const {
    return _transform.get_concatenatedMatrix().invert().transformPoint(p);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (shapeFlag) return _hitTestDeep(x, y, true);
    geom::Rectangle acc;
    bool any = false;
    _collectBounds(_transform.get_concatenatedMatrix(), acc, any);
    // All four edges count as inside. For a rotated object this box includes corners where nothing
    // is drawn.
    return any && x >= acc.x && y >= acc.y && x <= acc.get_right() && y <= acc.get_bottom();
}

bool DisplayObject::dispatchEvent(events::Event& event) {
    // Keeps this object alive if a listener drops the last other reference to it.
    qorkit::Ref<DisplayObject> self(this);
    // The ancestors are held for the walk, on the stack for any usual depth: clips re-parent
    // children every frame, and each move dispatches, so a dispatch must not allocate.
    constexpr std::size_t kInlineDepth = 32;
    std::array<qorkit::Ref<DisplayObject>, kInlineDepth> near;
    std::vector<qorkit::Ref<DisplayObject>> far;
    std::size_t depth = 0;
    // The route is fixed before any listener runs, so re-parenting during the event does not
    // change who hears it. Index 0 is the parent and the highest index the root; with 40
    // ancestors, 8 go to far.
    for (DisplayObject* p = _parent; p; p = p->get_parent(), ++depth) {
        if (depth < kInlineDepth) near[depth] = qorkit::Ref<DisplayObject>(p);
        else far.emplace_back(p);
    }
    auto ancestor = [&](std::size_t i) -> DisplayObject& { return i < kInlineDepth ? *near[i] : *far[i - kInlineDepth]; };
    event.target = this;
    event.eventPhase = events::EventPhase::Capturing;
    // Capture runs from the root down, the bubble loop below from the parent up.
    for (std::size_t i = depth; i-- > 0;) {
        ancestor(i)._invokeListeners(event, true);
        // Stopping here skips the target as well. The result reports only whether the default was
        // prevented, not whether propagation stopped.
        if (event.isPropagationStopped()) return !event.isDefaultPrevented();
    }
    event.eventPhase = events::EventPhase::AtTarget;
    _invokeListeners(event, false);
    if (event.bubbles && !event.isPropagationStopped()) {
        event.eventPhase = events::EventPhase::Bubbling;
        for (std::size_t i = 0; i < depth; ++i) {
            ancestor(i)._invokeListeners(event, false);
            if (event.isPropagationStopped()) break;
        }
    }
    return !event.isDefaultPrevented();
}

DisplayObject* DisplayObject::_hitTarget(double, double) { return nullptr; }

bool DisplayObject::_hitTestLocal(double, double, bool) const { return false; }

bool DisplayObject::_contentBounds(geom::Rectangle&) const { return false; }

void DisplayObject::_collectBounds(const geom::Matrix& toSpace, geom::Rectangle& acc, bool& any) const {
    geom::Rectangle own;
    if (!_contentBounds(own)) return;
    geom::Rectangle r = toSpace.transformRect(own);
    // The first rectangle replaces acc instead of joining it, otherwise content at 100 to 150
    // would give bounds stretching back to 0.
    if (!any) {
        acc = r;
        any = true;
        return;
    }
    double l = std::min(acc.x, r.x), t = std::min(acc.y, r.y);
    acc.setTo(l, t, std::max(acc.get_right(), r.get_right()) - l, std::max(acc.get_bottom(), r.get_bottom()) - t);
}

bool DisplayObject::_hitTestDeep(double rootX, double rootY, bool shapeFlag) const {
    geom::Point local = globalToLocal({rootX, rootY});
    return _hitTestLocal(local.x, local.y, shapeFlag);
}

}  // namespace nme::display

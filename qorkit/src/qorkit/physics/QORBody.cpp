// The inert body: velocity storage and lazily made collision signals.
#include "qorkit/physics/QORBody.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace qorkit::physics {

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORBody>("qorkit.physics.QORBody", "qorkit.components.QORComponent")
                          .factory());

// Zeroes the stored vector itself: after setting (3, 4), one read loses it for good.
geom::QORVector2D& QORBody::get_velocity() { return _velocity->set(0, 0); }

// Returns the caller's vector, not the stored one, so the result lives only as long as the
// argument.
const geom::QORVector2D& QORBody::set_velocity(const geom::QORVector2D& v) {
    _velocity->setFrom(v);
    return v;
}

// Later calls return the same signal, so listeners stay connected.
core::QORSignal3<QORObject*, double, double>& QORBody::get_onCollide() {
    if (!_onCollide) _onCollide = std::make_unique<core::QORSignal3<QORObject*, double, double>>();
    return *_onCollide;
}

core::QORSignal1<QORObject*>& QORBody::get_onSeparate() {
    if (!_onSeparate) _onSeparate = std::make_unique<core::QORSignal1<QORObject*>>();
    return *_onSeparate;
}

}  // namespace qorkit::physics

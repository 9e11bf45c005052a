// The physics body an object can carry. There is no physics engine behind it: shapes, placement,
// impulses and several settings are accepted and ignored, and the velocity is stored but reads back
// as zero. Objects move through the motor, tweens and collision resolution instead.
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/physics/IQORBody.h"

#include <memory>

namespace qorkit::physics {

class QORBody : public components::QORComponent, public IQORBody {
public:
    Ref<geom::QORVector2D> _velocity = make<geom::QORVector2D>();
    int type = 2;
    double maxVelocity = 0;
    double damping = 0;
    int collisionGroup = 1;
    int collisionMask = 0;
    double friction = 0;
    std::unique_ptr<core::QORSignal3<QORObject*, double, double>> _onCollide;
    std::unique_ptr<core::QORSignal1<QORObject*>> _onSeparate;

    QORBody() { priority = 11; }

    // Clears the stored velocity and returns it: a read always gives (0, 0).
    geom::QORVector2D& get_velocity() override;
    const geom::QORVector2D& set_velocity(const geom::QORVector2D& v) override;
    int set_type(int) override { return type; }
    bool get_fixedRotation() const override { return false; }
    bool set_fixedRotation(bool) override { return false; }
    int set_collisionGroup(int g) override { return collisionGroup = g; }
    int set_collisionMask(int m) override { return collisionMask = m; }
    // Made on first read; the body never emits them.
    core::QORSignal3<QORObject*, double, double>& get_onCollide() override;
    core::QORSignal1<QORObject*>& get_onSeparate() override;
    double set_friction(double) override { return 0; }
    QORBody& addCircle(double, double, double) override { return *this; }
    QORBody& addRectangle(double, double, double, double) override { return *this; }
    QORBody& addPolygon(const std::vector<double>&, double, double) override { return *this; }
    void setPosition(double, double) override {}
    void setRotation(double) override {}
    void setVelocity(double x, double y) override { _velocity->set(x, y); }
    void addImpulse(double, double) override {}
    bool set_enabled(bool value) override { return enabled = value; }

    // Ignores the shape.
    template <class Shape>
    static Ref<QORBody> fromShape(const Shape&) {
        return make<QORBody>();
    }
};

}  // namespace qorkit::physics

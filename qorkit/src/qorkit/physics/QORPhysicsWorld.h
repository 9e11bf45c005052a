// The world component that stands for a physics world; every operation is accepted and ignored.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/components/QORComponent.h"
#include "qorkit/physics/IQORPhysicsWorld.h"

namespace qorkit::physics {

class QORPhysicsWorld : public components::QORComponent, public IQORPhysicsWorld {
public:
    Ref<QORObject> debugObject;

    QORPhysicsWorld() = default;
    // Makes the empty debug object.
    void init() override;

    void setCollisionFilterCallback(Func<bool(IQORBody*, IQORBody*)>) override {}
    void add(IQORBody*) override {}
    void remove(IQORBody*) override {}
    void addSurface(const std::vector<double>&) override {}
    void setGravity(double, double) override {}
};

}  // namespace qorkit::physics

// What the engine sees of a world's physics.
#pragma once

#include "qorkit/runtime/Func.h"

#include <vector>

namespace qorkit::physics {

class IQORBody;

class IQORPhysicsWorld {
public:
    // Lets a world be deleted through a pointer to this interface.
    virtual ~IQORPhysicsWorld() = default;

    // The filter receives a pair of bodies as plain pointers and answers with a bool.
    virtual void setCollisionFilterCallback(Func<bool(IQORBody*, IQORBody*)> callback) = 0;
    virtual void add(IQORBody* body) = 0;
    virtual void remove(IQORBody* body) = 0;
    virtual void addSurface(const std::vector<double>& points) = 0;
    virtual void setGravity(double x, double y) = 0;
};

}  // namespace qorkit::physics

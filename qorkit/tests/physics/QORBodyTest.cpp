/*
 * Fixes the behaviour of a physics body and world that accept the full set of calls without
 * simulating anything. Collision group and mask are kept, a velocity lasts until it is first read,
 * and friction, type and rotation stay at their defaults. Callers can therefore run the same code
 * with or without real physics.
 */
#include "qorkit/geom/QORRect.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/physics/QORPhysicsWorld.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace qorkit::physics;

namespace {

TEST(QORBody, AcceptsAndIgnoresWhatItCannotSimulate) {
    auto body = make<QORBody>();
    EXPECT_EQ(body->priority, 11);
    body->setVelocity(3, 4);
    // This check has to come before get_velocity(), because reading through the getter clears the
    // field.
    EXPECT_TRUE(body->_velocity->equal(geom::QORVector2D(3, 4)));
    EXPECT_TRUE(body->get_velocity().equal(geom::QORVector2D(0, 0))) << "a read always gives (0, 0)";
    EXPECT_TRUE(body->_velocity->equal(geom::QORVector2D(0, 0))) << "and clears what was stored";

    // The setters return the value in force, not the one asked for: 0.5 comes back as 0, and type
    // 1 as 2.
    EXPECT_EQ(body->set_friction(0.5), 0);
    EXPECT_EQ(body->friction, 0);
    EXPECT_EQ(body->set_type(1), 2);
    EXPECT_EQ(body->type, 2);
    EXPECT_FALSE(body->set_fixedRotation(true));
    EXPECT_FALSE(body->get_fixedRotation());
    EXPECT_EQ(body->set_collisionGroup(4), 4);
    EXPECT_EQ(body->set_collisionMask(6), 6);
    EXPECT_EQ(body->collisionGroup, 4);
    EXPECT_EQ(body->collisionMask, 6);

    // The shape calls return the body itself so that they can be chained.
    EXPECT_EQ(&body->addCircle(10, 0, 0), body.get());
    EXPECT_EQ(&body->addRectangle(0, 0, 1, 1), body.get());
    EXPECT_EQ(&body->addPolygon({0, 0, 1, 1}, 0, 0), body.get());
    body->setPosition(5, 5);
    body->addImpulse(1, 1);
    EXPECT_TRUE(body->get_velocity().equal(geom::QORVector2D(0, 0)));
}

TEST(QORBody, CollisionSignalsAreMadeOnceOnFirstRead) {
    QORBody body;
    EXPECT_FALSE(body._onCollide);
    auto* first = &body.get_onCollide();
    // A second read must give the same signal, or listeners added through the first would be lost.
    EXPECT_EQ(&body.get_onCollide(), first);
    EXPECT_EQ(&body.get_onSeparate(), &body.get_onSeparate());
}

TEST(QORBody, FromShapeGivesAFreshBody) {
    auto body = QORBody::fromShape(geom::QORRect(0, 0, 5, 5));
    EXPECT_EQ(body->type, 2);
    EXPECT_EQ(body->collisionGroup, 1);
    EXPECT_EQ(body->collisionMask, 0);
}

TEST(QORPhysicsWorld, IgnoresEverything) {
    auto pw = make<QORPhysicsWorld>();
    ASSERT_TRUE(pw->debugObject);
    QORBody body;
    pw->setGravity(0, 10);
    pw->add(&body);
    pw->remove(&body);
    pw->addSurface({0, 0, 10, 0});
    pw->setCollisionFilterCallback([](IQORBody*, IQORBody*) { return true; });
    EXPECT_EQ(pw->priority, 0);
}

}  // namespace

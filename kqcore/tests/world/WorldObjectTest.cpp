/*
 * Checks the state a world object starts with and how positions, attribute setters, types and map
 * instances change it. Types are applied with setData, which builds on what the object already has
 * instead of resetting it. Depth is tied to the y position, so the tests that move or place an
 * object also look at its z index.
 */
#include "kqcore/data/DataLibrary.h"
#include "kqcore/world/WorldObject.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORPolygon.h"

#include <gtest/gtest.h>

using kqcore::world::WorldObject;
using kqcore::world::WorldObjectData;
using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;

namespace {

// Only parses the JSON; the type is neither put in a library nor linked.
Ref<WorldObjectData> type(const char* json) { return make<WorldObjectData>(Dynamic::parseJson(json)); }

}  // namespace

TEST(WorldObject, ConstructedCollidableStandingOnItsPosition) {
    Ref<WorldObject> o = make<WorldObject>();
    ASSERT_NE(o->visual, nullptr);
    EXPECT_EQ(o->visual->anchor, 6);
    EXPECT_EQ(o->_attributes, WorldObject::COLLIDABLE);
    EXPECT_DOUBLE_EQ(o->detectionRadius, 30);
    EXPECT_TRUE(o->get_autoZIndex());
}

// Depth is y cut toward zero, plus 600: 123.9 gives 723, and -10.5 gives -10 and so 590, where
// rounding down would give 589.
TEST(WorldObject, DepthFollowsYUnlessDepthSortIsOff) {
    struct Case { double y; int depth; };
    Ref<WorldObject> o = make<WorldObject>();
    for (Case c : {Case{123.9, 723}, Case{-10.5, 590}, Case{0, 600}}) {
        o->setPosition(5, c.y);
        EXPECT_EQ(o->get_zIndex(), c.depth) << c.y;
    }
    o->set_autoZIndex(false);
    o->setPosition(5, 400);
    // With depth sorting off the move to y 400 leaves the value from the last case, y 0.
    EXPECT_EQ(o->get_zIndex(), 600);
}

// Turning on autoActivate or directlyActivatable also turns on the attribute it depends on, but
// turning it off clears only its own part, so detector and activatable stay set.
TEST(WorldObject, AttributeViewsTouchOnlyTheirBits) {
    Ref<WorldObject> o = make<WorldObject>();
    o->set_autoActivate(true);
    EXPECT_TRUE(o->get_detector());
    o->set_autoActivate(false);
    EXPECT_TRUE(o->get_detector());
    EXPECT_FALSE(o->get_autoActivate());
    o->set_directlyActivatable(true);
    EXPECT_TRUE(o->get_activatable());
    o->set_directlyActivatable(false);
    EXPECT_TRUE(o->get_activatable());
    EXPECT_TRUE(o->hasAttribute(0));
    // With an empty mask the "all of" test holds and the "any of" test does not. For the mixed
    // mask only 0x1 is set, which is enough for "any" but not for "all".
    EXPECT_FALSE(o->hasAnyOfAttributes(0));
    EXPECT_TRUE(o->hasAnyOfAttributes(0x1 | 0x8000));
    EXPECT_FALSE(o->hasAttribute(0x1 | 0x8000));
}

TEST(WorldObject, TypesAddBitsRadiusShapeAndAnchor) {
    Ref<WorldObject> o = make<WorldObject>();
    o->setData(type(R"({"attributes": "carriable", "detection_radius": 0})"));
    EXPECT_DOUBLE_EQ(o->detectionRadius, 30);  // 0 leaves the constructor's radius
    o->setData(type(R"({"attributes": "activatable", "detection_radius": 45, "shape": [0,0, 4,0, 4,4], "anchor": [3, 4]})"));
    EXPECT_EQ(o->_attributes, 0x200 | 0x50 | 0x1);  // the union of both types and the constructor's bit
    EXPECT_DOUBLE_EQ(o->detectionRadius, 45);
    ASSERT_TRUE(o->collisionShape);
    EXPECT_EQ(o->collisionShape, o->get_data()->shape);
    EXPECT_NE(o->visual->anchor, 6);  // a custom anchor replaces the type
}

TEST(WorldObject, MadeFromAMapInstance) {
    Ref<kqcore::world::map::WorldObjectInstanceData> instance = make<kqcore::world::map::WorldObjectInstanceData>(
        Dynamic::parseJson(R"({"name": "spawn", "position": [10, 20], "rotation": 0.5, "scale": [2, 3]})"));
    kqcore::data::DataLibrary library;
    // The library is empty and the instance names no type, so the object comes from the instance's
    // own values alone.
    instance->link(library);
    Ref<WorldObject> o = WorldObject::createInstance(*instance);
    EXPECT_EQ(o->name, "spawn");
    EXPECT_DOUBLE_EQ(o->get_position().y, 20);
    // Placing the object from the instance updates its depth as well: 20 + 600.
    EXPECT_EQ(o->get_zIndex(), 620);
    EXPECT_DOUBLE_EQ(o->get_rotation(), 0.5);
    EXPECT_DOUBLE_EQ(o->get_scale().y, 3);
}

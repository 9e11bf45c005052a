#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/RoomProperties.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kq3/world/doors/SimpleDoor.h"
#include "kq3/world/missions/TreasureSpawner.h"
#include "kqtest/ErrorText.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORPolygon.h"

#include <cmath>
#include <map>

using kq3::world::Room;
using kq3::world::doors::Door;
using kq3::world::doors::ObjectDoor;
using kq3::world::doors::SimpleDoor;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

struct Rooms : kq3_test::PlanetFixture {
    // A room made from its level data the way a map makes it, placed and added to the planet.
    Ref<Room> room(const std::string& properties, double x = 1250, double y = 451, double rotation = 0, double scale = 1) {
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(
            R"({"class": "kq3.world.Room", "properties_class": "kq3.world.RoomProperties", "properties": )" + properties + "}"));
        type->link(kqcore::Content::data());
        Ref<Room> r = qorkit::cast<Room>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
        r->setPosition(x, y);
        r->set_rotation(rotation);
        r->setScale(scale, scale);
        planet->add(r.get());
        return r;
    }
    std::string clipName(const Door& door) {
        auto clip = qorkit::cast<qorkit::display::QORClip>(door.visual->asset);
        return clip && clip->data && clip->data->className ? *clip->data->className : std::string("none");
    }
};

TEST_F(Rooms, BuildTheirGatesInAllEightDirectionsAroundTheirGridPlace) {
    land();
    Ref<Room> r = room(R"({"door_style": "crystal",
        "doors": {"n": 0, "ne": 2, "e": "sun", "se": {"door_words": ["sun", "ant"], "correct_sequence": ["ant"]},
                  "s": 0, "sw": 1, "w": {"text": "Bring the tap.", "correct_sequence": ["tap", "pan"]}, "nw": 0},
        "missions": {"class": "kq3.world.missions.TreasureSpawner"}})");
    EXPECT_EQ(r->get_position().x, 1300);
    EXPECT_EQ(r->get_position().y, 500);
    ASSERT_EQ(r->_doors.size(), 8u);
    struct Expect { double dx, dy; const char* clip; bool flipped, objectDoor; };
    const std::map<std::string, Expect> expected{
        {"n", {0, -288, "world.crystal.GateN", false, false}},   {"ne", {256, -210, "world.crystal.GateNE", false, false}},
        {"e", {376, -15, "world.crystal.GateE", false, true}},   {"se", {264, 198, "world.crystal.GateSE", false, true}},
        {"s", {0, 288, "world.crystal.GateS", false, false}},    {"sw", {-264, 198, "world.crystal.GateSE", true, false}},
        {"w", {-376, -15, "world.crystal.GateE", true, true}},   {"nw", {-256, -210, "world.crystal.GateNE", true, false}},
    };
    for (std::size_t i = 0; i < r->_doors.size(); ++i) {
        const std::string& direction = r->_roomProperties->doors[i].first;
        const Expect& e = expected.at(direction);
        const Door& door = *r->_doors[i];
        EXPECT_EQ(door.get_position().x, 1300 + e.dx) << direction;
        EXPECT_EQ(door.get_position().y, 500 + e.dy) << direction;
        EXPECT_EQ(door.world, planet.get()) << direction;
        EXPECT_EQ(clipName(door), e.clip) << direction;
        EXPECT_EQ(door.get_flipHorizontal(), e.flipped) << direction;
        EXPECT_EQ(dynamic_cast<const ObjectDoor*>(&door) != nullptr, e.objectDoor) << direction;
        EXPECT_EQ(dynamic_cast<const SimpleDoor*>(&door) != nullptr, !e.objectDoor) << direction;
        EXPECT_FALSE(door.open) << direction;
        EXPECT_EQ(door.collisionShape, door._data->shape) << direction;
        EXPECT_FALSE(door.visual->get_playing()) << direction;
    }
    // Its mission stands on the room's centre; completing it opens the gates numbered 0 only.
    ASSERT_TRUE(r->currentMission);
    EXPECT_EQ(r->currentMission->get_position().x, 1300);
    r->currentMission->activate(&monster());
    ASSERT_TRUE(r->currentMission->get_complete());
    for (std::size_t i = 0; i < r->_doors.size(); ++i) {
        const auto& type = r->_roomProperties->doors[i].second;
        const bool opens = type.kind == kq3::world::doors::DoorType::MISSION && type.missionNumber == 0;
        EXPECT_EQ(r->_doors[i]->open, opens) << r->_roomProperties->doors[i].first;
        EXPECT_EQ(r->_doors[i]->collisionShape == nullptr, opens) << r->_roomProperties->doors[i].first;
        EXPECT_EQ(r->_doors[i]->visual->get_playing(), opens) << r->_roomProperties->doors[i].first;
    }
    // A room that goes takes its gates and mission with it.
    r->kill();
    for (const auto& door : r->_doors) EXPECT_EQ(door->world, nullptr);
    EXPECT_EQ(r->currentMission->world, nullptr);
}

TEST_F(Rooms, PlaceTheirObjectsThroughTheirOwnTransformButNotTheirGates) {
    land();
    struct Case { std::string objects; std::size_t count; };
    for (const Case& c : {Case{R"({"class": "kq3.world.critters.Sage", "position": [100, 0]})", 1},
                          Case{"[]", 0},
                          Case{R"([{"position": [100, 0], "name": "a"}, {"position": [0, 50], "rotation": 0.5}])", 2}}) {
        Ref<Room> r = room(R"({"door_style": "lava", "doors": {"s": 0}, "objects": )" + c.objects + "}", 649, 350);
        EXPECT_EQ(r->objects->size(), c.count) << c.objects;
        r->kill();
    }
    Ref<Room> turned = room(R"({"door_style": "lava", "doors": {"e": 0}, "objects": [{"position": [100, 0], "name": "a"}]})",
                            600, 300, std::acos(-1) / 2, 2);
    const auto& o = (*turned->objects)[0];
    EXPECT_NEAR(o->get_position().x, 600, 1e-6);
    EXPECT_NEAR(o->get_position().y, 300 + 200, 1e-6);
    EXPECT_EQ(o->name, "a");
    EXPECT_EQ(turned->_doors[0]->get_position().x, 600 + 376);
    EXPECT_EQ(turned->_doors[0]->get_position().y, 300 - 15);
    // Without a mission the room's mission gates stay shut.
    EXPECT_FALSE(turned->currentMission);
    EXPECT_FALSE(turned->_doors[0]->open);
}

TEST_F(Rooms, DataThatCannotBeUsedStopsTheReading) {
    land();
    struct Case { const char* properties; const char* error; };
    for (const Case& c : {
             Case{R"({"missions": [{"class": "kq3.world.missions.TreasureSpawner"}]})", "BAD MISSIONS KEY"},
             Case{R"({"doors": {"e": null}})", "Error: 'e' either doesn't exist or is not a dynamic."},
             Case{R"({"doors": {"up": 0}})", "Request for unknown data simple_door_up"},
             Case{R"({"doors": {"e": "nosuchword"}})", "Request for unknown id nosuchword"},
             Case{R"({"doors": {"e": {"door_words": ["sun"], "correct_sequence": ["nosuchword"]}}})", "Request for unknown id nosuchword"},
             // Balloons without a sequence could never open the gate, which holds the monster.
             Case{R"({"doors": {"e": {"door_words": ["sun", "ant"]}}})", "An object door with \"door_words\" needs a \"correct_sequence\""},
         }) {
        EXPECT_EQ(kqtest::errorOf([&] { room(c.properties); }), c.error) << c.properties;
    }
}

TEST_F(Rooms, AGateOpensWithoutItsShapeAndPlaysOnEachChange) {
    land();
    Ref<Room> r = room(R"({"door_style": "octopus", "doors": {"n": 0}})");
    Door& door = *r->_doors[0];
    EXPECT_TRUE(door.set_open(true));
    EXPECT_EQ(door.collisionShape, nullptr);
    EXPECT_TRUE(door.visual->get_playing());
    stepper->frames(30);
    EXPECT_FALSE(door.visual->get_playing());  // the clip stops open
    door.set_open(true);
    EXPECT_TRUE(door.open);
    door.set_open(false);
    EXPECT_EQ(door.collisionShape, door._data->shape);
    // A gate whose record has no outline has none either way.
    Ref<SimpleDoor> bare = qorkit::make<SimpleDoor>(kqcore::world::WorldObjectData::create(std::string("bare"), std::nullopt,
                                                                                           Door::kClassName));
    bare->set_open(false);
    EXPECT_EQ(bare->collisionShape, nullptr);
}

}  // namespace

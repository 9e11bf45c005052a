/*
 * Checks how world-object types are built from JSON and then linked: inheritance, attribute bits,
 * fallbacks for bad values, property records and class checks. Construction reads the JSON, while
 * linking fills in what comes from the parents and turns raw properties into a typed record. The
 * fixture gathers the lines of both logs in one list, so a test can count warnings as well as look
 * at values. Two small classes registered here let the JSON name a class and get a properties
 * record with it.
 */
#include "kqcore/Log.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/world/WorldObject.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqtest/ErrorText.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kqcore::data::DataLibrary;
using kqcore::world::WorldObject;
using kqcore::world::WorldObjectData;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

// A typed properties record that answers getProperty for its one field.
class SpeedProperties : public kqcore::data::BaseData, public kqcore::world::IWorldObjectProperties {
public:
    double speed = 0;
    // Set only by link, so a test can tell a linked record from one that was merely filled from
    // its data.
    bool linked = false;
    void unarchive(const Dynamic& data) override { speed = data.get("speed").asFloat(); }
    void link(DataLibrary&) override { linked = true; }
    Dynamic getField(const std::string& name) const override { return name == "speed" ? Dynamic(speed) : Dynamic(nullptr); }
};
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SpeedProperties>("kqtest.SpeedProperties", "kqcore.data.BaseData")
                          .factory());

// A world-object class whose data names its properties class.
class Hopper : public WorldObject {};
// The registration carries the properties class, so a type of this class needs no
// "properties_class" in its JSON.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Hopper>("kqtest.Hopper", WorldObject::kClassName)
                          .factory()
                          .propertyClass("kqtest.SpeedProperties"));

struct Types : ::testing::Test {
    DataLibrary library;
    std::vector<std::string> warnings;
    void SetUp() override {
        kqcore::Log::setSink([this](const std::string& l) { warnings.push_back(l); });
        nme::utils::SystemLog::setSink([this](const std::string& l) { warnings.push_back(l); });
    }
    void TearDown() override {
        // Both sinks hold the fixture's this pointer, so they are replaced before the fixture is
        // destroyed; a later log line would otherwise write into a dead object.
        kqcore::Log::setSink(nullptr);
        nme::utils::SystemLog::setSink(nullptr);
    }
    // Loads the types and links them all, in the order given.
    std::vector<Ref<WorldObjectData>> load(const std::string& json) {
        DataLibrary::Records records;
        const Dynamic parsed = Dynamic::parseJson(json);
        for (const Dynamic& t : parsed.asArray()) {
            Ref<WorldObjectData> d = qorkit::make<WorldObjectData>(t);
            library.add(d, &records);
        }
        std::vector<Ref<WorldObjectData>> out;
        // Linking waits until every type is in the library, because a type may inherit from one
        // that comes later in the JSON, as "a" does from "b" in the loop test.
        for (const auto& r : records) {
            r->link(library);
            // Tests pick types by their place in the JSON, so the result must keep that order.
            out.push_back(qorkit::cast<WorldObjectData>(r));
        }
        return out;
    }
};

TEST_F(Types, AChildTakesWhatItLacksFromItsParents) {
    auto t = load(R"([
      {"id": "base", "class": "kqtest.Hopper", "visual": "a.png", "detection_radius": 40, "shape": [0,0, 10,0, 10,10],
       "anchor": [5, 9], "attributes": ["activatable"], "properties": {"speed": 3, "colour": "red"}},
      {"id": "other", "visual": "b.png", "attributes": "carriable"},
      {"id": "child", "inherit": "base, other", "detection_radius": 0, "properties": {"colour": "blue"}},
      {"id": "orphan", "inherit": ["missing"]}
    ])");
    const WorldObjectData& child = *t[2];
    EXPECT_EQ(child.objectClass->name, "kqtest.Hopper");
    EXPECT_EQ(child.visualName, "a.png");  // the first parent wins
    // The child's own 0 counts as not given, so the 40 of base comes through.
    EXPECT_DOUBLE_EQ(child.detectionRadius, 40);
    EXPECT_EQ(child.shape, t[0]->shape);
    EXPECT_DOUBLE_EQ(child.anchor->y, 9);
    EXPECT_EQ(child.propertiesClass->name, "kqtest.SpeedProperties");
    // Attributes are combined across parents, not taken from the first one: base gives 0x1 and
    // other gives 0x50.
    EXPECT_EQ(child.attributes, 0x1 | 0x50);
    EXPECT_EQ(child._rawProperties.get("colour").asString(), "blue");
    // Properties merge key by key: the child keeps its own colour and still gets the speed of
    // base.
    EXPECT_EQ(child._rawProperties.get("speed").asFloat(), 3);
    EXPECT_FALSE(child._inheritIds);
    // A parent id that matches nothing is passed over without a warning, and the type ends up with
    // the default class.
    EXPECT_EQ(t[3]->objectClass->name, WorldObject::kClassName);
    EXPECT_TRUE(warnings.empty());
}

// One name may stand for several bits, and names come either as a comma-separated string or as an
// array. An unknown name adds no bits and logs one warning, while a value of the wrong type, such
// as 7, is ignored silently.
TEST_F(Types, AttributeNamesGiveTheirBits) {
    struct Case { const char* json; int32_t bits; std::size_t warnings; };
    for (Case c : {Case{R"({"attributes": "carriable"})", 0x50, 0},
                   Case{R"({"attributes": "auto_activate, no_depth_sort"})", 0x94, 0},
                   Case{R"({"attributes": ["directly_activatable", "roaming", "stackable"]})", 0x123, 0},
                   Case{R"({"attributes": "sparkly"})", 0, 1},
                   Case{R"({"attributes": 7})", 0, 0}}) {
        warnings.clear();
        Ref<WorldObjectData> d = qorkit::make<WorldObjectData>(Dynamic::parseJson(c.json));
        EXPECT_EQ(d->attributes, c.bits) << c.json;
        EXPECT_EQ(warnings.size(), c.warnings) << c.json;
    }
    Ref<WorldObjectData> direct = qorkit::make<WorldObjectData>(Dynamic::parseJson(R"({"attributes": "directly_activatable"})"));
    Ref<WorldObjectData> plain = qorkit::make<WorldObjectData>(Dynamic::parseJson(R"({"attributes": "activatable"})"));
    // All the asked bits must be set: "activatable" has 0x1 but not the rest of 0x3, so it fails,
    // and asking for no bits succeeds.
    EXPECT_TRUE(direct->hasAttributes(0x3));
    EXPECT_FALSE(plain->hasAttributes(0x3));
    EXPECT_TRUE(plain->hasAttributes(0));
}

// Nothing is linked here, so the defaults come from construction alone. An anchor needs exactly
// two numbers to count, and an empty shape is the same as none.
TEST_F(Types, MistypedValuesFallBackToTheDefaults) {
    Ref<WorldObjectData> d = qorkit::make<WorldObjectData>(Dynamic::parseJson(
        R"({"class": "no.such.Class", "visual": 3, "shape": [], "anchor": [1, 2, 3], "detection_radius": "far"})"));
    EXPECT_EQ(d->objectClass->name, WorldObject::kClassName);
    EXPECT_FALSE(d->visualName);
    EXPECT_FALSE(d->shape);
    EXPECT_FALSE(d->anchor);
    EXPECT_DOUBLE_EQ(d->detectionRadius, 0);
    EXPECT_FALSE(d->id);
}

TEST_F(Types, PropertiesBecomeALinkedRecordOrStayRaw) {
    auto t = load(R"([
      {"id": "typed", "class": "kqtest.Hopper", "properties": {"speed": 7}},
      {"id": "raw", "properties": {"speed": 7}},
      {"id": "plain", "properties_class": "kqcore.world.WorldObjectPropertiesData", "properties": {"speed": 2}}
    ])");
    // The record is typed because Hopper's registration names its class; the second type has no
    // properties class, so getProperty reads its raw JSON values instead.
    Ref<SpeedProperties> typed = t[0]->properties.asRef<SpeedProperties>();
    ASSERT_TRUE(typed);
    EXPECT_TRUE(typed->linked);
    EXPECT_EQ(t[0]->getProperty("speed").asFloat(), 7);
    EXPECT_TRUE(t[0]->getProperty("colour").isNull());
    EXPECT_EQ(t[1]->getProperty("speed").asFloat(), 7);
    EXPECT_TRUE(t[1]->getProperty("colour").isNull());
    EXPECT_TRUE(t[2]->properties.isObject());
    // A second link changes nothing.
    t[0]->link(library);
    // The same record must survive, since a rebuilt one would leave earlier holders with a stale
    // copy.
    EXPECT_EQ(t[0]->properties.asRef<SpeedProperties>(), typed);
}

// Linking a links its parent b first, and b then meets a still in progress. The loop is cut there
// with one warning, so a gets the radius 12 from b but b gets no visual from a. The type that
// inherits from itself gives the second warning.
TEST_F(Types, AnInheritLoopIsCutWithAWarning) {
    auto t = load(R"([
      {"id": "a", "inherit": "b", "visual": "a.png"},
      {"id": "b", "inherit": "a", "detection_radius": 12},
      {"id": "self", "inherit": "self", "visual": "s.png"}
    ])");
    EXPECT_EQ(t[0]->detectionRadius, 12);
    EXPECT_EQ(t[1]->visualName, std::nullopt);  // b was linked while a was still linking
    EXPECT_TRUE(t[0]->_linked && t[1]->_linked && t[2]->_linked);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(Types, ClassesFromDataMustBeOfTheAcceptedBase) {
    auto t = load(R"([
      {"id": "notAnObject", "class": "kqcore.world.WorldObjectData"}
    ])");
    // Loading accepts the wrong class without complaint; the base is checked only when an object
    // is created from the type.
    EXPECT_EQ(kqtest::errorOf([&] { WorldObject::create_kqcore_world_WorldObject(t[0]); }),
              "Class \"kqcore.world.WorldObjectData\" is not a kqcore.world.WorldObject");
    Ref<WorldObjectData> bad = qorkit::make<WorldObjectData>(
        Dynamic::parseJson(R"({"properties_class": "kqcore.world.WorldObject", "properties": {"x": 1}})"));
    // The properties class is checked at link time, when the record would be made from the raw
    // properties.
    EXPECT_EQ(kqtest::errorOf([&] { bad->link(library); }),
              "Class \"kqcore.world.WorldObject\" is not a kqcore.data.BaseData");
}

}  // namespace

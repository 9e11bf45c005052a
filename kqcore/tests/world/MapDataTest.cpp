/*
 * Checks how a map is read from JSON: the defaults, the different shapes that walls, bounds and
 * scenery may have, the required keys, and the maps that are refused. Each test parses a small
 * text and looks at the fields of the result or at the error it raised. No world or frame is
 * needed, as reading and checking both happen while the MapData is made.
 */
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/map/SceneryLayer.h"
#include "kqcore/world/map/VisualInstanceData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "kqtest/ErrorText.h"
#include "qorkit/geom/QORRect.h"

#include <gtest/gtest.h>

using kqcore::world::map::MapData;
using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;

namespace {

// The fields are pasted in right after the id, so a non-empty text has to begin with a comma. The
// id "m" is the name that shows up in the error messages below.
Ref<MapData> map(const std::string& fields) { return make<MapData>(Dynamic::parseJson("{\"id\": \"m\"" + fields + "}")); }

}  // namespace

TEST(MapData, DefaultsOfAnEmptyMap) {
    Ref<MapData> m = map("");
    EXPECT_EQ(m->id, "m");
    EXPECT_EQ(m->backgroundColor, 0xFFFFFF);
    EXPECT_FALSE(m->walls);
    // The lists are there but empty, while walls and bounds are null when the map does not give
    // them.
    EXPECT_TRUE(m->zones.empty() && m->scenery.empty() && m->objects.empty());
    EXPECT_FALSE(m->bounds);
    EXPECT_EQ(m->version, 1);
}

TEST(MapData, ColoursWallsAndBounds) {
    struct Case { const char* fields; int colour; std::size_t walls; bool bounds; };
    // Colours may start with # or 0x. A flat list of numbers is a single wall, and a list of lists
    // is one wall for each inner list. Bounds need exactly four numbers: three or five leave them
    // null without an error.
    for (Case c : {Case{R"(, "background_color": "#000000")", 0, 0, false},
                   Case{R"(, "background_color": "0x12ab34", "walls": [0, 0, 10, 0, 10, 10])", 0x12ab34, 1, false},
                   Case{R"(, "walls": [[0, 0, 1, 1], [2, 2, 3, 3], [4, 4]], "bounds": [1, 2, 3, 4])", 0xFFFFFF, 3, true},
                   Case{R"(, "walls": [], "bounds": [1, 2, 3])", 0xFFFFFF, 0, false},
                   Case{R"(, "bounds": [1, 2, 3, 4, 5])", 0xFFFFFF, 0, false}}) {
        Ref<MapData> m = map(c.fields);
        EXPECT_EQ(m->backgroundColor, c.colour) << c.fields;
        // A null and an empty list of walls both count as 0 here, so the case with an empty list
        // does not tell them apart.
        EXPECT_EQ(m->walls ? m->walls->size() : 0u, c.walls) << c.fields;
        EXPECT_EQ(static_cast<bool>(m->bounds), c.bounds) << c.fields;
    }
    // The fourth number is the height, not the bottom edge.
    EXPECT_DOUBLE_EQ(map(R"(, "bounds": [1, 2, 3, 4])")->bounds->height, 4);
}

TEST(MapData, SceneryAsLayersOrAsOneLayerOfElements) {
    // These entries are pictures and not layers, so both go into one layer made for them, which
    // scrolls with the world at ratio 1 and lies in the background.
    Ref<MapData> elements = map(R"(, "scenery": [{"visual": "a", "position": [1, 2]}, {"name": "b", "visual": "c", "position": [0, 0]}])");
    ASSERT_EQ(elements->scenery.size(), 1u);
    EXPECT_EQ(elements->scenery[0]->elements.size(), 2u);
    EXPECT_DOUBLE_EQ(elements->scenery[0]->scrollRatio, 1);
    EXPECT_FALSE(elements->scenery[0]->foreground);
    // Here each entry has its own list of elements and is a layer by itself; an empty list still
    // makes a layer.
    Ref<MapData> layers = map(R"(, "version": 2, "scenery": [{"name": "l1", "scroll_ratio": 0.5, "elements": []},
                                                              {"name": "l2", "foreground": true, "elements": [{"visual": "v", "position": [3, 4]}]}])");
    ASSERT_EQ(layers->scenery.size(), 2u);
    EXPECT_DOUBLE_EQ(layers->scenery[0]->scrollRatio, 0.5);
    EXPECT_TRUE(layers->scenery[1]->foreground);
    EXPECT_EQ(layers->scenery[1]->elements[0]->visualName, "v");
    EXPECT_EQ(layers->version, 2);
}

TEST(MapData, ObjectsAreInstancesWithTheirOwnTypes) {
    Ref<MapData> m = map(R"(, "zones": [[0, 0, 10, 0, 10, 10]], "objects": [{"name": "exit", "visual": "x.png", "position": [5, 6]}])");
    ASSERT_EQ(m->objects.size(), 1u);
    EXPECT_EQ(m->objects[0]->name, "exit");
    // Scale and rotation are left out of the JSON and fall back to 1 and 0.
    EXPECT_DOUBLE_EQ(m->objects[0]->scale->x, 1);
    EXPECT_DOUBLE_EQ(m->objects[0]->rotation, 0);
    // The visual goes to the type made for this object, while name and position stay with the
    // instance.
    EXPECT_EQ(m->objects[0]->objectData->visualName, "x.png");
    EXPECT_EQ(m->zones.size(), 1u);
}

TEST(MapData, RequiredKeys) {
    EXPECT_EQ(kqtest::errorOf([] { make<MapData>(Dynamic::parseJson("{}")); }),
              "Error: 'id' either doesn't exist or is not a string.");
    // A name alone does not place an object, so the position is required.
    EXPECT_EQ(kqtest::errorOf([] { map(R"(, "objects": [{"name": "lost"}])"); }),
              "Error: 'position' either doesn't exist or is not a Vector2D.");
}

// A map no world can be shown from is damage, told by what is wrong with it; what real maps hold
// (an origin off zero, a spawn on the edge, a world far larger than the bundle's) still loads.
TEST(MapData, MapsNoWorldCanBeShownFromAreRefused) {
    // Begins with a comma like the other fields, so it can stand alone or follow the bounds.
    const std::string spawn = R"(, "objects": [{"name": "spawn", "position": [%s]}])";
    auto withSpawn = [&](const std::string& at) {
        // Works on a copy, so the template keeps its placeholder for the next case.
        std::string fields = spawn;
        return fields.replace(fields.find("%s"), 2, at);
    };
    struct Case {
        // Owns its text, because some cases are joined at run time and a plain pointer would
        // outlive the joined string.
        std::string fields;
        const char* error;
    };
    // Width and height must be above zero, so 0.5 passes. Coordinates may reach 1e6 either way;
    // 2e6 is refused. The spawn may lie up to 200 points outside the bounds: with a width of 1600
    // from 0, x may be 1800 but not 1801, and with a top of 100, y may not be -101. From a left
    // edge of -500, -700 is just allowed. Without usable bounds only the coordinate limit holds
    // for the spawn.
    const Case cases[] = {
        {R"(, "bounds": [0, 0, 0, 0])", "Unusable map m: the bounds [0, 0, 0, 0] hold no area"},
        {R"(, "bounds": [0, 0, 1600, 0])", "Unusable map m: the bounds [0, 0, 1600, 0] hold no area"},
        {R"(, "bounds": [0, 0, -1600, 1200])", "Unusable map m: the bounds [0, 0, -1600, 1200] hold no area"},
        {R"(, "bounds": [0, 0, 1600, -0.5])", "Unusable map m: the bounds [0, 0, 1600, -0.5] hold no area"},
        {R"(, "bounds": [0, 0, 1e300, 1200])", "Unusable map m: a coordinate of the bounds is 1e+300, past any world"},
        {R"(, "bounds": [-2e6, 0, 1600, 1200])", "Unusable map m: a coordinate of the bounds is -2000000, past any world"},
        {R"(, "bounds": [0, 0, 1600, 1200])" + withSpawn("1e300, 470"),
         "Unusable map m: a coordinate of the object spawn is 1e+300, past any world"},
        {withSpawn("800, -1e7"), "Unusable map m: a coordinate of the object spawn is -10000000, past any world"},
        {R"(, "bounds": [0, 0, 1600, 1200])" + withSpawn("1801, 470"),
         "Unusable map m: the spawn [1801, 470] lies outside the bounds [0, 0, 1600, 1200]"},
        {R"(, "bounds": [100, 100, 1600, 1200])" + withSpawn("800, -101"),
         "Unusable map m: the spawn [800, -101] lies outside the bounds [100, 100, 1600, 1200]"},
        {R"(, "walls": [[0, 0, 10, 0], [0, 0, 2e6, 5]])", "Unusable map m: a coordinate of a wall is 2000000, past any world"},
        {R"(, "zones": [[0, 0, 10, 0, 10, -1e300]])", "Unusable map m: a coordinate of a zone is -1e+300, past any world"},
        {R"(, "scenery": [{"visual": "a", "position": [1e300, 0]}])",
         "Unusable map m: a coordinate of a scenery picture is 1e+300, past any world"},
        {R"(, "objects": [{"name": "king", "position": [5, 6]}, {"position": [0, 1e9]}])",
         "Unusable map m: a coordinate of an object is 1000000000, past any world"},
        // Still maps.
        {R"(, "bounds": [-500, -300, 1600, 1200])" + withSpawn("-700, 1100"), ""},
        {R"(, "bounds": [0, 0, 1600, 1200])" + withSpawn("1800, 1400"), ""},
        {R"(, "bounds": [0, 0, 0.5, 0.5])", ""},
        {R"(, "bounds": [-1e6, -1e6, 1e6, 1e6], "walls": [0, 0, 1e6, -1e6])" + withSpawn("-1e6, -1e6"), ""},
        {withSpawn("-1e6, 1e6"), ""},
        // No bounds to hold the spawn, as before: three numbers, or one that is not a number.
        {R"(, "bounds": [0, 0, 0])" + withSpawn("99999, 0"), ""},
        {R"(, "bounds": [0, 0, 0, "0"])" + withSpawn("99999, 0"), ""},
    };
    // An empty error text means that the map loaded. The match is exact, so the wording and the
    // number format of the messages count too.
    for (const Case& c : cases) EXPECT_EQ(kqtest::errorOf([&] { map(c.fields); }), c.error) << c.fields;
}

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

Ref<MapData> map(const std::string& fields) { return make<MapData>(Dynamic::parseJson("{\"id\": \"m\"" + fields + "}")); }

}  // namespace

TEST(MapData, DefaultsOfAnEmptyMap) {
    Ref<MapData> m = map("");
    EXPECT_EQ(m->id, "m");
    EXPECT_EQ(m->backgroundColor, 0xFFFFFF);
    EXPECT_FALSE(m->walls);
    EXPECT_TRUE(m->zones.empty() && m->scenery.empty() && m->objects.empty());
    EXPECT_FALSE(m->bounds);
    EXPECT_EQ(m->version, 1);
}

TEST(MapData, ColoursWallsAndBounds) {
    struct Case { const char* fields; int colour; std::size_t walls; bool bounds; };
    for (Case c : {Case{R"(, "background_color": "#000000")", 0, 0, false},
                   Case{R"(, "background_color": "0x12ab34", "walls": [0, 0, 10, 0, 10, 10])", 0x12ab34, 1, false},
                   Case{R"(, "walls": [[0, 0, 1, 1], [2, 2, 3, 3], [4, 4]], "bounds": [1, 2, 3, 4])", 0xFFFFFF, 3, true},
                   Case{R"(, "walls": [], "bounds": [1, 2, 3])", 0xFFFFFF, 0, false},
                   Case{R"(, "bounds": [1, 2, 3, 4, 5])", 0xFFFFFF, 0, false}}) {
        Ref<MapData> m = map(c.fields);
        EXPECT_EQ(m->backgroundColor, c.colour) << c.fields;
        EXPECT_EQ(m->walls ? m->walls->size() : 0u, c.walls) << c.fields;
        EXPECT_EQ(static_cast<bool>(m->bounds), c.bounds) << c.fields;
    }
    EXPECT_DOUBLE_EQ(map(R"(, "bounds": [1, 2, 3, 4])")->bounds->height, 4);
}

TEST(MapData, SceneryAsLayersOrAsOneLayerOfElements) {
    Ref<MapData> elements = map(R"(, "scenery": [{"visual": "a", "position": [1, 2]}, {"name": "b", "visual": "c", "position": [0, 0]}])");
    ASSERT_EQ(elements->scenery.size(), 1u);
    EXPECT_EQ(elements->scenery[0]->elements.size(), 2u);
    EXPECT_DOUBLE_EQ(elements->scenery[0]->scrollRatio, 1);
    EXPECT_FALSE(elements->scenery[0]->foreground);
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
    EXPECT_DOUBLE_EQ(m->objects[0]->scale->x, 1);
    EXPECT_DOUBLE_EQ(m->objects[0]->rotation, 0);
    EXPECT_EQ(m->objects[0]->objectData->visualName, "x.png");
    EXPECT_EQ(m->zones.size(), 1u);
}

TEST(MapData, RequiredKeys) {
    EXPECT_EQ(kqtest::errorOf([] { make<MapData>(Dynamic::parseJson("{}")); }),
              "Error: 'id' either doesn't exist or is not a string.");
    EXPECT_EQ(kqtest::errorOf([] { map(R"(, "objects": [{"name": "lost"}])"); }),
              "Error: 'position' either doesn't exist or is not a Vector2D.");
}

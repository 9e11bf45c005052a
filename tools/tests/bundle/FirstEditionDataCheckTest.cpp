// The bundle check for the first edition's data, read straight from the bundle: each island map holds
// what its scenes use (the spawn, one king wearing his island's skin, tube entrances to the edition's
// games, on the meadow in the order the king opens them), every place the scenes put or send the
// monster lies on the walkable ground, and the prize records the scenes hand out exist with their art.
#include "BundleCheckFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using namespace bundlecheck;

namespace {

// Each name completes a map file name, a map id and a king's clip: "snow" asks for
// map_kq1_snow.json, the id map_kq1_snow and the clip kq1.characters.kingsnow.
const std::vector<std::string> kIslands = {"meadow", "jungle", "snow", "sea", "cave", "desert", "spaceship", "moon"};
const std::set<std::string> kEditionGames = {"run", "sheep", "climb", "build", "duck", "dash"};
// Compared as a list with the meadow's tubes in the order of the map's objects, so a swapped or
// repeated tube fails.
const std::vector<std::string> kMeadowTubes = {"dash", "build", "duck", "run"};
// The least the bundle must hold. A further food record may exist, but it gets the same class and
// art checks.
const std::vector<std::string> kFoodIds = {"food_apple", "food_banana",  "food_cherry", "food_orange",   "food_pear",
                                           "food_cake",  "food_chips",   "food_cupcake", "food_icecream", "food_lolly"};
// Where the scenes drop the monster and spawn the prize, where the toy starts and the four places it hides.
const std::vector<std::pair<double, double>> kScenePoints = {{800, 450}, {800, 520}, {350, 450},
                                                             {500, 300}, {1100, 300}, {1250, 450}};
// Clearance from the shore in map units. The comparison is strict, so a place exactly 30 away
// fails.
constexpr double kMonsterRadius = 30;

// With exceptions off, text that is not JSON gives a discarded value, which is no object; callers
// test is_object before they look inside.
json readJson(const fs::path& p) { return json::parse(readText(p), nullptr, false); }

using Point = std::pair<double, double>;

// The list is flat, x then y. A last number without its partner is dropped: [0, 0, 10, 0, 5] gives
// two points.
std::vector<Point> pointsOf(const json& line) {
    std::vector<Point> out;
    for (size_t i = 0; i + 1 < line.size(); i += 2) out.emplace_back(line[i].get<double>(), line[i + 1].get<double>());
    return out;
}

// Even-odd rule. j trails i and starts at the last point, so the outline closes itself; an empty
// outline skips the loop and holds nothing.
bool inside(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const auto [xi, yi] = poly[i];
        const auto [xj, yj] = poly[j];
        // The first test passes only edges that cross the point's height, so a level edge never
        // reaches the division. In a square from 0 to 10, the point (5, 5) has the right edge's
        // crossing at 10 beyond it and the left edge's at 0 behind it: one flip, inside.
        if ((yi > p.second) != (yj > p.second) && p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

double distanceToLine(const std::vector<Point>& line, Point p) {
    double best = 1e18;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const auto [ax, ay] = line[i];
        const auto [bx, by] = line[i + 1];
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        // The nearest spot on the segment, as a fraction clamped to its ends. From (0, 0) to (10,
        // 0), the point (14, 3) gives 1.4, clamped to 1, so the distance is 5. Two equal points
        // have no length and use 0.
        const double t = len2 > 0 ? std::clamp(((p.first - ax) * dx + (p.second - ay) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.first - (ax + t * dx), p.second - (ay + t * dy)));
    }
    return best;
}

struct IslandMap {
    std::string island;
    json map;
};

// Gives one entry per island even when no map with the expected id is found; its map is then null,
// so the tests can name the island that fails.
std::vector<IslandMap> islandMaps() {
    std::vector<IslandMap> out;
    for (const std::string& island : kIslands) {
        json doc = readJson(bundleDir() / ("kq1/data/islands/map_kq1_" + island + ".json"));
        json found;
        if (doc.is_object())
            for (const json& m : doc.value("maps", json::array()))
                if (m.value("id", "") == "map_kq1_" + island) found = m;
        out.push_back({island, found});
    }
    return out;
}

// Every record of one kind in the bundle's content data folders.
std::vector<json> records(const std::string& kind) {
    // Files come in the directory's own order, so callers search by id and must not count on
    // positions. A missing folder throws and fails the test.
    std::vector<json> out;
    for (const char* folder : {"kqcore/data", "kq1/data"})
        for (const auto& e : fs::recursive_directory_iterator(bundleDir() / folder)) {
            if (e.path().extension() != ".json") continue;
            json doc = readJson(e.path());
            if (doc.is_object() && doc.contains(kind) && doc[kind].is_array())
                for (const json& r : doc[kind]) out.push_back(r);
        }
    return out;
}

}  // namespace

TEST(FirstEditionDataCheck, EachIslandMapHoldsItsSpawnKingAndTubes) {
    const auto& clips = clipsInBundle(bundleDir());
    for (const IslandMap& m : islandMaps()) {
        SCOPED_TRACE(m.island);
        // Reading a field of a null map would throw, so the test ends here at the first island
        // without one.
        ASSERT_TRUE(m.map.is_object()) << "no map map_kq1_" << m.island;
        int kings = 0, spawns = 0;
        std::vector<std::string> games;
        for (const json& o : m.map.value("objects", json::array())) {
            const std::string cls = o.value("class", "");
            if (o.value("name", "") == "spawn") ++spawns;
            if (cls == "kq1.world.King") {
                ++kings;
                EXPECT_EQ(o.value("visual", ""), "kq1.characters.king" + m.island);
                EXPECT_TRUE(clips.count(o.value("visual", ""))) << "no king clip " << o.value("visual", "");
            }
            if (cls == "kqcore.world.TubeEntrance") {
                // A tube without a game reads as "", which is no game of the edition, so it fails
                // the next check.
                const std::string game = o.contains("properties") ? o["properties"].value("game", "") : "";
                EXPECT_TRUE(kEditionGames.count(game)) << "a tube to " << game << ", not a game of the edition";
                // A tube's visual is a file path from the bundle's root, while a king's is a clip
                // name.
                EXPECT_TRUE(fs::is_regular_file(bundleDir() / o.value("visual", ""))) << o.value("visual", "");
                games.push_back(game);
            }
        }
        EXPECT_EQ(kings, 1);
        EXPECT_EQ(spawns, 1);
        EXPECT_FALSE(games.empty());
        if (m.island == "meadow") {
            EXPECT_EQ(games, kMeadowTubes);
        }
        for (const json& layer : m.map.value("scenery", json::array()))
            for (const json& e : layer.value("elements", json::array()))
                EXPECT_TRUE(isPng(bundleDir() / ("kq1/assets/images/" + e.value("visual", "")))) << e.value("visual", "");
    }
}

TEST(FirstEditionDataCheck, EveryPlaceTheScenesUseIsOnTheWalkableGround) {
    for (const IslandMap& m : islandMaps()) {
        SCOPED_TRACE(m.island);
        ASSERT_TRUE(m.map.is_object());
        const json walls = m.map.value("walls", json::array());
        ASSERT_EQ(walls.size(), 1u) << "one shore wall around the island";
        const std::vector<Point> shore = pointsOf(walls[0]);
        std::vector<Point> places = kScenePoints;
        for (const json& o : m.map.value("objects", json::array()))
            if (o.value("name", "") == "spawn" || o.value("class", "") == "kqcore.world.TubeEntrance")
                places.emplace_back(o["position"][0].get<double>(), o["position"][1].get<double>());
        // Both checks are needed: the distance has no sign, so a place far out at sea also clears
        // the shore by more than 30.
        for (const Point& p : places) {
            EXPECT_TRUE(inside(shore, p)) << p.first << "," << p.second << " is off the island";
            EXPECT_GT(distanceToLine(shore, p), kMonsterRadius) << p.first << "," << p.second << " is against the shore";
        }
    }
}

TEST(FirstEditionDataCheck, ThePrizesTheScenesGiveExistWithTheirArt) {
    const auto& clips = clipsInBundle(bundleDir());
    bool crown = false;
    for (const json& part : records("monster_parts")) {
        if (part.value("id", "") != "crown") continue;
        crown = true;
        // A record without a cost reads as 0 and fails.
        EXPECT_GT(part.value("cost", 0), 0) << "the crown is a priced part";
        ASSERT_TRUE(part["assets"].is_string());
        EXPECT_TRUE(clips.count("kq.images." + part["assets"].get<std::string>()));
    }
    EXPECT_TRUE(crown) << "no part record crown";
    std::set<std::string> foods;
    for (const json& o : records("world_objects")) {
        const std::string id = o.value("id", "");
        if (id.rfind("food_", 0) != 0) continue;
        // Noted before the field checks, so a food with bad art is not also reported as missing
        // below.
        foods.insert(id);
        EXPECT_EQ(o.value("class", ""), "kqcore.objects.Food") << id;
        EXPECT_TRUE(isPng(bundleDir() / o.value("visual", ""))) << id;
    }
    for (const std::string& id : kFoodIds) EXPECT_TRUE(foods.count(id)) << "no food record " << id;
}

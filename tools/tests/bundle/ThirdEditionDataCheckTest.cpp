// The bundle check for the third edition's planet records, read straight from the bundle: the planets
// teach the application's GPC list of the edition in its order, form the eleven galaxies with each
// galaxy ending inside the galaxy map's leg that leaves it and the stage-one planet ending one, every
// theme has its planet picture, every planet's map is one of the edition's map records, and the last end
// sequence's hiding planets show the magic book's hints.
#include "BundleCheckFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using namespace bundlecheck;

namespace {

// The galaxy map's legs: token k starts the leg from galaxy k to k + 1.
const std::vector<std::string> kMapLegs = {"oy", "wh", "a_e", "i2", "ie2", "ou2", "tch", "nk", "o3", "or2"};

// The application's GPC list of the edition, read from its source so the two cannot drift apart.
std::vector<std::string> appOrder() {
    // This reads the source tree, not the bundle, so the check needs the checkout that
    // KQ_SOURCE_DIR points to.
    const std::string source = readText(fs::path(KQ_SOURCE_DIR) / "app/src/kqapp/App.cpp");
    // The match holds iterators into source, so the text must stay in a named variable while list
    // is used.
    std::smatch list;
    // The pattern needs the entry written as {"kq3", {...}} with no closing brace inside the list.
    // If the entry is laid out otherwise the result is empty, which the caller's count of 47
    // catches.
    if (!std::regex_search(source, list, std::regex(R"(\{"kq3",\s*\{([^}]*)\}\})"))) return {};
    std::vector<std::string> tokens;
    const std::string body = list[1].str();
    // The re delimiter is needed because the pattern itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    const std::regex token(R"re("([^"]+)")re");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), token); it != std::sregex_iterator(); ++it)
        tokens.push_back((*it)[1].str());
    return tokens;
}

// Gathers the records stored under one top-level key in the edition's data files. The list is
// handed out by reference, so tests read it in place and copy what they change.
const std::vector<json>& editionRecords(const std::string& key) {
    return readOnce(key, [&key] {
        std::vector<json> out;
        const fs::path root = bundleDir() / "kq3/data";
        // Without the edition's data folder the list is empty rather than an error; the tests that
        // need maps take that as a reason to skip.
        if (!fs::exists(root)) return out;
        // The directory order is unspecified, and several tests name planets by their position.
        // That position is certain only while the galaxy records share one file, where their order
        // is kept.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            json file = json::parse(readText(entry.path()), nullptr, false);
            if (!file.is_object() || !file.contains(key)) continue;
            const json& value = file[key];
            // A key may hold an array of records or one bare record, which counts as a list of
            // one.
            if (value.is_array()) out.insert(out.end(), value.begin(), value.end());
            else out.push_back(value);
        }
        return out;
    });
}

// Theme -> the class of its planet picture (after "kq3.objects.").
const std::map<std::string, std::string>& planetPictures() {
    // The class cannot be built from the theme's name: "clouds" uses planetcloud and "creepy" uses
    // planetspooky. A new theme therefore needs its own row.
    static const std::map<std::string, std::string> pictures = {
        {"underwater", "planetunderwater"}, {"duck", "planetduck"},       {"octopus", "planetoctopus"},
        {"plant", "planetplant"},           {"dragon", "planetdragon"},   {"dungeon", "planetdungeon"},
        {"space", "planetspace"},           {"robot", "planetrobot"},     {"clouds", "planetcloud"},
        {"lava", "planetlava"},             {"hills", "planethills"},     {"snowy", "planetsnowy"},
        {"creepy", "planetspooky"},         {"mushroom", "planetmushroom"}, {"crystal", "planetcrystal"}};
    return pictures;
}

// How far a drawing reaches from the picture's middle: its outline points, circles by their rims.
double reach(const json& drawing) {
    // Distances are measured from the origin, which stands for the picture's middle. A drawing
    // without circles or outlines reaches 0.
    double far = 0;
    for (const json& p : drawing) {
        if (p.contains("circle")) {
            const json& c = p["circle"];
            // A circle is [x, y, radius], and its farthest rim point lies straight out from the
            // origin: [3, 4, 2] reaches 5 + 2 = 7.
            far = std::max(far, std::hypot(c[0].get<double>(), c[1].get<double>()) + c[2].get<double>());
        }
        if (!p.contains("d")) continue;
        const std::string d = p["d"];
        std::vector<double> values;
        // Picks the numbers out of the outline and passes over the command letters. A minus sign
        // starts a new number, so "10-5" reads as 10 and -5.
        const std::regex number(R"(-?\d*\.?\d+)");
        for (auto it = std::sregex_iterator(d.begin(), d.end(), number); it != std::sregex_iterator(); ++it)
            values.push_back(std::stod((*it)[0].str()));
        // Numbers are taken two by two as absolute x and y: "M3 4L-6 8" gives distances 5 and 10,
        // so the reach is 10. Control points of curves count like outline points. A command with a
        // single number would shift the pairs after it.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) far = std::max(far, std::hypot(values[i], values[i + 1]));
    }
    return far;
}

}  // namespace

TEST(ThirdEditionData, PlanetsFollowTheApplicationsOrderInElevenGalaxiesThatFitTheMap) {
    const std::vector<json>& planets = editionRecords("galaxy");
    const std::vector<std::string> order = appOrder();
    // Stops when the list could not be read from the source or has changed length; the comparisons
    // below would only repeat that in a less clear form.
    ASSERT_EQ(order.size(), 47u) << "the application's list of the edition was not found";
    std::vector<std::string> tokens;
    std::vector<int> groups;
    for (const json& p : planets) {
        ASSERT_TRUE(p.contains("gpc") && p["gpc"].is_string()) << p.dump();
        // The two asserts come before the values are copied, because converting a json value of
        // another type throws.
        ASSERT_TRUE(p.contains("group") && p["group"].is_number_integer()) << p.dump();
        EXPECT_FALSE(p.contains("satellites")) << "satellites would enter the GPC order after their parent";
        tokens.push_back(p["gpc"]);
        groups.push_back(p["group"]);
    }
    // Compares the whole sequence, so a missing, extra or moved planet fails here.
    EXPECT_EQ(tokens, order);
    // The check above does not stop the test, and from here positions in groups are also used as
    // positions in order. Unequal lengths would break that.
    ASSERT_EQ(groups.size(), order.size());
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end())) << "a galaxy's planets must be neighbours";
    EXPECT_EQ(groups.front(), 0);
    // Ten legs join eleven galaxies, so the groups run from 0 to 10.
    EXPECT_EQ(groups.back(), static_cast<int>(kMapLegs.size()));
    // Position of a token in the application's list; a token the list lacks gives the list's
    // length.
    auto index = [&](const std::string& t) { return std::find(order.begin(), order.end(), t) - order.begin(); };
    for (std::size_t k = 0; k < kMapLegs.size(); ++k) {
        // Searching from the back finds the last planet of galaxy k. Since the groups are sorted,
        // that is where the galaxy ends.
        auto last = std::find(groups.rbegin(), groups.rend(), static_cast<int>(k));
        ASSERT_NE(last, groups.rend()) << "galaxy " << k << " has no planet";
        // Turns the reverse iterator into a normal index. With groups 0, 0, 1 and k = 0, rend -
        // last is 2, so the galaxy ends at index 1.
        const long at = static_cast<long>(groups.rend() - last - 1);
        // The first galaxy has no leg before it, so -1 lets it end at any planet up to its own
        // leg's token.
        const long low = k == 0 ? -1 : index(kMapLegs[k - 1]);
        // A galaxy must end after the token that starts the previous leg and no later than the
        // token that starts its own.
        EXPECT_TRUE(low < at && at <= index(kMapLegs[k])) << "galaxy " << k << " ends at " << order[at];
    }
    const long stageOne = index("a2");
    // A list without this token gives 47, which is caught here before groups is indexed with it.
    ASSERT_LT(stageOne, static_cast<long>(groups.size()));
    EXPECT_NE(groups[stageOne], groups[stageOne + 1]) << "the stage-one planet must end its galaxy";
}

TEST(ThirdEditionData, EveryPlanetsMapIsAMapOfTheEdition) {
    std::set<std::string> maps;
    for (const json& m : editionRecords("maps"))
        if (m.contains("id") && m["id"].is_string()) maps.insert(m["id"]);
    // An empty set means the build holds no maps at all, which is reported as a skip. Once one map
    // exists, every planet must name a known one.
    if (maps.empty()) GTEST_SKIP() << "no planet maps in this build yet";
    for (const json& p : editionRecords("galaxy")) {
        ASSERT_TRUE(p.contains("map") && p["map"].is_string()) << p.dump();
        EXPECT_TRUE(maps.count(p["map"])) << p["gpc"] << " names the map " << p["map"] << ", which no data file holds";
    }
}

TEST(ThirdEditionData, EveryThemeOfAPlanetHasItsPicture) {
    const auto& clips = clipsInBundle(bundleDir());
    const auto& pictures = planetPictures();
    for (const json& p : editionRecords("galaxy")) {
        // A planet without a theme counts as "octopus"; the check of the hiding planets uses the
        // same default.
        const std::string theme = p.value("theme", "octopus");
        // An unknown theme stops the test because pictures.at would throw on it.
        ASSERT_TRUE(pictures.count(theme)) << p["gpc"] << " has the unknown theme " << theme;
        EXPECT_TRUE(clips.count("kq3.objects." + pictures.at(theme))) << theme;
    }
}

namespace {

// The planets' map ids in the order of the planet records (satellites after their planet), as the
// map generator numbers them.
std::vector<std::string> planetMapIds() {
    // Positions in this list are what the room checks use to name planets. A planet without a map
    // still adds an empty id, so the ones after it keep their places.
    std::vector<std::string> ids;
    for (const json& p : editionRecords("galaxy")) {
        ids.push_back(p.value("map", ""));
        // Each satellite takes a place of its own and moves every later planet on by one.
        for (const json& s : p.value("satellites", json::array())) ids.push_back(s.value("map", ""));
    }
    return ids;
}

// Every room record of a planet map, with the map's id.
std::vector<std::pair<std::string, json>> planetRooms() {
    // One entry per room, so a map with three rooms appears three times with the same id. Only the
    // room's properties are kept, not its position.
    std::vector<std::pair<std::string, json>> rooms;
    for (const json& m : editionRecords("maps"))
        for (const json& o : m.value("objects", json::array()))
            if (o.value("class", "") == "kq3.world.Room") rooms.emplace_back(m.value("id", ""), o.value("properties", json::object()));
    return rooms;
}

// The words whose picture the bundle holds.
std::set<std::string> wordsWithPictures() {
    std::set<std::string> words;
    // Text that is not JSON gives a discarded value, and asking it for "words" throws, so a broken
    // file fails the calling test.
    json file = json::parse(readText(bundleDir() / "kqcore/data/phonics/words.json"), nullptr, false);
    for (const json& w : file.value("words", json::array())) {
        if (!w.contains("word")) continue;
        // The digits only tell spellings apart for the splitter and are no part of the word:
        // "ca2t" becomes "cat".
        std::string text = std::regex_replace(w["word"].get<std::string>(), std::regex("[0-9]+"), "");
        std::string picture = text;
        // Picture files start with a capital, so "cat" is looked up as Cat.png, while the set
        // keeps "cat". The cast to unsigned char is needed because toupper is undefined for
        // negative values.
        if (!picture.empty()) picture[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(picture[0])));
        if (fs::exists(bundleDir() / "kqcore/assets/phonics/words/images" / (picture + ".png"))) words.insert(text);
    }
    return words;
}

// GPC token -> grapheme.
std::map<std::string, std::string> gpcGraphemes() {
    std::map<std::string, std::string> out;
    json file = json::parse(readText(bundleDir() / "kqcore/data/phonics/gpcs.json"), nullptr, false);
    // A record without a token is known by its grapheme. Two tokens may share a grapheme, so this
    // map cannot be turned round.
    for (const json& g : file.value("gpcs", json::array()))
        out[g.value("token", g.value("grapheme", ""))] = g.value("grapheme", "");
    return out;
}

// A missing key gives an empty list, and entries that are not strings are dropped. A lone string
// reads as a list of one, because looping over a single json value visits it once.
std::vector<std::string> strings(const json& record, const char* key) {
    std::vector<std::string> out;
    for (const json& e : record.value(key, json::array()))
        if (e.is_string()) out.push_back(e);
    return out;
}

// The GPC tokens and the word texts (as the game looks them up) of the phonics data.
std::set<std::string> phonicsIds(const std::string& file, const std::string& key) {
    // The key decides both the list to read and how an id is made: "gpcs" gives tokens, or
    // graphemes where no token is set; otherwise the word's text without digits is used.
    std::set<std::string> out;
    const json doc = json::parse(readText(bundleDir() / "kqcore/data/phonics" / file), nullptr, false);
    for (const json& r : doc.value(key, json::array())) {
        if (key == "gpcs") out.insert(r.value("token", r.value("grapheme", "")));
        else out.insert(std::regex_replace(r.value("word", ""), std::regex("[0-9]+"), ""));
    }
    return out;
}

}  // namespace

TEST(ThirdEditionData, MeteorChallengeDoorAndRecipeBookRoomsStandOnTheirPlanetsAndCanBePlayed) {
    const std::vector<std::string> maps = planetMapIds();
    const auto rooms = planetRooms();
    if (rooms.empty()) GTEST_SKIP() << "no planet maps in this build yet";
    const std::set<std::string> pictured = wordsWithPictures();
    const std::map<std::string, std::string> graphemes = gpcGraphemes();
    const auto& clips = clipsInBundle(bundleDir());
    // The planets are positions in the list from planetMapIds. The mission flag says where a room
    // keeps the record, in its single "missions" entry or among its objects, and a null clip means
    // there is no drawing to check.
    struct Row { const char* cls; bool mission; std::vector<int> planets; const char* clip; std::set<std::string> labels; };
    const Row rows[] = {
        {"kq3.world.missions.Meteor", true, {2, 18, 21, 24}, "kq3.objects.meteor", {"blue", "green", "orange"}},
        {"kq3.world.missions.ChallengeDoor", true, {3, 19, 22, 25}, "kq3.objects.challengedoor", {}},
        {"kq3.world.objects.RecipeBook", false, {4, 20, 23}, nullptr, {}},
    };
    // For each kind, every record found in any room is checked first; only then are the named
    // planets looked up, so a record on another planet is allowed but must still be playable.
    for (const Row& row : rows) {
        if (row.clip) {
            ASSERT_TRUE(clips.count(row.clip)) << row.clip;
            for (const std::string& label : row.labels) EXPECT_TRUE(clips.at(row.clip).count(label)) << row.clip << " " << label;
        }
        std::set<std::string> holders;
        for (const auto& [map, room] : rooms) {
            std::vector<json> records;
            // A room holds one mission record, not a list, and it is wrapped in a vector so that
            // missions and objects go through the same loop.
            if (row.mission && room.contains("missions")) records.push_back(room["missions"]);
            if (!row.mission)
                for (const json& o : room.value("objects", json::array())) records.push_back(o);
            for (const json& record : records) {
                if (record.value("class", "") != row.cls) continue;
                holders.insert(map);
                const json p = record.value("properties", json::object());
                const std::string where = map + ": " + row.cls;
                // Gates are keyed by direction, with "e" for the east one. Its value is a number,
                // a word or an object, depending on what opens it.
                const auto gates = room.value("doors", json::object());
                if (std::string(row.cls) == "kq3.world.missions.Meteor") {
                    // Every sound known, and at least one meteor right, or the mission never ends.
                    std::set<std::string> shown, right;
                    for (const std::string& t : strings(p, "gpcs")) {
                        EXPECT_TRUE(graphemes.count(t)) << where << " names the unknown GPC " << t;
                        // What the meteors show is the grapheme, so the comparison below is made
                        // on graphemes and not on tokens.
                        if (graphemes.count(t)) shown.insert(graphemes.at(t));
                    }
                    // A correct token counts when any offered one is written the same way: if "a2"
                    // is correct and only "a" is offered, and both have the grapheme a, the child
                    // still finds a meteor that fits.
                    for (const std::string& t : strings(p, "correctgpcs"))
                        if (graphemes.count(t) && shown.count(graphemes.at(t))) right.insert(t);
                    EXPECT_FALSE(right.empty()) << where << ": no meteor shows a correct GPC";
                    // The gate must be the number 0. A room without an east gate gives null, which
                    // is not equal to 0 and fails.
                    EXPECT_EQ(gates.value("e", json()), json(0)) << where << ": the mission must open the east gate";
                } else if (std::string(row.cls) == "kq3.world.missions.ChallengeDoor") {
                    const auto words = strings(p, "words");
                    EXPECT_TRUE(p.contains("text")) << where;
                    EXPECT_FALSE(words.empty()) << where;
                    for (const std::string& w : words) EXPECT_TRUE(pictured.count(w)) << where << " balloon " << w;
                    // Its balloons are what the gate asks for.
                    ASSERT_TRUE(gates.contains("e") && gates["e"].is_object()) << where;
                    const auto needed = strings(gates["e"], "correct_sequence");
                    EXPECT_FALSE(needed.empty()) << where;
                    // Each word the gate waits for must be among the balloons, or the sequence
                    // could not be completed. Further balloons are allowed as wrong choices.
                    for (const std::string& w : needed)
                        EXPECT_NE(std::find(words.begin(), words.end(), w), words.end()) << where << " gate word " << w;
                } else {
                    const auto options = strings(p, "options"), recipe = strings(p, "correct");
                    EXPECT_FALSE(recipe.empty()) << where;
                    for (const std::string& w : options) EXPECT_TRUE(pictured.count(w)) << where << " option " << w;
                    // Every ingredient must be one of the options shown, or the recipe could not
                    // be finished.
                    for (const std::string& w : recipe)
                        EXPECT_NE(std::find(options.begin(), options.end(), w), options.end()) << where << " ingredient " << w;
                    // Asserted first, since reading an absent key of a const json object is
                    // undefined.
                    ASSERT_TRUE(p.contains("summoned")) << where;
                    EXPECT_TRUE(pictured.count(p["summoned"].get<std::string>())) << where;
                    // The summoned balloon is what opens the room's gate.
                    EXPECT_EQ(gates.value("e", json()), p["summoned"]) << where;
                }
            }
        }
        for (int i : row.planets) {
            // The planet numbers are fixed in the rows, so a shorter planet list must stop the
            // test before it is indexed.
            ASSERT_LT(static_cast<std::size_t>(i), maps.size());
            EXPECT_TRUE(holders.count(maps[static_cast<std::size_t>(i)])) << maps[static_cast<std::size_t>(i)] << " holds no " << row.cls;
        }
    }
}

namespace {

// Every object a planet map places: its own and those of its rooms (placed relative to the room).
std::vector<json> planetObjects(const json& map) {
    // Goes one level deep: a room comes first and then its own objects. Their positions stay as
    // written, and a room's mission is not among them.
    std::vector<json> out;
    for (const json& o : map.value("objects", json::array())) {
        out.push_back(o);
        if (o.contains("properties") && o["properties"].is_object() && o["properties"].contains("objects"))
            for (const json& inner : o["properties"]["objects"]) out.push_back(inner);
    }
    return out;
}

}  // namespace

TEST(ThirdEditionData, LaunchPadsComeInPairsThatNameEachOtherAndSignsHaveTheirText) {
    struct Row { const char* objectClass; const char* map; };
    const Row rows[] = {{"kq3.world.objects.SignPost", "ea-map"}, {"kq3.world.objects.TransportNode", "oy-map"}};
    const std::vector<json>& maps = editionRecords("maps");
    if (maps.empty()) GTEST_SKIP() << "no planet maps in this build yet";
    // Filled from every map while the pads and signs are checked, then used below to tell which
    // maps hold a class and which must not.
    std::map<std::string, std::set<std::string>> classesByMap;
    const std::set<std::string> types = {"walk", "teleporter", "balloon_ride"};
    for (const json& m : maps) {
        const std::string id = m.value("id", "");
        // A new table for each map, so names need to be unique only within a map and a pad can
        // only lead to one on the same map.
        std::map<std::string, json> pads;
        for (const json& o : planetObjects(m)) {
            const std::string cls = o.value("class", "");
            classesByMap[id].insert(cls);
            const json props = o.value("properties", json::object());
            if (cls == "kq3.world.objects.TransportNode") {
                const std::string name = o.value("name", "");
                EXPECT_FALSE(name.empty()) << id << ": a pad without a name cannot be reached";
                EXPECT_FALSE(pads.count(name)) << id << ": two pads are named " << name;
                // A pad without a type reads as "" and fails; the message then shows "none".
                EXPECT_TRUE(types.count(props.value("type", ""))) << id << " " << name << ": type " << props.value("type", "none");
                pads[name] = props;
            } else if (cls == "kq3.world.objects.SignPost") {
                EXPECT_TRUE(props.contains("message") && props["message"].is_string()) << id << ": a sign without its text";
                // The two defaults differ on purpose of the test: a sign without a size passes the
                // first half as "small", while the second half accepts only a written "large".
                EXPECT_TRUE(props.value("size", "small") == "small" || props.value("size", "") == "large") << id;
            }
        }
        // Runs after all objects of the map are read, because a pad may name one that is listed
        // later.
        for (const auto& [name, props] : pads) {
            const std::string to = props.value("to", "");
            ASSERT_TRUE(pads.count(to)) << id << ": pad " << name << " names " << to << ", which is no pad of the map";
            // The link must lead back: if pad a names b and b names c, a fails here although b
            // exists.
            EXPECT_EQ(pads.at(to).value("to", ""), name) << id << ": the pads " << name << " and " << to << " are no pair";
        }
    }
    // The index operator makes an empty set for a map that was never seen, so a missing map shows
    // up as a failed check instead of an exception.
    for (const Row& r : rows) EXPECT_TRUE(classesByMap[r.map].count(r.objectClass)) << r.map << " holds no " << r.objectClass;
    for (const char* planet : {"ay-map", "ou-map"})
        for (const Row& r : rows) EXPECT_FALSE(classesByMap[planet].count(r.objectClass)) << planet << " must keep its road";

    for (const char* picture : {"kq3/assets/images/objects/launchpad.png", "kq3/assets/images/world/cast/balloon.png"})
        EXPECT_TRUE(isPng(bundleDir() / picture)) << picture;
    const auto& clips = clipsInBundle(bundleDir());
    ASSERT_TRUE(clips.count("kq3.objects.sign"));
    for (const char* label : {"open small", "close small", "open large", "close large"})
        EXPECT_TRUE(clips.at("kq3.objects.sign").count(label)) << label;
}

TEST(ThirdEditionData, MatchGamesStandOnTheirPlanetsWithSoundsAndWordsTheGameKnows) {
    // Each row is one mission class with the properties class it must use, the maps that must hold
    // it and the character clip it plays.
    struct Row { std::string cls, propertiesClass; std::set<std::string> maps; std::string character; };
    const std::vector<Row> rows = {
        {"kq3.world.missions.Jumble", "kq3.world.missions.JumbleProperties",
         {"ie-map", "ph-map", "oe-map", "e_e-map", "o_e-map", "i2-map"}, "kq3.characters.msjumble"},
        {"kq3.world.missions.JumbleAndJangle", "kq3.world.missions.JumbleAndJangleMissionProperties",
         {"wh-map", "ew-map", "a_e-map", "i_e-map", "u_e-map"}, "kq3.characters.msjangle"},
    };
    const auto rooms = planetRooms();
    if (rooms.empty()) GTEST_SKIP() << "no planet maps in this build yet";
    const std::set<std::string> gpcs = phonicsIds("gpcs.json", "gpcs"), words = phonicsIds("words.json", "words");
    const auto& clips = clipsInBundle(bundleDir());
    // True when the value is an array of at least the given length and each entry is a known id.
    // An absent key arrives as null and is refused, unless the caller passes an empty array as the
    // default and asks for 0 entries.
    auto known = [](const std::set<std::string>& ids, const json& list, std::size_t atLeast) {
        if (!list.is_array() || list.size() < atLeast) return false;
        return std::all_of(list.begin(), list.end(), [&](const json& id) { return id.is_string() && ids.count(id); });
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cls);
        // The count comes first so that clips.at is not reached for a character the bundle lacks.
        for (const char* label : {"start", "win", "fail", "exit"})
            EXPECT_TRUE(clips.count(row.character) && clips.at(row.character).count(label)) << row.character << " " << label;
        std::set<std::string> found;
        for (const auto& [where, room] : rooms) {
            const json mission = room.value("missions", json::object());
            if (!mission.is_object() || mission.value("class", "") != row.cls) continue;
            found.insert(where);
            // The class may be left out, in which case the expected one is filled in as the
            // default; a different class that is written down fails.
            EXPECT_EQ(mission.value("properties_class", row.propertiesClass), row.propertiesClass) << where;
            const json p = mission.value("properties", json::object());
            if (row.cls == "kq3.world.missions.Jumble") {
                EXPECT_TRUE(known(gpcs, p.value("correctgpcs", json()), 1)) << where << ": " << p.dump();
                // The further sounds are optional, so an absent list is read as empty and passes,
                // but whatever is listed must be known.
                EXPECT_TRUE(known(gpcs, p.value("gpcs", json::array()), 0)) << where << ": " << p.dump();
            } else {
                // Here the list of sounds is required and needs at least two entries, and both
                // word lists below need at least one.
                EXPECT_TRUE(known(gpcs, p.value("gpcs", json()), 2)) << where << ": " << p.dump();
                EXPECT_TRUE(known(words, p.value("jumble_words", json()), 1)) << where << ": " << p.dump();
                EXPECT_TRUE(known(words, p.value("jangle_words", json()), 1)) << where << ": " << p.dump();
            }
        }
        // Maps beyond the named ones may hold the mission too; this only asks that none of the
        // named ones lacks it.
        for (const std::string& map : row.maps) EXPECT_TRUE(found.count(map)) << map << " holds no " << row.cls;
    }
    EXPECT_TRUE(clips.count("kq3.characters.goblin") && clips.at("kq3.characters.goblin").count("scared"));
}

namespace {

// The map of the planet record at `index`, as the bundle holds it (null when it has none).
json planetMap(std::size_t index) {
    // The index counts planet records alone and not satellites, unlike the positions in
    // planetMapIds.
    const std::vector<json>& planets = editionRecords("galaxy");
    if (index >= planets.size() || !planets[index].contains("map")) return nullptr;
    // Opens the file named after the map's id, so a map stored under another file name is not
    // found here even though editionRecords would list it.
    const fs::path file = bundleDir() / "kq3/data/planets" / (planets[index]["map"].get<std::string>() + ".json");
    if (!fs::exists(file)) return nullptr;
    json doc = json::parse(readText(file), nullptr, false);
    // Takes the first map of the file. Both branches must be json, hence the explicit
    // json(nullptr).
    return doc.is_object() && doc.contains("maps") && !doc["maps"].empty() ? doc["maps"][0] : json(nullptr);
}

// The mission records of the map's rooms that are of the class.
std::vector<json> roomMissions(const json& map, const std::string& cls) {
    // Returns the properties of the matching missions, not the mission records, so callers read
    // fields such as "words" directly. A match without properties adds an empty object, so the
    // count still tells how many rooms hold the mission.
    std::vector<json> out;
    for (const json& o : map.value("objects", json::array())) {
        if (o.value("class", "") != "kq3.world.Room") continue;
        const json mission = o.value("properties", json::object()).value("missions", json::object());
        if (mission.is_object() && mission.value("class", "") == cls) out.push_back(mission.value("properties", json::object()));
    }
    return out;
}

// The word texts the game knows ("word_" + text), the GPC tokens it knows.
std::set<std::string> knownWords() {
    // Gives the words without digits and in lower case. A file that is not a JSON object gives an
    // empty set instead of throwing, so the tests assert that the set is not empty before they use
    // it.
    std::set<std::string> out;
    json doc = json::parse(readText(bundleDir() / "kqcore/data/phonics/words.json"), nullptr, false);
    if (!doc.is_object()) return out;
    for (const json& w : doc.value("words", json::array())) {
        std::string text = std::regex_replace(w.value("word", ""), std::regex("[0-9]+"), "");
        // The lambda takes unsigned char because tolower is undefined for negative values, which a
        // plain char may hold.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        out.insert(text);
    }
    return out;
}

std::set<std::string> knownGPCs() {
    std::set<std::string> out;
    json doc = json::parse(readText(bundleDir() / "kqcore/data/phonics/gpcs.json"), nullptr, false);
    if (!doc.is_object()) return out;
    for (const json& g : doc.value("gpcs", json::array())) out.insert(g.value("token", g.value("grapheme", "")));
    return out;
}

}  // namespace

TEST(ThirdEditionData, DragonRoomsHoldKnownWordsASoundAndTheMonstersPlace) {
    const std::set<std::string> words = knownWords(), gpcs = knownGPCs();
    ASSERT_FALSE(words.empty());
    // Positions of the planet records, counted from 0. A map without its dragon room stops the
    // test, since the checks below read that one record.
    for (std::size_t planet : {5u, 34u, 38u, 40u}) {
        const json map = planetMap(planet);
        ASSERT_FALSE(map.is_null()) << "planet " << planet;
        const std::vector<json> dragons = roomMissions(map, "kq3.world.missions.Dragon");
        ASSERT_EQ(dragons.size(), 1u) << map["id"];
        const json& p = dragons[0];
        // Type and size are asserted before the loops, because an empty list would pass each loop
        // without checking anything.
        ASSERT_TRUE(p.contains("words") && p["words"].is_array() && !p["words"].empty()) << map["id"];
        for (const json& w : p["words"]) EXPECT_TRUE(w.is_string() && words.count(w)) << map["id"] << " " << w;
        ASSERT_TRUE(p.contains("correctgpcs") && p["correctgpcs"].is_array() && !p["correctgpcs"].empty()) << map["id"];
        for (const json& g : p["correctgpcs"]) EXPECT_TRUE(g.is_string() && gpcs.count(g)) << map["id"] << " " << g;
        // Each sound to find needs a word of its own, so three sounds with two words fail.
        EXPECT_LE(p["correctgpcs"].size(), p["words"].size()) << map["id"] << ": more finds than words";
        // The place is an [x, y] pair, so a list of any other length is refused before its numbers
        // are checked.
        ASSERT_TRUE(p.contains("monster_position") && p["monster_position"].is_array() && p["monster_position"].size() == 2)
            << map["id"];
        for (const json& c : p["monster_position"]) EXPECT_TRUE(c.is_number()) << map["id"];
    }
    const auto& clips = clipsInBundle(bundleDir());
    ASSERT_TRUE(clips.count("kq3.characters.dragon"));
    for (const char* label : {"land", "fail", "win", "reset", "leave"})
        EXPECT_TRUE(clips.at("kq3.characters.dragon").count(label)) << label;
}

TEST(ThirdEditionData, PlanetWeatherIsOneTheGameUnderstands) {
    // Planet position to the weather its map must set. Planets not listed may set weather or leave
    // it out.
    const std::map<std::size_t, std::string> expected = {{6, "bubbles"}, {36, "bubbles"}, {37, "clear"}};
    for (std::size_t planet = 0; planet < editionRecords("galaxy").size(); ++planet) {
        const json map = planetMap(planet);
        // A planet whose map file is absent is passed over here, so this test has no skip of its
        // own for builds without maps.
        if (map.is_null()) continue;
        std::vector<std::string> weather;
        for (const json& o : map.value("objects", json::array()))
            if (o.value("class", "") == "kq3.world.EnvironmentManager") {
                const json props = o.value("properties", json::object());
                ASSERT_TRUE(props.contains("weather") && props["weather"].is_string()) << map["id"];
                weather.push_back(props["weather"]);
                // Any other name is only logged in play and leaves the planet clear.
                EXPECT_TRUE(weather.back() == "bubbles" || weather.back() == "clear") << map["id"] << " " << weather.back();
            }
        if (expected.count(planet)) {
            // Exactly one manager is asserted before weather[0] is read.
            ASSERT_EQ(weather.size(), 1u) << map["id"];
            EXPECT_EQ(weather[0], expected.at(planet)) << map["id"];
        } else {
            // A planet outside the table may have one weather manager or none; two would give it
            // two answers.
            EXPECT_LE(weather.size(), 1u) << map["id"];
        }
    }
}

// The last end sequence hides the goblins behind planet records 6, 7 and 8, and its magic book tells
// them apart by the hints below: each must be drawn on that planet's picture, where the hint says.
TEST(ThirdEditionData, TheHidingPlanetsOfTheLastEndLookAsTheMagicBookSays) {
    // The layers and shapes are read from the drawing library in the source tree, because the
    // check needs their geometry. This parse throws when the text is not JSON, which fails the
    // test.
    const json library = json::parse(readText(fs::path(KQ_SOURCE_DIR) / "assets-src/kq3/libraries/kq3_galaxy.json"));
    const std::vector<json>& planets = editionRecords("galaxy");
    // The highest record used below is 8, so at least nine planets are needed.
    ASSERT_GT(planets.size(), 8u);
    // One row per hint: the planet record, the drawing that must be on its picture, and whether
    // that drawing has to stick out past the planet's edge.
    struct Hint {
        std::size_t record;
        const char* drawing;
        bool outside;
    };
    for (const Hint& hint : {Hint{6, "dragon_tail", true}, Hint{7, "ghosts", false}, Hint{8, "beak", true}}) {
        const std::string theme = planets[hint.record].value("theme", "octopus");
        ASSERT_TRUE(planetPictures().count(theme)) << theme;
        const std::string picture = "kq3.objects." + planetPictures().at(theme);
        // Names of the drawings on the planet's picture, in the order of its layers; the first one
        // is used below as the planet's body.
        std::vector<std::string> shown;
        for (const json& clip : library["clips"])
            if (clip.value("class_name", "") == picture)
                for (const json& layer : clip["layers"]) shown.push_back(layer.value("show", ""));
        ASSERT_FALSE(shown.empty()) << picture << " is not in the galaxy library";
        EXPECT_NE(std::find(shown.begin(), shown.end(), hint.drawing), shown.end())
            << "planet " << hint.record << " (" << theme << ") shows no " << hint.drawing;
        // A drawing may have no entry among the shapes. Then there is no outline to measure, and
        // its presence on the picture is all that is checked.
        if (!library["shapes"].contains(hint.drawing)) continue;
        // Relies on the first layer being the planet's round body, with a circle as its first
        // part; the third number is the radius.
        const double radius = library["shapes"][shown.front()][0]["circle"][2].get<double>();
        // The farthest point decides. With a radius of 50, a drawing that reaches 60 is outside,
        // and one that reaches 45 lies wholly inside.
        EXPECT_EQ(reach(library["shapes"][hint.drawing]) > radius, hint.outside)
            << hint.drawing << " must be " << (hint.outside ? "outside" : "inside") << " planet " << hint.record;
    }
}

// A planet whose GPC is a new way of writing a sound taught before holds a knowledge tree that shows
// that first way and then the planet's own, both GPCs of the phonics data with the same sound; the
// first planet has one (its tree is the first the child finds).
TEST(ThirdEditionData, APlanetTeachingANewWayOfWritingAKnownSoundHasItsKnowledgeTree) {
    // Looked up by id, so the order of the map records does not matter in this test.
    std::map<std::string, json> maps;
    for (const json& m : editionRecords("maps"))
        if (m.contains("id") && m["id"].is_string()) maps[m["id"]] = m;
    if (maps.empty()) GTEST_SKIP() << "no planet maps in this build yet";
    const json gpcs = json::parse(readText(bundleDir() / "kqcore/data/phonics/gpcs.json"))["gpcs"];
    // The order is the record's position in gpcs.json, so moving a record there changes which
    // sounds count as known.
    std::map<std::string, std::pair<std::size_t, std::string>> taught;  // token -> (order, sound)
    for (std::size_t i = 0; i < gpcs.size(); ++i)
        taught[gpcs[i].value("token", gpcs[i].value("grapheme", ""))] = {i, gpcs[i].value("phoneme", "")};
    const std::vector<json>& planets = editionRecords("galaxy");
    ASSERT_FALSE(planets.empty());
    for (std::size_t index = 0; index < planets.size(); ++index) {
        const std::string gpc = planets[index]["gpc"], map = planets[index]["map"];
        ASSERT_TRUE(taught.count(gpc)) << gpc;
        ASSERT_TRUE(maps.count(map)) << map;
        const auto [order, sound] = taught.at(gpc);
        bool known = false;
        // A sound is known when another token has it at an earlier position. If tokens at 10 and
        // 25 share a sound, the planet of the second needs a tree and the planet of the first must
        // have none. The strict comparison keeps a token from matching itself.
        for (const auto& [token, at] : taught) known = known || (at.second == sound && at.first < order);
        std::vector<json> trees;
        for (const json& o : maps.at(map)["objects"]) {
            const json mission = o.value("properties", json::object()).value("missions", json::object());
            if (mission.value("class", "") == "kq3.world.missions.GPCIntroduction") trees.push_back(mission["properties"]);
        }
        // Checks both directions: a missing tree fails, and so does a tree on a planet whose sound
        // is new.
        EXPECT_EQ(trees.size(), known ? 1u : 0u) << gpc << (known ? " teaches a known sound" : " teaches a new sound");
        // Together with the check above, this also requires the first planet's own sound to be a
        // known one.
        if (index == 0) {
            EXPECT_EQ(trees.size(), 1u) << "the first planet's tree is the first the child finds";
        }
        for (const json& tree : trees) {
            const std::string first = tree.value("known_gpc", "");
            // Asserted because taught.at throws on an unknown token; a tree without a known_gpc
            // reads as "" and stops here as well.
            ASSERT_TRUE(taught.count(first)) << gpc << ": unknown known_gpc " << first;
            EXPECT_EQ(taught.at(first).second, sound) << gpc << ": " << first << " has another sound";
            EXPECT_LT(taught.at(first).first, order) << gpc << ": " << first << " is not taught before";
            ASSERT_TRUE(tree.contains("new_gpcs") && tree["new_gpcs"].is_array()) << gpc;
            EXPECT_NE(std::find(tree["new_gpcs"].begin(), tree["new_gpcs"].end(), gpc), tree["new_gpcs"].end()) << gpc;
            // The planet's own GPC may share the tree with others. Each must have the same sound,
            // but no order among them is asked for.
            for (const json& other : tree["new_gpcs"]) {
                ASSERT_TRUE(other.is_string() && taught.count(other.get<std::string>())) << gpc << ": " << other;
                EXPECT_EQ(taught.at(other.get<std::string>()).second, sound) << gpc << ": " << other;
            }
        }
    }
}

namespace {

// Collects one field of each record in a list. A record that lacks the field gives its fallback
// field instead, and one with neither is left out. Values come back as written, so words still
// carry their digits.
std::set<std::string> phonicsValues(const std::string& file, const std::string& list, const std::string& key,
                                    const std::string& fallback = {}) {
    std::set<std::string> out;
    const json doc = json::parse(readText(bundleDir() / "kqcore/data/phonics" / file), nullptr, false);
    if (!doc.is_object()) return out;
    for (const json& r : doc.value(list, json::array()))
        if (r.contains(key)) out.insert(r[key].get<std::string>());
        else if (!fallback.empty() && r.contains(fallback)) out.insert(r[fallback].get<std::string>());
    return out;
}

}  // namespace

TEST(ThirdEditionData, SteppingStonesCrossingsAreMetOnTheirPlanetsAndCanBeSpelled) {
    const auto& clips = clipsInBundle(bundleDir());
    ASSERT_TRUE(clips.count("kq3.objects.meanie"));
    for (const char* label : {"hostile", "passive"}) EXPECT_TRUE(clips.at("kq3.objects.meanie").count(label)) << label;
    EXPECT_TRUE(isPng(bundleDir() / "kq3/assets/images/objects/turtle.png"));
    // Each narration line must have a length above 0, so a file without any sound length fails as
    // well.
    for (const char* line : {"narr_EnchantedSteppingStones", "narr_TapOnTurtlesToMakeWord", "narr_TapOnTurtlesToMakeWordInTheBalloon",
                             "narr_WrongSpell", "narr_ListenToTheWordCarefully", "narr_ReadTheWordCarefully",
                             "narr_SpellItOutByJumping", "narr_HitMeanie"})
        EXPECT_GT(oggLengthMs(bundleDir() / "kq3/assets/audio/narration" / (std::string(line) + ".ogg")), 0) << line;
    std::set<std::string> words;  // as levels name them: without the tokens' numbers
    // w is a copy because the set's own strings are const and the digits are cut out in place. Two
    // spellings that differ only in digits become one word.
    for (std::string w : phonicsValues("words.json", "words", "word")) {
        w.erase(std::remove_if(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }), w.end());
        words.insert(w);
    }
    const std::set<std::string> gpcs = phonicsValues("gpcs.json", "gpcs", "token", "grapheme");
    ASSERT_FALSE(words.empty());
    ASSERT_FALSE(gpcs.empty());

    // The showcase planet and each planet of the crossing's own range hold one.
    std::vector<std::size_t> planets = {2};
    // Adds positions 26 to 33, both included, so nine planets are checked with the showcase one.
    for (std::size_t i = 26; i <= 33; ++i) planets.push_back(i);
    for (std::size_t index : planets) {
        SCOPED_TRACE("planet " + std::to_string(index));
        const json map = planetMap(index);
        ASSERT_TRUE(map.is_object());
        // The rooms stay in the order of the map, because the checks at the end reach from the
        // crossing's room to the next two.
        std::vector<json> rooms;
        for (const json& o : map.value("objects", json::array()))
            if (o.value("class", "") == "kq3.world.Room") rooms.push_back(o);
        int crossings = 0;
        for (std::size_t r = 0; r < rooms.size(); ++r) {
            const json& mission = rooms[r]["properties"].value("missions", json::object());
            if (mission.value("class", "") != "kq3.world.missions.SteppingStones") continue;
            ++crossings;
            const json& p = mission["properties"];
            ASSERT_TRUE(p.contains("words") && !p["words"].empty());
            for (const json& w : p["words"]) EXPECT_TRUE(words.count(w.get<std::string>())) << w;
            const json& correct = p.value("correctgpcs", json::array());
            const json& offered = p.value("gpcs", json::array());
            ASSERT_FALSE(correct.empty());
            // The offered GPCs are one flat list in groups of three, one group per column: 4
            // correct ones need 12 offered, and column c takes entries 3c to 3c + 2.
            ASSERT_EQ(offered.size(), 3 * correct.size()) << "three turtles a column";
            for (const json& g : offered) EXPECT_TRUE(gpcs.count(g.get<std::string>())) << g;
            // The right GPC must appear exactly once in its own group of three. Without it the
            // word cannot be spelled, and twice would give two right turtles in one column.
            for (std::size_t c = 0; c < correct.size(); ++c)
                EXPECT_EQ(std::count(offered.begin() + 3 * c, offered.begin() + 3 * c + 3, correct[c]), 1) << "column " << c;
            // An absent setting counts as "look". The second half runs only when another value is
            // written, so the key is sure to exist there.
            EXPECT_TRUE(p.value("look_or_sound", "look") == "look" || p["look_or_sound"] == "sound");
            if (index == 2) {
                EXPECT_EQ(p.value("meanies", 0), 0) << "the showcase crossing stays quick";
                EXPECT_LE(correct.size(), 3u);
            }
            // The far bank, 1250 points east of the room's middle, lies in the room after the open river room.
            EXPECT_TRUE(rooms[r]["properties"]["doors"].contains("e"));
            // The room after next is read below, so a crossing must have at least two rooms behind
            // it.
            ASSERT_LT(r + 2, rooms.size());
            EXPECT_FALSE(rooms[r + 1]["properties"].contains("doors"));
            const double exit = rooms[r]["position"][0].get<double>() + 1250;
            // Compares the far bank with the middle of that room. A crossing at 1000 ends at 2250,
            // and a room centred at 2500 is 250 away, which passes; 400 or more fails.
            EXPECT_LT(std::abs(exit - rooms[r + 2]["position"][0].get<double>()), 400);
        }
        EXPECT_EQ(crossings, 1);
    }
}

TEST(ThirdEditionData, HenchmenRoomsShowPicturedWordsAndAStandingGoblinForEveryRound) {
    const std::set<std::string> words = knownWords(), pictured = wordsWithPictures();
    ASSERT_FALSE(words.empty());
    // Each of these planets must have exactly one such room, as the checks below read a single
    // mission record.
    for (std::size_t planet : {7u, 35u, 39u}) {
        const json map = planetMap(planet);
        ASSERT_FALSE(map.is_null()) << "planet " << planet;
        const std::vector<json> missions = roomMissions(map, "kq3.world.missions.Henchmen");
        ASSERT_EQ(missions.size(), 1u) << map["id"];
        const json& p = missions[0];
        EXPECT_FALSE(p.value("text", "").empty()) << map["id"] << ": no message";
        const std::vector<std::string> shown = strings(p, "words"), rounds = strings(p, "correct_words");
        ASSERT_FALSE(shown.empty()) << map["id"];
        ASSERT_FALSE(rounds.empty()) << map["id"];
        // The word must be known to the phonics data and also have its picture, because the
        // goblins show pictures.
        for (const std::string& w : shown) EXPECT_TRUE(words.count(w) && pictured.count(w)) << map["id"] << " " << w;
        // Each right goblin is banished: a word asked for twice needs two goblins showing it.
        for (const std::string& w : rounds)
            EXPECT_GE(std::count(shown.begin(), shown.end(), w), std::count(rounds.begin(), rounds.end(), w))
                << map["id"] << " " << w;
    }
    const auto& clips = clipsInBundle(bundleDir());
    ASSERT_TRUE(clips.count("kq3.characters.goblin"));
    for (const char* label : {"idle", "scared"}) EXPECT_TRUE(clips.at("kq3.characters.goblin").count(label)) << label;
}

namespace {

// Whether the point lies inside the closed outline (x, y pairs), by the even-odd rule.
bool inside(const json& outline, double x, double y) {
    bool in = false;
    // Half the numbers gives the points, so a last odd one is ignored. With no points the loop
    // does not run and the answer is false, whatever j starts as.
    const std::size_t n = outline.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = outline[2 * i], yi = outline[2 * i + 1], xj = outline[2 * j], yj = outline[2 * j + 1];
        // An edge counts when one end is above the point's y and the other is not, so a shared
        // corner is not counted twice. In a square from 0 to 10, a point on the line y = 0 is
        // inside and one on y = 10 is outside.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// The count itself is not included: for 47 planets this gives 1, 3 and so on up to 45.
std::set<std::size_t> oddPlanets(std::size_t count) {
    std::set<std::size_t> out;
    for (std::size_t i = 1; i < count; i += 2) out.insert(i);
    return out;
}

}  // namespace

// The short intro, the treasure spawner, the leaping critters and the super jump each stand on the
// planets their placement names, in a room where they can be met: the short intro opens the planet
// (its pooks frozen already), the treasure waits in the balloon gate's room, a critter sits inside a
// zone it can leap about in, and the super jump has its words to spell.
TEST(ThirdEditionData, ShortIntrosTreasuresLeapingCrittersAndSuperJumpsStandOnTheirPlanets) {
    const std::vector<json>& planets = editionRecords("galaxy");
    if (editionRecords("maps").empty()) GTEST_SKIP() << "no planet maps in this build yet";
    // The rows below name planets up to position 46, so they only make sense for a list of this
    // length.
    ASSERT_EQ(planets.size(), 47u);
    const std::set<std::string> words = knownWords();
    const auto& clips = clipsInBundle(bundleDir());
    EXPECT_TRUE(clips.count("kq3.objects.leaper")) << "the leaping critter's clip";
    EXPECT_TRUE(clips.count("kq3.characters.frozenpook")) << "the frozen pook's clip";

    // The name is a class for the first three rows and a game for the last; found uses the same
    // names as its keys.
    struct Row { const char* what; std::set<std::size_t> planets; };
    const Row rows[] = {
        {"kq3.world.missions.PlanetIntroShort", {6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 23, 24, 25, 27, 28}},
        {"kq3.world.missions.TreasureSpawner", {4, 8, 12, 17, 21, 25, 28, 33, 37, 42, 46}},
        {"kq3.world.critters.LeapingCritter", {16, 19, 31, 32, 45, 46}},
        {"superjump", oddPlanets(planets.size())},
    };
    // The galaxy of the "a2" planet splits the intros below. It stays -1 when that planet is
    // missing, or has no group, and the assert then stops the test.
    int stageOneGalaxy = -1;
    for (const json& p : planets)
        if (p.value("gpc", "") == "a2") stageOneGalaxy = p.value("group", -1);
    ASSERT_GE(stageOneGalaxy, 0) << "no stage-one planet";
    std::map<std::string, std::set<std::size_t>> found;
    for (std::size_t index = 0; index < planets.size(); ++index) {
        const json map = planetMap(index);
        // Unlike the weather check, this one accepts no planet without a map.
        ASSERT_TRUE(map.is_object()) << "planet " << index;
        const std::string id = map.value("id", "");
        std::vector<json> rooms;
        for (const json& o : map.value("objects", json::array()))
            if (o.value("class", "") == "kq3.world.Room") rooms.push_back(o);
        ASSERT_FALSE(rooms.empty()) << id;
        // Every planet opens with one intro or the other.
        const std::string intro = rooms[0]["properties"].value("missions", json::object()).value("class", "");
        EXPECT_TRUE(intro == "kq3.world.missions.PlanetIntro" || intro == "kq3.world.missions.PlanetIntroShort") << id << " " << intro;
        // The spell book's ending frees everyone from the ice: the full intro shows the prince freezing
        // the inhabitants; the short one, and every intro from the galaxy after the stage-one planet's
        // on (where every player is advanced and the intro ends at once), finds them frozen.
        const std::string task = rooms[0]["properties"]["missions"].value("properties", json::object()).value("text", "");
        int inhabitants = 0, frozen = 0;
        for (const json& o : rooms[0]["properties"].value("objects", json::array())) {
            if (o.value("name", "") != "pook") continue;
            // Adds 1 or 0 for each pook. A living one is an Inhabitant, while a frozen one is a
            // bare picture without a class, so a pook that is neither counts for nothing and the
            // totals below fail.
            inhabitants += o.value("class", "") == "kq3.world.critters.Inhabitant";
            frozen += o.value("visual", "") == "kq3.characters.frozenpook" && !o.contains("class");
        }
        const bool shortIntro = intro == "kq3.world.missions.PlanetIntroShort";
        if (shortIntro) {
            found[intro].insert(index);
            EXPECT_TRUE(task.find("ice") != std::string::npos || task.find("frost") != std::string::npos)
                << id << ": the short intro's task tells that everyone is frozen: " << task;
        }
        // Three frozen pooks and no living ones are expected with the short intro, and with either
        // intro in a galaxy after the stage-one planet's. A full intro up to that galaxy expects
        // the reverse.
        if (shortIntro || planets[index].value("group", 0) > stageOneGalaxy) {
            EXPECT_EQ(inhabitants, 0) << id;
            EXPECT_EQ(frozen, 3) << id << ": the pooks stand frozen";
        } else {
            EXPECT_EQ(inhabitants, 3) << id << ": the intro freezes the pooks";
            EXPECT_EQ(frozen, 0) << id;
        }
        for (const json& room : rooms) {
            const json& p = room["properties"];
            const json mission = p.value("missions", json::object());
            const double rx = room["position"][0], ry = room["position"][1];
            if (mission.value("class", "") == "kq3.world.missions.TreasureSpawner") {
                found["kq3.world.missions.TreasureSpawner"].insert(index);
                bool balloonGate = false;
                const json doors = p.value("doors", json::object());
                // Doors that are plain numbers are passed over; one door object with door_words is
                // enough.
                for (const json& door : doors) balloonGate = balloonGate || (door.is_object() && door.contains("door_words"));
                EXPECT_TRUE(balloonGate) << id << ": the treasure waits in the balloon gate's room";
            }
            for (const json& o : p.value("objects", json::array())) {
                if (o.value("class", "") != "kq3.world.critters.LeapingCritter") continue;
                found["kq3.world.critters.LeapingCritter"].insert(index);
                EXPECT_EQ(o.value("visual", ""), "kq3.objects.leaper") << id;
                EXPECT_GT(o.value("detection_radius", 0.0), 0) << id << ": it must notice the monster";
                // An object's position is relative to its room, while the zones are compared in
                // map coordinates. A room at (2000, 300) with a critter at (-100, 50) puts it at
                // (1900, 350).
                const double x = rx + o["position"][0].get<double>(), y = ry + o["position"][1].get<double>();
                bool zoned = false;
                // One zone around the critter is enough, and a map without zones fails.
                for (const json& zone : map.value("zones", json::array())) zoned = zoned || inside(zone, x, y);
                EXPECT_TRUE(zoned) << id << ": a critter at (" << x << ", " << y << ") stands in no zone to leap about in";
            }
            // The games hang on the room's mission, so a mission without adventures gives an empty
            // list and the loop is passed over.
            const json games = mission.value("properties", json::object()).value("adventures", json::array());
            for (const json& game : games) {
                const std::string name = game.value("game", "");
                EXPECT_TRUE(name == "run" || name == "superjump") << id << ": " << name << " is no game of the edition";
                if (name != "superjump") continue;
                found[name].insert(index);
                const std::vector<std::string> spelled = strings(game, "words");
                EXPECT_TRUE(spelled.size() == 2 || spelled.size() == 3) << id << ": " << spelled.size() << " words";
                for (const std::string& w : spelled) EXPECT_TRUE(words.count(w)) << id << ": the super jump's word " << w;
            }
        }
    }
    // The sets must be equal, so a planet that holds one of these without being named fails just
    // like a named planet that lacks it. Moving one means changing its row too.
    for (const Row& row : rows) EXPECT_EQ(found[row.what], row.planets) << row.what;
}

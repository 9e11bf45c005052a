/*
 * Builds goal and world records straight from JSON and checks which fields they end up with. The
 * words, sounds and game names in that JSON are resolved against the content of the chapter
 * started in SetUp, so the chapter has to be running before a record is made. Bad records are
 * checked through the text of the error they throw, either while being built or, for a world's
 * map, when linked.
 */
#include "ChapterFixture.h"

#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/phonics/WordData.h"
#include "kqtest/ErrorText.h"

using namespace kq2_test;
using kq2::world::Goal;
using kq2::world::WorldData;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

// The chapter is loaded for its game records and the bundle's phonics data.
class RecordsTest : public ChapterTest {
protected:
    // The base SetUp comes first because it prepares the save used here. The sound and goal go
    // into the save before start(), so the chapter opens on them.
    void SetUp() override {
        ChapterTest::SetUp();
        save->set_currentGPC(gpc("ch"));
        save->currentGoal = std::string("eg_j0");
        start();
    }
    static Ref<Goal> goal(const char* json) { return qorkit::make<Goal>(Dynamic::parseJson(json), nullptr); }
    // Reads g.games unchecked, so it suits only a goal whose game list exists; a typed goal or an
    // empty "games" leaves it null.
    static std::vector<std::string> gameIds(const Goal& g) {
        std::vector<std::string> ids;
        for (const auto& i : *g.games) ids.push_back(*i->game->id);
        return ids;
    }
};

TEST_F(RecordsTest, AGoalReadsItsSoundWordsTrickyWordAndGames) {
    Ref<Goal> g = goal(R"({"id": "eg_v1_words1", "gpc": "ch", "word": "chip, chin, nosuchword", "tricky": "he",
                          "games": "balloon, climb"})");
    EXPECT_EQ(g->id, "eg_v1_words1");
    EXPECT_EQ(g->gpc, gpc("ch"));
    ASSERT_TRUE(g->words);
    // Three words are named and two kept: one that the phonics data lacks is dropped without an
    // error.
    ASSERT_EQ(g->words->size(), 2u);
    EXPECT_EQ(g->tricky, kqcore::Phonics::getWord(std::string("he")));
    // The short names in the JSON gain a "game_" prefix: "balloon" finds the record
    // "game_balloon". The list may be a comma-separated string, as here, or an array, as below.
    EXPECT_EQ(gameIds(*g), (std::vector<std::string>{"game_balloon", "game_climb"}));
    for (const auto& instance : *g->games) EXPECT_EQ(instance->words->size(), 2u);

    // A typed goal is a scene or mission whatever else it names.
    Ref<Goal> beast = goal(R"({"id": "eg_v1_beast", "type": "beast", "gpc": "ch", "games": ["balloon"]})");
    EXPECT_EQ(beast->type, "beast");
    EXPECT_FALSE(beast->gpc);
    EXPECT_FALSE(beast->games);

    // Unknown games are left out; no "word" key leaves no list.
    Ref<Goal> one = goal(R"({"id": "eg_v1_gpc1", "games": ["nosuchgame", "sheep"]})");
    EXPECT_EQ(gameIds(*one), (std::vector<std::string>{"game_sheep"}));
    EXPECT_FALSE(one->words);
    // An empty array gives a null list, not an empty one, so code using a goal tests the pointer.
    EXPECT_FALSE(goal(R"({"id": "g", "games": []})")->games);

    EXPECT_EQ(kqtest::errorOf([] { goal(R"({"type": "intro"})"); }),
              "Error: 'id' either doesn't exist or is not a string.");
}

TEST_F(RecordsTest, AWorldIsAVillageOnlyWhenItsTypeSaysSoExactly) {
    auto world = [](const char* type) {
        return qorkit::make<WorldData>(Dynamic::object({{"id", "w"}, {"map", "m"}, {"theme", "hills"}, {"type", type}}));
    };
    EXPECT_TRUE(world("village")->get_isVillage());
    EXPECT_FALSE(world("Village")->get_isVillage());
    EXPECT_FALSE(world("journey")->get_isVillage());
    // No goals leaves no list; each goal knows its world.
    EXPECT_FALSE(world("village")->goals);
    Ref<WorldData> w = qorkit::make<WorldData>(Dynamic::parseJson(
        R"({"map": "m", "theme": "snow", "type": "village", "goals": [{"id": "a"}, {"id": "b", "type": "ending"}]})"));
    ASSERT_EQ(w->goals->size(), 2u);
    EXPECT_EQ(w->goals->at(1)->get_world(), w.get());
    // The id is optional for a world, unlike for a goal: this JSON has none and the record is
    // still built.
    EXPECT_FALSE(w->id);
    for (const char* key : {"map", "theme", "type"}) {
        // Made anew on each pass, so exactly one required key is missing at a time and the error
        // must name that key.
        Dynamic json = Dynamic::object({{"map", "m"}, {"theme", "t"}, {"type", "village"}});
        json.remove(key);
        EXPECT_EQ(kqtest::errorOf([&] { qorkit::make<WorldData>(json); }),
                  std::string("Error: '") + key + "' either doesn't exist or is not a string.");
    }
    // The map is looked up when the records are linked.
    Ref<WorldData> lost = qorkit::make<WorldData>(Dynamic::object({{"map", "nomap"}, {"theme", "t"}, {"type", "village"}}));
    EXPECT_EQ(kqtest::errorOf([&] { lost->link(kqcore::Content::data()); }), "Request for unknown data nomap");
}

}  // namespace

// The edition's shipped data, loaded the way the game loads it: every goal names only things that
// exist, and every world's map holds what its goals need to be played through.
#include "ChapterFixture.h"

#include "kq2/world/missions/TrickyIntro.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "kqcore/world/missions/HungryBeastProperties.h"
#include "kqcore/world/missions/TrickysProperties.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/helpers/QORParseUtils.h"

#include <algorithm>
#include <set>

using namespace kq2_test;
using kq2::KQ2Chapter;
using kq2::world::Goal;
using kq2::world::WorldData;
using kqcore::world::map::WorldObjectInstanceData;
using qorkit::Dynamic;
using qorkit::Ref;

// Named, not anonymous: the tests derive from the fixture.
namespace kq2_test {

// Runs each test against the chapter loaded from the shipped data, and gives access to both sides
// of a comparison: the raw JSON and the records the chapter built from it.
class EditionDataTest : public ChapterTest {
protected:
    void SetUp() override {
        ChapterTest::SetUp();
        // A save needs both a letter sound and a goal to be resumed; lacking either, the chapter
        // would begin a new game with the intro.
        save->set_currentGPC(gpc("ch"));
        save->currentGoal = std::string("eg_j0");
        start();
    }
    // The goal objects as the data file writes them, by id.
    std::map<std::string, Dynamic> goalJson() const {
        // Keyed by id, so a repeated id overwrites the earlier entry and the size is the number of
        // distinct ids.
        std::map<std::string, Dynamic> out;
        Dynamic file = qorkit::assets::QORAssets::getJSON("kq2/data/worlds.json");
        for (const Dynamic& w : file.get("kq2_worlds").asArray())
            for (const Dynamic& g : w.get("goals").asArray()) out[g.get("id").asString()] = g;
        return out;
    }
    // Matches the exact class name, so objects of a derived class are not counted. The pointers
    // are borrowed from the map and are valid only while it keeps its objects.
    static std::vector<const WorldObjectInstanceData*> objectsOf(const WorldData& w, const char* className) {
        std::vector<const WorldObjectInstanceData*> out;
        for (const auto& o : w.map->objects)
            if (o->objectData && o->objectData->objectClass && o->objectData->objectClass->name == className)
                out.push_back(o.get());
        return out;
    }
    static bool hasNamed(const WorldData& w, const char* name) {
        // An object without a name compares unequal to every name, so it needs no check of its
        // own.
        return std::any_of(w.map->objects.begin(), w.map->objects.end(), [&](const auto& o) { return o->name == name; });
    }
    // An absent list counts as 0, the same number the caller uses for a goal that has no such
    // list.
    static std::size_t listed(const Dynamic& goal, const char* key) {
        Dynamic list = qorkit::helpers::QORParseUtils::extractDynamicArray(goal, key, false);
        return list.isArray() ? list.size() : 0;
    }
};

}  // namespace kq2_test

TEST_F(EditionDataTest, TheOrderOfPlayHoldsTogether) {
    EXPECT_EQ(chapter->dataProblems(), std::vector<std::string>{});
    // The log sink is set before the chapter loads, so this also sees what loading wrote. Apart
    // from the "Entering" lines, any line tagged [KQ2] counts as a failure.
    for (const auto& line : logLines)
        if (line.find("[KQ2] Entering") == std::string::npos) {
            EXPECT_EQ(line.find("[KQ2]"), std::string::npos) << line;
        }
    // Journeys and villages alternate, and each goal id names its own world.
    for (std::size_t i = 0; i < chapter->_worlds.size(); ++i) {
        const WorldData& w = *chapter->_worlds[i];
        EXPECT_EQ(w.get_isVillage(), i % 2 == 1) << *w.id;
        // Journeys count from 0 and villages from 1: index 0 gives "j0", 1 gives "v1", 2 gives
        // "j1" and 13 gives "v7".
        const std::string key = (w.get_isVillage() ? "v" : "j") + std::to_string(w.get_isVillage() ? i / 2 + 1 : i / 2);
        for (const auto& goal : *w.goals) EXPECT_EQ(KQ2Chapter::worldKeyOf(*goal->id), key) << *goal->id;
    }
}

TEST_F(EditionDataTest, EveryGoalNamesOnlyWhatExists) {
    const std::map<std::string, Dynamic> json = goalJson();
    // Compares distinct ids in the file with the goals in the sequence, so a goal lost in loading
    // shows up here before the lookups by id.
    ASSERT_EQ(json.size(), chapter->_goalSequence.size());
    for (const auto& goal : chapter->_goalSequence) {
        SCOPED_TRACE(*goal->id);
        const Dynamic& raw = json.at(*goal->id);
        // The raw data decides what to expect: a key that is written must have led to an object,
        // while a goal without the key passes.
        if (raw.has("gpc")) {
            EXPECT_TRUE(goal->gpc);
        }
        if (raw.has("tricky")) {
            ASSERT_TRUE(goal->tricky);
            // Library ids are the prefix followed by the word's text, so the id is rebuilt here to
            // prove that the record itself is in the library.
            EXPECT_TRUE(kqcore::Content::data().get<kqcore::trickys::TrickyData>(
                std::string(kqcore::trickys::TrickyData::kIdPrefix) + goal->tricky->get_text().value_or("")));
        }
        // Comparing counts reveals names that were dropped: three words listed but two resolved
        // fails. The data key is "word" although the field is called words.
        EXPECT_EQ(goal->words ? goal->words->size() : 0, listed(raw, "word"));
        EXPECT_EQ(goal->games ? goal->games->size() : 0, listed(raw, "games"));
        // A goal is something the village can play: a scene, a mission, games or a tricky word.
        static const std::set<std::string> kinds{"intro", "beast", "ending", "journey"};
        // The type alone is enough for the four kinds above; a goal of another type must bring
        // games or a tricky word.
        EXPECT_TRUE(kinds.count(goal->type) || goal->games || goal->tricky) << goal->type;
    }
}

TEST_F(EditionDataTest, EveryVillageMapHoldsWhatItsGoalsNeed) {
    for (const auto& wr : chapter->_worlds) {
        const WorldData& w = *wr;
        SCOPED_TRACE(*w.id);
        // Stops the test here because the helpers below dereference the map.
        ASSERT_TRUE(w.map);
        EXPECT_TRUE(hasNamed(w, "spawn"));
        EXPECT_TRUE(hasNamed(w, "exit"));
        // A journey needs its theme's image sheet and at least one flag; the checks after this
        // block concern villages only.
        if (!w.get_isVillage()) {
            EXPECT_TRUE(qorkit::assets::QORAssets::exists("kq2/assets/images/world/" + w.theme + "/sheet.json"));
            EXPECT_FALSE(objectsOf(w, "kq2.world.Flag").empty());
            continue;
        }
        EXPECT_EQ(objectsOf(w, "kq2.world.Gates").size(), 2u);
        std::size_t tubes = objectsOf(w, "kqcore.world.TubeEntrance").size();
        auto beasts = objectsOf(w, "kqcore.world.missions.HungryBeast");
        for (const auto& goal : *w.goals) {
            if (goal->games) {
                // Tubes are compared with each goal separately, not with the sum: goals with 3 and
                // 2 games need 3 tubes, not 5.
                EXPECT_GE(tubes, goal->games->size()) << *goal->id;
            }
            if (goal->type == "beast") {
                // Exactly one beast is required, and the assertion also guards the access to
                // beasts[0] below.
                ASSERT_EQ(beasts.size(), 1u) << *goal->id;
                auto props = beasts[0]->objectData->properties.asRef<kqcore::world::missions::HungryBeastProperties>();
                ASSERT_TRUE(props);
                EXPECT_FALSE(props->rounds.empty());
            }
        }
    }
}

// A journey is passed by walking to its exit; each mission on the way starts by itself when the
// monster comes near, and holds what it needs to be played.
TEST_F(EditionDataTest, EveryJourneyMissionStartsWhenTheMonsterComesNearAndCanBePlayed) {
    using kqcore::world::WorldObject;
    // Together with the decorations this lists every class a journey map may hold; a new kind of
    // object has to be added to one of the two sets.
    static const std::set<std::string> missions{"kq2.world.missions.TrickyIntro", "kq2.world.missions.ImageSelection",
                                                "kqcore.world.missions.Trickys", "kqcore.world.missions.HungryBeast"};
    static const std::set<std::string> decorations{"kqcore.world.WorldObject", "kq2.world.Flag"};
    std::size_t journeys = 0;
    for (const auto& wr : chapter->_worlds) {
        const WorldData& w = *wr;
        if (w.get_isVillage()) continue;
        ++journeys;
        SCOPED_TRACE(*w.id);
        std::size_t found = 0;
        for (const auto& o : w.map->objects) {
            // Objects without data or a class, which have nothing to check here, are passed over.
            if (!o->objectData || !o->objectData->objectClass) continue;
            const std::string& cls = o->objectData->objectClass->name;
            SCOPED_TRACE(o->name.value_or(cls));
            if (decorations.count(cls)) continue;
            // A failure here ends the whole test, so later objects and journeys are not examined
            // in that run.
            ASSERT_TRUE(missions.count(cls)) << "an object the journey does not know: " << cls;
            ++found;
            // Starting on approach takes the attributes as well as a detection radius above zero,
            // so both are checked for each mission whatever its class.
            EXPECT_TRUE(o->objectData->hasAttributes(WorldObject::AUTO_ACTIVATE | WorldObject::DETECTOR));
            EXPECT_GT(o->objectData->detectionRadius, 0);
            const Dynamic& props = o->objectData->properties;
            if (cls == "kq2.world.missions.TrickyIntro") {
                EXPECT_TRUE(kqcore::Content::data().get<kqcore::trickys::TrickyData>(kq2::world::missions::TrickyIntro::TRICKY_ID));
            } else if (cls == "kqcore.world.missions.Trickys") {
                auto p = props.asRef<kqcore::world::missions::TrickysProperties>();
                ASSERT_TRUE(p);
                EXPECT_TRUE(p->tricky);
            } else if (cls == "kqcore.world.missions.HungryBeast") {
                auto p = props.asRef<kqcore::world::missions::HungryBeastProperties>();
                ASSERT_TRUE(p);
                EXPECT_FALSE(p->rounds.empty());
                // A beast's rounds are lists of words, and a null entry stands for a word that did
                // not resolve.
                for (const auto& round : p->rounds)
                    for (const auto& word : round) EXPECT_TRUE(word);
            }
        }
        // Decorations do not count, so a journey holding only flags and scenery fails.
        EXPECT_GE(found, 1u);
    }
    // Seven of the fourteen worlds are journeys, at the even indices 0 to 12. The fixed number
    // keeps the loop from passing without having checked anything, and must change when a journey
    // is added or removed.
    EXPECT_EQ(journeys, 7u);
}

/*
 * Checks a mission whose tree introduces new GPCs, from reading its JSON record to completing it.
 * The fixture turns JSON into a properties object, hands it to a mission on a freshly landed
 * planet and steps one frame, after which the tests read the mission's tree directly. One test
 * covers the record alone, one the layout before activation, and one the whole introduction run
 * through to completion. The last two need place() first, because it creates the planet, the
 * mission and the tree they look at.
 */
#include "PlanetFixture.h"
#include "kqcore/Chapter.h"
#include "kq3/world/missions/GPCIntroProperties.h"
#include "kq3/world/missions/GPCIntroduction.h"
#include "kq3/world/objects/KnowledgeTree.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"

using kq3::world::missions::GPCIntroduction;
using kq3::world::missions::GPCIntroProperties;
using kq3::world::objects::KnowledgeTree;
using qorkit::Dynamic;
using qorkit::Ref;

namespace kq3_test {

// An empty planet with a GPC introduction at (600, 400) whose record is given as JSON.
struct KnowledgeTreeTest : PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/world/objects/knowledgetree.json"});
    }
    // Whatever the constructor throws on a bad record passes straight to the caller, which the
    // missing-field cases rely on.
    static Ref<GPCIntroProperties> record(const std::string& json) {
        return qorkit::make<GPCIntroProperties>(Dynamic::parseJson(json));
    }
    // The returned reference, and any tree reached through it, is good only until the next call,
    // which replaces the mission and disposes of its planet. The record and position are set
    // before the mission joins the planet, and the tests read the tree after the one frame stepped
    // here.
    GPCIntroduction& place(const std::string& json) {
        if (planet) {  // a fresh planet for each case
            // Detached before disposal, so the game is not left with a disposed planet as its
            // world.
            game->set_world(nullptr);
            planet->dispose();
        }
        land();
        mission = qorkit::make<GPCIntroduction>();
        mission->setProperties(Dynamic(record(json)));
        mission->setPosition(600, 400);
        planet->add(mission.get());
        stepper->frame();
        return *mission;
    }
    // Counts words at exactly full alpha, so one still fading in does not count; null entries are
    // skipped. Needs a mission from place().
    int shownWords() {
        int n = 0;
        for (const auto& w : mission->_tree->words) n += w && w->get_alpha() == 1 ? 1 : 0;
        return n;
    }
    Ref<GPCIntroduction> mission;
};

}  // namespace kq3_test

using kq3_test::KnowledgeTreeTest;

TEST_F(KnowledgeTreeTest, TheRecordNeedsItsGPCsAndLeavesOutUnknownOnes) {
    // The new GPCs come here as one comma-separated string; the other records use a JSON array,
    // and both forms are accepted.
    auto r = record(R"({"text": "Find the tree", "known_gpc": "ai", "new_gpcs": "ay,a_e,zz9"})");
    ASSERT_TRUE(r->knownGPC);
    EXPECT_EQ(r->knownGPC->token, "ai");
    ASSERT_EQ(r->newGPCs.size(), 2u);  // the unknown id is left out, not kept as an empty entry
    EXPECT_EQ(r->newGPCs[1]->token, "a_e");
    EXPECT_FALSE(r->longIntroduction);
    EXPECT_EQ(r->text, "Find the tree");
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {{R"({"new_gpcs": ["ay"]})", "Error: 'known_gpc' either doesn't exist or is not a string."},
                 {R"({"known_gpc": "ai"})", "Error: 'new_gpcs' either doesn't exist or cannot be parsed into an array."}};
    for (const Case& c : cases) {
        try {
            record(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(KnowledgeTreeTest, TheTreeStandsBesideTheMissionWithItsSignsStackedAndHidden) {
    GPCIntroduction& m = place(R"({"known_gpc": "ai", "new_gpcs": ["ay", "a_e", "a2"]})");
    EXPECT_EQ(m.type, "knowledge_tree");
    EXPECT_FALSE(m.givesTreasure);
    KnowledgeTree& tree = *m._tree;
    EXPECT_EQ(tree.world, planet.get());
    EXPECT_EQ(tree.get_position().x, 450);
    EXPECT_EQ(tree.get_position().y, 500);
    ASSERT_EQ(tree.gpcs.size(), 4u);
    // The known GPC's sign comes first and the three new ones follow, each with a smaller y. The
    // gaps are uneven (100, 36, 68), so the places are listed one by one.
    const double ys[] = {-178, -278, -314, -382};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tree.gpcs[i]->get_position().y, ys[i]) << i;
        EXPECT_EQ(tree.gpcs[i]->get_alpha(), 0) << i;
        ASSERT_TRUE(tree.words[i]) << i;
        EXPECT_EQ(tree.words[i]->get_alpha(), 0) << i;
    }
    // Four signs give 2 here: the known GPC and the first new one are not counted as extra.
    EXPECT_EQ(tree.numberOfExtraGPCs, 2);
    tree.init(kqcore::Phonics::getGPC(std::string("ai")), {kqcore::Phonics::getGPC(std::string("ay"))}, true);
    EXPECT_EQ(tree.gpcs.size(), 2u);  // the first call's signs are gone
    EXPECT_EQ(tree.children->get_length(), 4);
    EXPECT_TRUE(tree.longIntro);
}

// Activated, the monster walks over while the tree introduces every new GPC; the mission then
// completes and every example word stays shown.
TEST_F(KnowledgeTreeTest, TheIntroductionShowsEverySignAndWordThenCompletesTheMission) {
    struct Case {
        const char* json;
        // One word for the known GPC plus one per new entry, repeats included: the second case
        // lists eight, among them "ea" twice and the known "ee", giving 1 + 8 = 9. An empty list
        // is valid, unlike a missing one, and leaves 1.
        int words;
    } cases[] = {{R"({"known_gpc": "ai", "new_gpcs": ["ay", "a_e", "a2"]})", 4},
                 // more new GPCs than the tree has pop-up animations: all are still introduced
                 {R"({"known_gpc": "ee", "new_gpcs": ["ea", "e_e", "ie2", "y3", "ea2", "y2", "ee", "ea"]})", 9},
                 // no new GPC at all: the known one alone, and the end
                 {R"({"known_gpc": "ai", "new_gpcs": []})", 1}};
    for (const Case& c : cases) {
        GPCIntroduction& m = place(c.json);
        KnowledgeTree& tree = *m._tree;
        // Read before activation, since the introduction moves this word; the last case has no
        // second word, hence the size check.
        const double wordY = tree.words.size() > 1 ? tree.words[1]->get_position().y : 0;
        m.activate(&monster());
        stepper->frame();
        EXPECT_TRUE(tree.busy);
        // The camera heads for a point 150 less in y than the tree: 500 - 150 = 350.
        EXPECT_NEAR(planet->cameraController->get_destinationPosition().y, tree.get_position().y - 150, 1e-6);
        ASSERT_TRUE(runUntil([&] { return m.get_complete(); }, 120)) << c.json;
        EXPECT_FALSE(tree.busy);
        EXPECT_EQ(shownWords(), c.words) << c.json;
        for (const auto& sign : tree.gpcs) EXPECT_EQ(sign->get_alpha(), 0);
        if (c.words > 2) {
            EXPECT_EQ(tree.words[1]->get_position().y, wordY + 34);  // room made for the third sign
        }
        EXPECT_EQ(monster().facing, 4);
    }
}

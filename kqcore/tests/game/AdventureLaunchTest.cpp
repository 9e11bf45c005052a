/*
 * Follows an adventure from its record to a running world. The goals are worked out from the
 * instance's targets, the save's current GPC or the chapter's sequence, and the world is then made
 * by its registered class name with the save and goals as arguments. The fixture sets up twelve
 * GPCs, one adventure and one loaded chapter, so that the tests can name a GPC by its index in the
 * taught order. Fake worlds record what they receive and how they are suspended and resumed.
 * Further tests cover the error screen, the monster creator that comes before a chapter's intro,
 * and the shop.
 */
#include "GameFixture.h"
#include "kqtest/ErrorText.h"

#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/ui/CustomisationNewMonster.h"
#include "kqcore/world/GameWorldBase.h"
#include "qorkit/QORScript.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/text/QORText.h"
#include "qorkit/runtime/DynamicArgs.h"

#include <algorithm>
#include <set>

using namespace kqtest_game;
using kqcore::minigame::AdventureLearningGoals;
using kqcore::minigame::GameData;
using kqcore::minigame::GameInstanceProperties;
using qorkit::Dynamic;
using qorkit::Ref;
using GPC = Ref<kqcore::phonics::GPCData>;

namespace {

// Stands in for the minigame world base: keeps what it was made with and how it was shown.
class FakeAdventure : public kqcore::world::GameWorldBase {
public:
    // Arguments are taken by position, the save first and the goals second. Either may be missing:
    // a test that makes this world by hand passes an empty list, and both then stay null.
    void init(const std::vector<Dynamic>& args) {
        GameWorldBase::init(args.empty() ? Ref<kqcore::session::Save>() : args[0].asRef<kqcore::session::Save>());
        goals = args.size() > 1 ? args[1].asRef<AdventureLearningGoals>() : Ref<AdventureLearningGoals>();
    }
    void suspended() override { ++suspends; }
    void resumed() override { ++resumes; }
    Ref<AdventureLearningGoals> goals;
    int suspends = 0, resumes = 0;
};

// Ignores its arguments, even a save passed to it. It serves both as a current world to be
// replaced and as the class of a record whose launch has to report failure.
class PlainWorld : public kqcore::world::GameWorldBase {
public:
    void init(const std::vector<Dynamic>&) { GameWorldBase::init(Ref<kqcore::session::Save>()); }
};

// Registration happens during static initialisation, before a test runs. The name is the one the
// run record carries, so launching that record makes a FakeAdventure whose goals the tests can
// read.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<FakeAdventure>("kqcore.games.AdventureWorldBase", "qorkit.QORWorld")
                          .argsFactory());
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PlainWorld>("kqtest.PlainWorld", "qorkit.QORWorld").argsFactory());

}  // namespace

class AdventureLaunchTest : public GameTest {
protected:
    // The base set-up comes first because it starts the game and loads the content. Phonics is
    // emptied after that, so the twelve GPCs made here are the complete order and indices 0 to 11
    // are their places in it.
    void SetUp() override {
        GameTest::SetUp();
        kqcore::Phonics::reset();
        std::vector<GPC> all;
        for (const char* t : {"s", "a", "t", "p", "i", "n", "m", "d", "g", "o", "c", "k"}) {
            GPC g = qorkit::make<kqcore::phonics::GPCData>();
            g->token = t;
            all.push_back(g);
        }
        kqcore::Phonics::init(all, std::nullopt);
        gpcs = all;
        run = qorkit::make<GameData>("run", "kqcore.games.AdventureWorldBase", std::nullopt,
                                     std::string("kqgames/assets/run/icon.png"));
        game->registerAdventures({run});
        chapter = qorkit::make<TestChapter>("kq1");
        // An instance that names no difficulty holds -1, so goals with difficulty 2 can only have
        // taken it from the chapter.
        chapter->adventureDifficulty = 2;
        game->registerChapters({chapter});
        save = newSave("kq1");
        game->loadChapter(chapter, save);
    }
    // Makes a new instance of run for each call. The numbers are indices into gpcs and must lie
    // between 0 and 11. With no numbers targetGPCs stays unset, which sends the choice of goals on
    // to the save or the chapter.
    Ref<GameInstanceProperties> instance(std::vector<int> targets = {}) {
        auto p = GameInstanceProperties::fromString("run");
        if (!targets.empty()) {
            p->targetGPCs.emplace();
            for (int i : targets) p->targetGPCs->push_back(gpcs[static_cast<std::size_t>(i)]);
        }
        return p;
    }
    // A GPC that is not in the list gives 12, the size of gpcs, because find then returns end. No
    // test expects that index, so a stray GPC shows up as a mismatch.
    int indexOf(const GPC& g) const { return static_cast<int>(std::find(gpcs.begin(), gpcs.end(), g) - gpcs.begin()); }
    // A set drops order and repeats, so a test that must rule out repeats also compares the size
    // of the list.
    std::set<int> indices(const std::vector<GPC>& list) const {
        std::set<int> out;
        for (const GPC& g : list) out.insert(indexOf(g));
        return out;
    }

    std::vector<GPC> gpcs;
    Ref<GameData> run;
    Ref<TestChapter> chapter;
    Ref<kqcore::session::Save> save;
};

TEST_F(AdventureLaunchTest, RecordsAreRegisteredOnceAndFoundByName) {
    auto again = qorkit::make<GameData>("run", "kqtest.PlainWorld", std::nullopt, std::nullopt);
    // The second record has the same id but another world class. The first registration has to
    // win, or launching run would make a PlainWorld.
    game->registerAdventures({again});
    EXPECT_EQ(kqcore::Game::getGameForId("run"), run);
    EXPECT_FALSE(kqcore::Game::getGameForId("nothing"));
    EXPECT_FALSE(GameInstanceProperties::fromString("nothing"));
    EXPECT_EQ(instance()->toString(), "{ GameInstance: game_run }");
    EXPECT_EQ(run->get_planetPath(), "kqgames/assets/run/planet.png");
    // An instance can also be read from JSON, where the id finds the registered game. The
    // difficulty is left out here and must come back as -1, the mark for none named.
    auto byId = qorkit::make<GameInstanceProperties>(Dynamic::parseJson(R"({"id":"run","return_location":[3,4]})"));
    EXPECT_EQ(byId->game, run);
    EXPECT_EQ(byId->difficulty, -1);
    ASSERT_TRUE(byId->returnLocation);
}

TEST_F(AdventureLaunchTest, GoalsFromTheInstanceTargets) {
    // Either target may be drawn, so the checks are written to hold for both and are repeated.
    // Although the later target is only index 2, the range still covers five GPCs, 0 to 4, which
    // leaves four others.
    for (int round = 0; round < 10; ++round) {
        auto goals = game->learningGoalsFor(*instance({0, 2}), *save, false);
        ASSERT_EQ(goals->targetGPCs->size(), 1u);
        int target = indexOf(goals->targetGPCs->front());
        EXPECT_TRUE(target == 0 || target == 2);
        const std::vector<GPC>& others = *goals->otherGPCsPriority;
        // With target 0 the other is 2 - 0 = 2, and with target 2 it is 2 - 2 = 0.
        EXPECT_EQ(indexOf(others.front()), 2 - target);  // the other target comes first
        std::set<int> expected{0, 1, 2, 3, 4};
        expected.erase(target);
        EXPECT_EQ(others.size(), 4u);
        EXPECT_EQ(indices(others), expected);  // the first five of the order, no repeats, no target
        EXPECT_EQ(goals->difficulty, 2);        // the instance names none: the chapter's
        EXPECT_EQ(goals->id, "game_run");
    }
    // A target further on stretches the range: index 9 takes in ten GPCs, 0 to 9.
    auto wide = game->learningGoalsFor(*instance({9}), *save, true);
    EXPECT_EQ(wide->otherGPCsPriority->size(), 9u);  // the first ten but the target
    EXPECT_TRUE(wide->canExit);
}

TEST_F(AdventureLaunchTest, GoalsFromTheSaveOrTheChapterSequence) {
    // Without instance targets the save's current GPC becomes the target and the range ends at it,
    // so index 3 leaves 0, 1 and 2 as the others.
    save->set_currentGPC(gpcs[3]);
    auto current = game->learningGoalsFor(*instance(), *save, false);
    EXPECT_EQ(indices(*current->targetGPCs), std::set<int>{3});
    EXPECT_EQ(indices(*current->otherGPCsPriority), (std::set<int>{0, 1, 2}));

    // With no current GPC either, the chapter's sequence decides. Its furthest entry is index 7,
    // so the range is the eight GPCs 0 to 7: one target and seven others. Which one is the target
    // is left open, so it is put back among the others before the comparison.
    save->set_currentGPC(nullptr);
    chapter->gpcSequence = std::vector<GPC>{gpcs[2], gpcs[7]};
    auto fresh = game->learningGoalsFor(*instance(), *save, false);
    EXPECT_LE(indexOf(fresh->targetGPCs->front()), 7);
    EXPECT_EQ(fresh->otherGPCsPriority->size(), 7u);
    std::set<int> all = indices(*fresh->otherGPCsPriority);
    all.insert(indexOf(fresh->targetGPCs->front()));
    EXPECT_EQ(all, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // An empty sequence still leaves a target: any GPC of the order.
    chapter->gpcSequence = std::vector<GPC>();
    auto empty = game->learningGoalsFor(*instance(), *save, false);
    ASSERT_EQ(empty->targetGPCs->size(), 1u);
    EXPECT_TRUE(empty->targetGPCs->front());
    EXPECT_EQ(empty->otherGPCsPriority->size(), gpcs.size() - 1);
}

TEST_F(AdventureLaunchTest, LaunchOverTheWorldStackAndReturn) {
    auto below = qorkit::make<FakeAdventure>();
    below->init({});
    game->set_world(below);
    auto p = instance({1});
    // The instance's own 1 must win over the chapter's 2.
    p->difficulty = 1;
    Ref<qorkit::QORWorld> launched = game->transitionToAdventure(p, save, true, true);
    auto* adventure = dynamic_cast<FakeAdventure*>(launched.get());
    ASSERT_TRUE(adventure);
    EXPECT_EQ(game->world, launched);
    EXPECT_EQ(adventure->goals->difficulty, 1);
    EXPECT_TRUE(adventure->goals->canExit);
    // The world below is suspended and kept on the stack, not disposed, so that the return can
    // bring the same object back.
    EXPECT_EQ(below->suspends, 1);
    EXPECT_TRUE(game->get_hasBackgroundWorlds());

    game->returnToPreviousWorld();
    EXPECT_EQ(game->world, below);
    EXPECT_EQ(below->resumes, 1);
    EXPECT_FALSE(game->get_hasBackgroundWorlds());
    game->returnToPreviousWorld();  // nothing below: the world stays
    EXPECT_EQ(game->world, below);

    // A world class that makes no minigame world, or an instance without a game, launches nothing.
    auto plain = qorkit::make<GameData>("plain", "kqtest.PlainWorld", std::nullopt, std::nullopt);
    auto other = qorkit::make<GameInstanceProperties>();
    other->game = plain;
    // A null result does not mean the current world was left alone. PlainWorld has been made and
    // has taken over by the time the call returns, as the next check shows.
    EXPECT_FALSE(game->transitionToAdventure(other, save));
    EXPECT_TRUE(dynamic_cast<PlainWorld*>(game->world.get()));
    EXPECT_FALSE(game->transitionToAdventure(qorkit::make<GameInstanceProperties>(), save));
}

TEST_F(AdventureLaunchTest, WorldClassesByName) {
    auto below = qorkit::make<PlainWorld>();
    below->init({});
    game->set_world(below);
    // A name no world is registered under is an error that leaves the current world in place.
    EXPECT_EQ(kqtest::errorOf([&] { game->transitionToWorldClass("kqtest.NoSuchWorld", {}); }),
              "No world class \"kqtest.NoSuchWorld\" is registered");
    EXPECT_EQ(game->world, below);
    // The core's world bases are made by name with the save as their argument.
    for (const char* name : {"kqcore.world.GameWorldBase", "kqcore.world.ExploringWorld",
                             "kqcore.world.map.MapWorld", "kqcore.world.IntroWorldBase"}) {
        // The cast accepts GameWorldBase and its subclasses, so one check serves all four names.
        // Comparing _save shows that the argument got through to the new world.
        auto* made = dynamic_cast<kqcore::world::GameWorldBase*>(game->transitionToWorldClass(name, qorkit::dynamicArgs(save)));
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->_save, save) << name;
    }
}

TEST_F(AdventureLaunchTest, CriticalErrorScreenNamesTheError) {
    game->presentCriticalGenericError(kqcore::session::SessionError::Timeout());
    ASSERT_TRUE(game->world);
    std::string text;
    // If the screen holds several texts, the last one visited is kept. A screen without text
    // leaves the string empty, and the checks below then fail.
    game->world->objects->each([&](qorkit::QORObject* o) {
        if (auto* t = dynamic_cast<qorkit::text::QORText*>(o)) text = t->get_text().value_or("");
    });
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // text begins with the sentence.
    EXPECT_EQ(text.rfind("Oops! Something has gone wrong with the game.", 0), 0u);
    EXPECT_NE(text.find("\n\n\n\t\t\t\t2. If that doesn't work"), std::string::npos);
    EXPECT_NE(text.find(" and say that you got a 'Timeout' error."), std::string::npos);
}

TEST_F(AdventureLaunchTest, AStandaloneNewGameCreatesTheMonsterFirstAndTheShopReturns) {
    auto part = qorkit::make<kqcore::monster::MonsterPartData>();
    part->id = "arm_1";
    part->part = "arm";
    kqcore::Content::data().add(part);
    // The first pass uses a save with an empty inventory, the second one that already owns a
    // monster part. The creator appears in both, but only the second opens it to edit an existing
    // monster.
    for (bool withItems : {false, true}) {
        auto standalone = qorkit::make<TestChapter>("kq2");
        standalone->standalone = true;
        // Each pass registers a new chapter under the same id, and the notes read below are the
        // new one's. For chapters the later registration has to win, unlike for adventures.
        game->registerChapters({standalone});
        Ref<kqcore::session::Save> s = newSave(withItems ? "kq2" : "kq3");
        // Loading picks the chapter by gameId, so this line sends the first pass's save to the kq2
        // chapter too.
        s->gameId = "kq2";
        if (withItems) s->addToInventory(part);
        game->loadSave(s);
        auto* creator = [&]() -> kqcore::ui::CustomisationNewMonster* {
            kqcore::ui::CustomisationNewMonster* found = nullptr;
            game->world->objects->each([&](qorkit::QORObject* o) {
                if (auto* c = dynamic_cast<kqcore::ui::CustomisationNewMonster*>(o)) found = c;
            });
            return found;
        }();
        ASSERT_TRUE(creator) << withItems;
        EXPECT_EQ(creator->_editingExisting, withItems);
        // The intro must wait while the creator is up. Calling back() on an empty list is
        // undefined, hence the empty test before it.
        EXPECT_TRUE(standalone->notes.empty() || standalone->notes.back() != "intro");
        // Reporting the finished monster is what lets the chapter go on to its intro.
        creator->onMonsterCreated(s->monster);
        EXPECT_EQ(standalone->notes.back(), "intro");
    }
    Ref<qorkit::QORWorld> below = game->world;
    game->segueToShop(save);
    EXPECT_NE(game->world, below);
    EXPECT_TRUE(game->get_hasBackgroundWorlds());
    game->returnToPreviousWorld();
    EXPECT_EQ(game->world, below);
}

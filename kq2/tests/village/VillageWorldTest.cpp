#include "../EditionFixture.h"

#include "kq2/world/Gates.h"
#include "kq2/world/PirateGame.h"
#include "kq2/world/VillageWorld.h"
#include "kq2/world/WorldMap.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/ui/Shop.h"
#include "kqcore/ui/TrickyHunt.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/TubeEntrance.h"
#include "kqcore/world/UIController.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/sys/flash/FlashAPI.h"
#include "qorkit/QORCamera.h"
#include "kqcore/world/missions/HungryBeast.h"
#include "kqcore/world/missions/Trickys.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORGroup.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"

#include <algorithm>

using namespace kq2_test;
using kq2::world::VillageWorld;
using qorkit::Ref;

// Named, not anonymous: the tests derive from the fixture.
namespace kq2_test {

class VillageTest : public EditionTest {
protected:
    // The chapter resumes the save at that goal, which enters its village and plays the goal.
    VillageWorld& resumeAt(const std::string& goal, const std::string& gpcToken = "ch") {
        save->set_currentGPC(gpc(gpcToken));
        save->currentGoal = goal;
        start();
        auto* village = dynamic_cast<VillageWorld*>(game->world.get());
        EXPECT_TRUE(village) << goal;
        return *village;
    }
    static std::vector<std::string> destinations(const VillageWorld& v) {
        std::vector<std::string> ids;
        for (const auto& t : v._tubeEntrances) ids.push_back(t->destination ? *t->destination->game->id : "-");
        return ids;
    }
    bool cutsceneOver(const VillageWorld& v) const { return !v.get_cutscenePlaying(); }
};

}  // namespace kq2_test

TEST_F(VillageTest, AMinigameGoalLaysOutTheTubesAndPlacesTheMonsterBesideTheVillager) {
    VillageWorld& v = resumeAt("eg_v1_gpc1");
    ASSERT_TRUE(v._entranceGates && v._exitGates);
    // The entrance is the lower gate on the screen.
    EXPECT_GT(v._entranceGates->get_position().y, v._exitGates->get_position().y);
    EXPECT_DOUBLE_EQ(v._villager->get_position().x, v._entranceGates->get_position().x + 100);
    EXPECT_DOUBLE_EQ(v._villager->get_position().y, v._entranceGates->get_position().y - 300);
    EXPECT_DOUBLE_EQ(v._beastMission->get_position().y, v._exitGates->get_position().y + 200);
    EXPECT_EQ(destinations(v), (std::vector<std::string>{"game_sheep", "game_run", "-"}));
    EXPECT_DOUBLE_EQ(v.get_monster()->get_position().x, v._villager->get_position().x - 200);
    EXPECT_TRUE(v.get_cutscenePlaying());
    ASSERT_TRUE(stepUntil([&] { return cutsceneOver(v); }, 60)) << "the games' introduction never ended";
    EXPECT_FALSE(v.get_monster()->get_drone());
    for (const auto& t : v._tubeEntrances) EXPECT_DOUBLE_EQ(t->icon->get_alpha(), 1);
    EXPECT_EQ(save->currentGoal, "eg_v1_gpc1");
}

TEST_F(VillageTest, TheArrivalOpensTheGatesMeetsTheVillagerAndMovesOnToTheFirstGames) {
    VillageWorld& v = resumeAt("eg_v1_intro");
    const double spawnY = v.get_monster()->get_position().y;
    EXPECT_GT(spawnY, v._entranceGates->get_position().y);
    stored.clear();
    ASSERT_TRUE(stepUntil([&] { return save->currentGoal == std::string("eg_v1_gpc1"); }, 90))
        << "the village's introduction never reached its first minigame goal";
    // The monster is inside, the gates shut behind it, the villager visible.
    EXPECT_LT(v.get_monster()->get_position().y, v._entranceGates->get_position().y);
    EXPECT_TRUE(v._entranceGates->get_collidable());
    EXPECT_DOUBLE_EQ(v._villager->get_alpha(), 1);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back(), "eg_v1_gpc1/ch");
    EXPECT_EQ(destinations(v), (std::vector<std::string>{"game_sheep", "game_run", "-"}));
}

TEST_F(VillageTest, AfterTheMinigamesTheMonsterBouncesBackAndTheNextGoalStarts) {
    VillageWorld& v = resumeAt("eg_v1_gpc1");
    ASSERT_TRUE(stepUntil([&] { return cutsceneOver(v); }, 60));
    stored.clear();
    v.playCompleteAdventure(chapter->goalForId(std::string("eg_v1_gpc1")));
    EXPECT_EQ(destinations(v), (std::vector<std::string>{"-", "-", "-"}));
    ASSERT_TRUE(stepUntil([&] { return save->currentGoal == std::string("eg_v1_words1"); }, 30));
    EXPECT_EQ(destinations(v), (std::vector<std::string>{"game_climb", "game_balloon", "-"}));
    EXPECT_EQ(stored.front(), "eg_v1_words1/ch");
}

TEST_F(VillageTest, ATrickyGoalWithoutItsTrickyRecordIsSkippedAndSaysSo) {
    VillageWorld& v = resumeAt("eg_v1_gpc1");
    auto goal = qorkit::make<kq2::world::Goal>(qorkit::Dynamic::parseJson(R"({"id": "eg_v1_trickyx", "tricky": "cat"})"),
                                               chapter->_worlds[1].get());
    // In place of the first tricky goal, so the one after it (the second letter sound) comes next.
    auto at = std::find(v._goals.begin(), v._goals.end(), chapter->goalForId(std::string("eg_v1_tricky1")));
    ASSERT_NE(at, v._goals.end());
    *at = goal;
    stored.clear();
    logLines.clear();
    v.setGoalAndPlayIntro(goal);
    EXPECT_EQ(save->currentGoal, "eg_v1_gpc2");
    EXPECT_EQ(stored, (Notes{"eg_v1_gpc2/sh"}));
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.find("skipping eg_v1_trickyx") != std::string::npos; }));
}

TEST_F(VillageTest, TheEndingOpensTheExitAndBringsTheShopkeeper) {
    VillageWorld& v = resumeAt("eg_v1_ending", "sh");
    ASSERT_TRUE(v._shopKeeper);
    EXPECT_TRUE(v._exit->get_autoActivate());
    EXPECT_DOUBLE_EQ(v._villager->get_position().x, v._exitGates->get_position().x + 150);
    EXPECT_DOUBLE_EQ(v._shopKeeper->get_position().x, v._villager->get_position().x - 350);
    ASSERT_TRUE(stepUntil([&] { return cutsceneOver(v); }, 60));
    EXPECT_FALSE(v._exitGates->get_collidable());
    EXPECT_DOUBLE_EQ(v._shopKeeper->get_alpha(), 1);
    EXPECT_TRUE(v._shopKeeper->get_activatable());
    // Reached, the shopkeeper opens the shop over the village.
    v.activatedObject(v.get_monster(), v._shopKeeper.get());
    ASSERT_TRUE(stepUntil([&] { return game->world.get() != &v; }, 5)) << "no shop opened";
    bool shop = false;
    game->world->objects->each([&](qorkit::QORObject* o) { shop = shop || dynamic_cast<kqcore::ui::Shop*>(o); });
    EXPECT_TRUE(shop);
}

// Until the ending opens it, the exit is nothing the child looks for: below the shut gates, where the
// view cuts its sign, the followed view stays centred on the monster.
TEST_F(VillageTest, TheViewIsNotMovedForTheExitWhileItIsShut) {
    VillageWorld& v = resumeAt("eg_v1_gpc1");
    ASSERT_TRUE(stepUntil([&] { return cutsceneOver(v); }, 60));
    ASSERT_FALSE(v._exit->get_autoActivate());
    v.get_monster()->setPosition(v._exit->get_position().x - 300, v._exitGates->get_position().y + 200);
    stepper->frames(120);
    qorkit::QORCamera& camera = *v.cameraController->camera;
    qorkit::geom::QORVector2D seen;
    camera.worldToViewport(v.get_monster()->get_position(), seen);
    EXPECT_NEAR(seen.x, camera.viewportWidth / 2, 1);
    EXPECT_NEAR(seen.y, camera.viewportHeight / 2, 1);
}

// Each village's own ground and layout: the first (hills) and the third (crystal) at their first games.
TEST_F(VillageTest, GoldenOfTwoVillagesAtTheirFirstGames) {
    struct Case { const char* goal; const char* gpc; const char* golden; };
    const Case cases[] = {{"eg_v1_gpc1", "ch", "village_hills.png"}, {"eg_v3_gpc1", "ai", "village_crystal.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // A monster of its own fixed draws, so the picture is the same on every run.
        qorkit::MersenneRandom draws(5);
        qorkit::Random::setCurrent(&draws);
        player = qorkit::make<kqcore::session::PlayerData>();
        save = player->getSaveForGameId(std::string("kq2"));
        VillageWorld& v = resumeAt(c.goal, c.gpc);
        ASSERT_TRUE(stepUntil([&] { return cutsceneOver(v); }, 60));
        stepper->frames(90);
        EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                          std::filesystem::path(KQ_TEST_DIR) / "golden" / c.golden));
        qorkit::Random::setCurrent(nullptr);
    }
}

// Into a minigame by a tube and back: a finished minigame brings the monster back into a new
// village that moves on to the next goal; a cancelled one comes back to the same goal, no scene.
TEST_F(VillageTest, AMinigameReturnsToItsVillage) {
    for (bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "cancelled");
        VillageWorld* v = &resumeAt("eg_v1_gpc1");
        ASSERT_TRUE(stepUntil([&] { return cutsceneOver(*v); }, 60));
        v->transitionToGameWithProperties(v->_tubeEntrances[0]->destination);
        stepper->frame();
        auto* minigame = dynamic_cast<kqcore::games::AdventureWorldBase*>(game->world.get());
        ASSERT_TRUE(minigame);
        minigame->complete = finished;
        stored.clear();
        game->completedWorld();
        stepper->frame();
        v = dynamic_cast<VillageWorld*>(game->world.get());
        ASSERT_TRUE(v);
        if (finished) {
            EXPECT_TRUE(v->get_cutscenePlaying());
            ASSERT_TRUE(stepUntil([&] { return save->currentGoal == std::string("eg_v1_words1"); }, 30));
            EXPECT_EQ(stored.front(), "eg_v1_words1/ch");
        } else {
            EXPECT_FALSE(v->get_cutscenePlaying());
            EXPECT_EQ(save->currentGoal, "eg_v1_gpc1");
            EXPECT_EQ(destinations(*v), (std::vector<std::string>{"game_sheep", "game_run", "-"}));
            EXPECT_TRUE(stored.empty());
        }
        game->loadChapter(nullptr, nullptr);
    }
}

// The last village's ending: the pirate king's riddle, answered, gives the monster his hat and its
// spaceship; the scene ends the village and with it the edition, no world map after it.
TEST_F(VillageTest, TheLastVillageEndsWithThePirateRiddleAndCompletesTheEdition) {
    qorkit::MersenneRandom draws(7);
    qorkit::Random::setCurrent(&draws);
    player = qorkit::make<kqcore::session::PlayerData>();
    save = player->getSaveForGameId(std::string("kq2"));
    VillageWorld& v = resumeAt("eg_v7_ending", "er");
    ASSERT_TRUE(v.get_cutscenePlaying());
    auto riddle = [&]() -> kq2::world::PirateGame* {
        qorkit::QORObject* found = nullptr;
        v.objects->each([&](qorkit::QORObject* o) {
            if (dynamic_cast<kq2::world::PirateGame*>(o)) found = o;
        });
        return static_cast<kq2::world::PirateGame*>(found);
    };
    ASSERT_TRUE(stepUntil([&] { return riddle() && riddle()->active; }, 240)) << "the riddle never opened";
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "riddle_lava.png"));
    EXPECT_EQ(save->completionCount, 0);
    // The hat is won only by the answer.
    auto hat = kqcore::Content::get<kqcore::monster::MonsterPartData>("pirate_hat");
    ASSERT_TRUE(hat);
    EXPECT_EQ(save->getNumberInInventory(hat), 0);
    const auto& loot = riddle()->_wordButtons[1]->get_position();
    kqtest::InputInjector input(stepper->stage(), &stepper->host());
    input.mouseDown(loot.x, loot.y);
    stepper->frame();
    input.mouseUp(loot.x, loot.y);
    ASSERT_TRUE(stepUntil([&] { return game->chaptersCompleted == 1; }, 240)) << "the finale never ended";
    EXPECT_EQ(save->completionCount, 1);
    EXPECT_EQ(save->getNumberInInventory(hat), 1);
    const auto& parts = v.get_monster()->monsterData->parts;
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return p.second == hat; }));
    EXPECT_DOUBLE_EQ(v.get_monster()->get_alpha(), 0);  // it flew off in its spaceship
    EXPECT_FALSE(v.get_monster()->get_drone());
    stepper->frames(5);
    EXPECT_FALSE(dynamic_cast<kq2::world::WorldMap*>(game->world.get()));
    qorkit::Random::setCurrent(nullptr);
}

// The hungry beast kicks the exit gates open on its way in; fed the right word each round it
// leaves, and the village moves on to its ending.
TEST_F(VillageTest, TheHungryBeastKicksTheGatesOpenAndLeavesOnceFed) {
    using kqcore::world::missions::HungryBeast;
    VillageWorld& v = resumeAt("eg_v1_beast", "sh");
    Ref<HungryBeast> beast = v._beastMission;
    EXPECT_TRUE(v._exitGates->get_collidable());
    ASSERT_TRUE(stepUntil([&] { return !beast->_wordObjects.empty() && !beast->get_monsterLocked(); }, 90))
        << "the beast never asked for a word";
    EXPECT_FALSE(v._exitGates->get_collidable());
    EXPECT_EQ(save->currentGoal, "eg_v1_beast");
    kqcore::monster::Monster& m = *v.get_monster();
    auto shows = [](const Ref<kqcore::world::WorldObject>& cookie, const HungryBeast::Words& words) {
        auto* view = HungryBeast::getViewForWordObject(cookie.get());
        return view && view->data && std::any_of(words.begin(), words.end(), [&](const auto& w) {
                   return static_cast<const void*>(w.get()) == static_cast<const void*>(view->data.get());
               });
    };
    for (int turn = 0; turn < 8 && beast->_beast && !beast->get_complete(); ++turn) {
        SCOPED_TRACE(turn);
        // The child's turn: the words lie in their places and the monster is free.
        ASSERT_TRUE(stepUntil([&] { return !beast->get_monsterLocked(); }, 60));
        stepper->frames(90);
        if (!beast->_beast || beast->_roundIndex >= beast->_numberOfRounds) break;
        const int round = beast->_roundIndex;
        const auto& correct = beast->_correctWords[static_cast<std::size_t>(round)];
        auto cookie = std::find_if(beast->_wordObjects.begin(), beast->_wordObjects.end(),
                                   [&](const auto& c) { return shows(c, correct); });
        ASSERT_NE(cookie, beast->_wordObjects.end());
        m.setPosition((*cookie)->get_position().x, (*cookie)->get_position().y);
        ASSERT_TRUE(stepUntil([&] { return m.carrying == *cookie; }, 2)) << "the word was not picked up";
        m.setPosition(beast->_beast->get_position().x, beast->_beast->get_position().y);
        ASSERT_TRUE(stepUntil([&] { return beast->_roundIndex != round; }, 30)) << "the word was not eaten";
    }
    ASSERT_TRUE(stepUntil([&] { return save->currentGoal == std::string("eg_v1_ending"); }, 60))
        << "the beast never left";
    EXPECT_TRUE(beast->get_complete());
    EXPECT_FALSE(beast->_beast);
}

// A tricky-word goal: the word pops up beside the villager, and once the scene is over the monster
// starts the mission by coming near; tickled three times the word leaps away and its sentence hunt
// opens; when that is done the word joins the monster and the next goal starts.
TEST_F(VillageTest, ATrickyWordAppearsAndIsCaughtByTicklingIt) {
    using kqcore::world::missions::Mission;
    VillageWorld& v = resumeAt("eg_v1_tricky1", "ch");
    ASSERT_TRUE(stepUntil([&] { return cutsceneOver(v); }, 60)) << "the tricky word's scene never ended";
    Ref<kqcore::world::missions::Trickys> mission = v._trickyMission;
    ASSERT_TRUE(mission->tricky);
    EXPECT_TRUE(mission->get_autoActivate());
    EXPECT_FALSE(mission->givesTreasure);
    kqcore::monster::Monster& m = *v.get_monster();
    m.setPosition(mission->get_position().x - 60, mission->get_position().y);
    ASSERT_TRUE(stepUntil([&] { return mission->_missionState >= Mission::STARTED; }, 10)) << "it did not start";
    for (int touch = 0; touch < 12 && mission->catchCount < 3; ++touch) {
        ASSERT_TRUE(stepUntil([&] { return !mission->get_monsterLocked(); }, 20)) << "touch " << touch;
        const int caught = mission->catchCount;
        m.setPosition(mission->tricky->get_position().x, mission->tricky->get_position().y);
        stepUntil([&] { return mission->catchCount != caught; }, 2);
    }
    ASSERT_EQ(mission->catchCount, 3);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<kqcore::ui::TrickyHunt*>(v.ui->get_modal()) != nullptr; }, 10))
        << "the sentence hunt never opened";
    EXPECT_EQ(save->currentGoal, "eg_v1_tricky1");
    dynamic_cast<kqcore::ui::TrickyHunt*>(v.ui->get_modal())->onComplete();
    ASSERT_TRUE(stepUntil([&] { return save->currentGoal == std::string("eg_v1_gpc2"); }, 60));
    EXPECT_TRUE(mission->get_complete());
}

// Played with a desktop's mouse (the finger stays where it was lifted): a click on a tube, its hole
// or its icon, away from the monster, walks the monster there and into the tube's minigame.
TEST_F(VillageTest, AClickOnATubeTakesTheMonsterIntoItsMinigame) {
    struct Case { std::size_t tube; double dy; const char* game; };
    for (const Case& c : {Case{0, -40, "game_sheep"}, Case{1, -40, "game_run"}, Case{1, -110, "game_run"}}) {
        SCOPED_TRACE(c.game + std::to_string(c.dy));
        VillageWorld& v = resumeAt("eg_v1_gpc1");
        qorkit::input::QORInput::_api()->mouseHovers = true;
        ASSERT_TRUE(stepUntil([&] { return cutsceneOver(v); }, 60));
        Ref<kqcore::world::TubeEntrance> tube = v._tubeEntrances[c.tube];
        qorkit::geom::QORVector2D s;
        v.camera->worldToViewport(qorkit::geom::QORVector2D(tube->get_position().x, tube->get_position().y + c.dy), s);
        kqtest::InputInjector input(stepper->stage(), &stepper->host());
        input.mouseDown(s.x, s.y);
        stepper->frames(2);  // the game steps at 1/30 s
        input.mouseUp(s.x, s.y);
        ASSERT_TRUE(stepUntil([&] { return game->world.get() != &v; }, 15)) << "the monster never entered the tube";
        auto* minigame = dynamic_cast<kqcore::games::AdventureWorldBase*>(game->world.get());
        ASSERT_TRUE(minigame);
        EXPECT_EQ(minigame->_gameId.value_or(""), c.game);
        game->loadChapter(nullptr, nullptr);
    }
}

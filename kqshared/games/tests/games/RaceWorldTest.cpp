/*
 * Plays whole races through the pointer and the frame stepper, and also calls single steps of
 * RaceWorld directly with chosen positions and times. Hits are judged twice: by the state the race
 * moves to and by the attempts recorded in the save. Tests that only make a race, without
 * launching it, dispose of it themselves.
 */
#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/games/race/Pad.h"
#include "kqcore/games/race/RaceProperties.h"
#include "kqcore/games/race/RaceWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORCamera.h"

#include <cmath>

using namespace games_test;
using kqcore::games::race::RaceProperties;
using kqcore::games::race::RaceWorld;
using kqcore::monster::MonsterPartData;

namespace {

class RaceTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        // Seeding comes before a race is built, so its random draws repeat from run to run; the
        // golden picture depends on that.
        seedDraws(11);
        qorkit::assets::QORAssets::preloadDefinitions(
            {"kqgames/assets/race/race.json", "kqgames/assets/duck/duck.json", "kqcore/assets/objects/effects.json"});
        kqcore::Audio::init();
        goals->id = "game_race";
    }
    // Steers the monster through the pad that answers right (or wrong) until that pad is hit.
    void flyThrough(RaceWorld& race, bool right) {
        const int rounds = race._roundsComplete;
        // Gives up after 2400 frames, which is 40 s at 60 frames a second, so a race that hangs
        // fails instead of looping for ever.
        for (int i = 0; i < 60 * 40; ++i) {
            if (race.state == RaceWorld::STATE_RACING) {
                // The pads move, so the aim is renewed in each frame. The pointer goes 40 below
                // the pad because the collection point is 40 above the monster: for a pad at y 300
                // the monster is sent to 340.
                for (const auto& pad : race._pads)
                    if (pad->correctPad == right) input->mouseMove(400, pad->get_position().y + 40);
            }
            stepper->frame();
            // A right hit is seen by the round count, not by the state, because the last round
            // ends in another state than the earlier ones. A wrong hit completes no round and is
            // seen by the replay.
            if (right ? race._roundsComplete > rounds : race.state == RaceWorld::STATE_REPLAY) return;
        }
        FAIL() << "no pad was reached: state " << race.state;
    }
    // Counts over all GPCs of the fixture, so a result is found whichever GPC it was recorded for.
    int attempts(bool right) {
        int n = 0;
        for (const GPC& g : gpcs)
            for (int i = 0; i < save->gpcPerformance.getAttemptsForGPC(g); ++i)
                n += save->gpcPerformance.getResultForAttempt(g, i) == right ? 1 : 0;
        return n;
    }
};

TEST_F(RaceTest, PlayedToItsEndWithAWrongAndThreeRightPadsThenBackToTheLaunchingWorld) {
    auto race = launch<RaceWorld>();
    // The wrong pad comes first, which shows that a replay does not keep the race from being won
    // with three right pads.
    flyThrough(*race, false);
    EXPECT_EQ(attempts(false), 1);
    for (int round = 1; round <= 3; ++round) {
        flyThrough(*race, true);
        const double shown = race->ui->_progressBar->_barMinimumProgress;  // the bar shows at least this
        // The rounds share out what lies above the minimum: with a minimum of 0.1 the first of
        // three rounds would show 0.1 + 0.9 / 3 = 0.4, and the third always shows 1.
        EXPECT_NEAR(race->ui->_progressBar->progress, shown + (1 - shown) * round / 3.0, 1e-9);
        EXPECT_EQ(race->state, round < 3 ? RaceWorld::STATE_BONUS : RaceWorld::STATE_WON);
    }
    // Hidden pads drifting by after the replay may be hit again (one more wrong attempt each).
    EXPECT_GE(attempts(false), 1);
    EXPECT_EQ(attempts(true), 3);
    // The race is won but still on top of the launching world; it gets up to 600 frames, or 10 s,
    // to hand back.
    for (int i = 0; i < 600 && core->world != world; ++i) stepper->frame();
    EXPECT_EQ(core->world, world);
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_race:s", "minigame_completed:game_race:s"}));
}

// Any pad within 100 points of the collection point (40 above the monster) is hit, a hidden one
// too; a hit on a locked pad changes nothing but locks every pad.
TEST_F(RaceTest, EveryPadInReachIsHitHiddenOnesTooAndALockedOneLocksThemAll) {
    auto race = launch<RaceWorld>();
    // This is the collection point, not the monster's own position; the distances below are
    // measured from it.
    const double x = race->_monster->get_position().x, y = race->_monster->get_position().y - 40;
    kqcore::games::race::Pad& wrong = *race->_pads[race->_pads[0]->correctPad ? 1 : 0];
    kqcore::games::race::Pad& other = *race->_pads[race->_pads[0]->correctPad ? 0 : 1];
    for (const auto& pad : race->_pads) pad->set_state(RaceWorld::PAD_COLLECTABLE);
    wrong.set_alpha(0);
    // 99 is just inside the reach of 100, while the other pad at 1000 is far outside, so what
    // happens to that one comes from the hit and not from its own position.
    wrong.setPosition(x + 99, y);
    other.setPosition(x + 1000, y);
    race->updatePads(false, 0);
    EXPECT_EQ(attempts(false), 1);
    EXPECT_EQ(race->state, RaceWorld::STATE_REPLAY);
    for (const auto& pad : race->_pads) EXPECT_EQ(pad->state, RaceWorld::PAD_LOCKED);

    // Only the far pad is opened again. The locked pad still in reach closes it once more, but the
    // count of wrong attempts stays at 1.
    other.set_state(RaceWorld::PAD_COLLECTABLE);
    race->updatePads(false, 0);
    EXPECT_EQ(other.state, RaceWorld::PAD_LOCKED);
    EXPECT_EQ(attempts(false), 1);
    EXPECT_EQ(attempts(true), 0);
}

TEST_F(RaceTest, GoldenOfTheFirstRound) {
    auto race = launch<RaceWorld>();
    // Waits until the first pad has come left of x 700 during the racing state, so the picture is
    // taken at a repeatable moment with the pads on their way in; at most 30 s.
    for (int i = 0; i < 60 * 30 && !(race->state == RaceWorld::STATE_RACING && race->_pads[0]->get_position().x < 700);
         ++i)
        stepper->frame();
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "race_first_round.png"));
}

// Which GPC a round asks for: the target, except in the odd rounds, which ask for the other GPC of
// the set when there is one.
TEST_F(RaceTest, EachRoundAsksForTheTargetOrTheOtherGPC) {
    struct Case {
        std::vector<GPC> others;
        int roundsComplete;
        bool onlyTarget;
        bool asksTarget;
    };
    // The fourth case is an odd round that would ask for the other GPC, but onlyUseTargetAsGoal
    // overrules that.
    const std::vector<Case> cases{
        {{gpcs[1]}, 0, false, true},  {{gpcs[1]}, 1, false, false}, {{gpcs[1]}, 2, false, true},
        {{gpcs[1]}, 1, true, true},   {{}, 1, false, true},  // nothing combines: the target, not nothing
    };
    for (const Case& c : cases) {
        goals->otherGPCsPriority = c.others;
        goals->onlyUseTargetAsGoal = c.onlyTarget;
        auto race = make<RaceWorld>(save, goals, nullptr);
        // The count must be set before getGPCs, which chooses the answer from it and leaves that
        // answer in correct.
        race->_roundsComplete = c.roundsComplete;
        const auto set = race->getGPCs();
        EXPECT_EQ(set.size(), c.others.size() + 1);
        ASSERT_TRUE(race->correct);
        EXPECT_EQ(race->correct == gpcs[0], c.asksTarget) << c.roundsComplete << " " << c.onlyTarget;
        race->dispose();
    }
}

TEST_F(RaceTest, WithoutADistractorBothPadsShowTheTargetAndBothAreRight) {
    // An empty list, not an unset one: there is then no GPC to offer as a wrong answer.
    goals->otherGPCsPriority = std::vector<GPC>{};
    auto race = launch<RaceWorld>();
    for (const auto& pad : race->_pads) {
        EXPECT_EQ(pad->get_bubbleData(), gpcs[0]);
        EXPECT_TRUE(pad->correctPad);
    }
}

TEST_F(RaceTest, PropertiesAreReadWithDefaultsAndMistypedValuesReported) {
    std::vector<std::string> logged;
    kqcore::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    struct Case {
        Dynamic data;  // null: no record
        int32_t background;
        bool warned;
    };
    // No record and an empty record give different colours, so the two defaults must be kept
    // apart. A mistyped value is logged and the default stands, as with "green"; a wrong type in
    // long_intro leaves the colour at its default too.
    const std::vector<Case> cases{
        {Dynamic(), 0xF9B515, false},
        {Dynamic::object({}), 0x00BE85, false},
        {Dynamic::object({{"background_color", 255}, {"object_count", 5}}), 255, false},
        {Dynamic::object({{"background_color", "green"}}), 0x00BE85, true},
        {Dynamic::object({{"long_intro", 3}}), 0x00BE85, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a warning from the case before cannot count for this one.
        logged.clear();
        Ref<RaceProperties> properties = c.data.isNull() ? nullptr : make<RaceProperties>(c.data);
        auto race = make<RaceWorld>(save, goals, properties);
        EXPECT_EQ(race->backgroundColor, c.background);
        EXPECT_EQ(!logged.empty(), c.warned);
        if (c.warned) {
            EXPECT_NE(logged.front().find("kqcore.games.race.RaceProperties"), std::string::npos);
        }
        race->dispose();
    }
    // The sink refers to the local list, so it has to go before the test returns.
    kqcore::Log::setSink(nullptr);
    auto read = make<RaceProperties>(Dynamic::object({{"object_count", 5}, {"long_intro", true}}));
    EXPECT_EQ(read->objectCount, 5);
    EXPECT_TRUE(read->longIntro);
}

// The bundle's jet pack goes on a copy of the save's monster; content without it races without one.
TEST_F(RaceTest, TheJetPackIsWornWhenTheContentHasItAndTheRaceStartsWithoutIt) {
    const Ref<MonsterPartData> jetPack = kqcore::Content::get<MonsterPartData>("jet_pack");
    ASSERT_TRUE(jetPack);
    auto race = make<RaceWorld>(save, goals, nullptr);
    EXPECT_EQ(race->_monsterData->getPart("body back centre"), jetPack);
    EXPECT_FALSE(save->monster->getPart("body back centre"));  // the save's monster is left as it was
    race->dispose();
    // Content is shared with the other tests, so the part is put back at the end. The checks in
    // between are EXPECTs, which let the test run on to that line even when they fail.
    kqcore::Content::data().remove(jetPack);
    auto plain = make<RaceWorld>(save, goals, nullptr);
    EXPECT_FALSE(plain->_monsterData->getPart("body back centre"));
    plain->dispose();
    kqcore::Content::data().add(jetPack);
}

TEST_F(RaceTest, SteeringAndBoostPlayAlikeAt30And60Hz) {
    auto a = make<RaceWorld>(save, goals, nullptr);
    auto b = make<RaceWorld>(save, goals, nullptr);
    // Both races read this one pointer. It is 150 away from the monsters, so there is a gap for
    // the steering to close.
    qorkit::input::QORInput::pointer()->position->y = 450;
    for (RaceWorld* r : {a.get(), b.get()}) {
        r->_monster->setPosition(0, 300);
        RaceWorld::setMovement(*r->_monster, "boost", 1200.0);
    }
    a->updateControls(1.0 / 30);
    b->updateControls(1.0 / 60);
    b->updateControls(1.0 / 60);
    // Two half steps must end where one whole step does. Closing a fixed fraction of the gap per
    // call would fail here.
    EXPECT_NEAR(a->_monster->get_position().y, b->_monster->get_position().y, 1e-9);
    EXPECT_NEAR(RaceWorld::movement(*a->_monster, "boost"), RaceWorld::movement(*b->_monster, "boost"), 1e-9);
    // The boost lost 10 in 1/30 s, which is 300 a second.
    EXPECT_DOUBLE_EQ(RaceWorld::movement(*b->_monster, "boost"), 1190);
    // Five more seconds at that rate would take off 1500, more than the 1190 left, so the floor at
    // zero is reached.
    for (int i = 0; i < 300; ++i) b->updateControls(1.0 / 60);
    EXPECT_EQ(RaceWorld::movement(*b->_monster, "boost"), 0.0);  // held at zero, never below
    a->dispose();
    b->dispose();
}

TEST_F(RaceTest, SceneryRecyclesAndSwingsAroundTheTopSpeed) {
    auto race = launch<RaceWorld>();
    // At 2000 the speed is not above the top, so the first step adds 100; at 2100 it is, so the
    // second takes 100 off.
    race->currentSpeed = race->topSpeed = 2000;
    race->updateBackground(1.0 / 60);
    EXPECT_DOUBLE_EQ(race->currentSpeed, 2100);
    race->updateBackground(1.0 / 60);
    EXPECT_DOUBLE_EQ(race->currentSpeed, 2000);

    const double camX = race->_cameraController->get_position().x;
    auto& cloud = *race->_travelAreaDetails.front();
    // Puts the cloud left of the view's edge by its own width and 1001 points more, far enough to
    // be recycled.
    cloud.setPosition(camX - 0.5 * race->camera->viewportWidth - 1001 - cloud.visual->get_width(), 50);
    // A step of zero time lets nothing drift, so the new x can be compared exactly.
    race->updateBackground(0);
    EXPECT_DOUBLE_EQ(cloud.get_position().x, camX + 4000);
    EXPECT_LT(cloud.get_position().y, 300);

    // Flashes alternate, starting with the second.
    EXPECT_EQ(race->magicFlashOnObject(*race->_pads[0], false), race->_flashFx[1]);
    EXPECT_EQ(race->magicFlashOnObject(*race->_pads[1], false), race->_flashFx[0]);
    // After the last tile the choice wraps round to the first.
    race->currentWaterTile = race->waterTiles.back();
    EXPECT_EQ(race->getNextWaterTile(), race->waterTiles.front());
}

}  // namespace

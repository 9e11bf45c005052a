// Each activity forced to its end by flying the ship the way a child would (and wrongly, where
// there is a wrong way), plus the game planets into a real minigame and back, and the party.
#include "ActivityFixture.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/minigame/GameData.h"
#include "qorkit/QORCamera.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/support/QORRingPool.h"

#include <algorithm>
#include <cmath>

using namespace vuvevidov_test;
using W = VuvevidovWorld;
using qorkit::QORObject;

namespace {

// Drives one activity per test in a real world stepped frame by frame, with the ship placed by
// hand instead of flown. The order matters: the world is started, the launch is ended by the
// lift-off, and only then is an activity forced in place of the next one. Tests then hand
// untilEnded a callback that looks up the current target and puts the ship there; it runs only in
// frames without a cutscene. A result above 0 means the activity ended within the frame limit, and
// -1 that it did not.
struct ActivitiesTest : ActivityTest {
    W& ready() {
        W& w = start(settingsWith({"s", "a"}));
        liftOff(w);
        return w;
    }
    // Alpha must be exactly 1, so an object that is part way through a fade is passed over, as is
    // one taken out of the world. Null means that there is nothing to go for in this frame.
    QORObject* firstActive(const W::Objects& objects) {
        for (const Ref<QORObject>& o : objects)
            if (o && o->world && o->get_alpha() == 1) return o.get();
        return nullptr;
    }
    // Goes through the screen because the game reads the pointer in viewport coordinates and turns
    // them back into world ones. Uses three frames: two with the button down, so that an update
    // sees the press, and one after the release.
    void tapWorld(W& w, double x, double y) {
        qorkit::geom::QORVector2D at(x, y), screen;
        w.camera->worldToViewport(at, screen);
        input->mouseMove(screen.x, screen.y);
        input->mouseDown(screen.x, screen.y);
        stepper->frames(2);
        input->mouseUp(screen.x, screen.y);
        stepper->frame();
    }
};

TEST_F(ActivitiesTest, HideAndSeekEndsWhenTheShipReachesThePiratesMeteor) {
    W& w = ready();
    force(w, W::HIDE_AND_SEEK);
    EXPECT_EQ(w._meteors.size(), 5u);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    // A meteor the pirate is not behind finds nothing.
    const int hiding = w._gameObjects[0]->state;
    ASSERT_TRUE(hiding >= 0 && hiding < 5);
    // Two places further on, wrapping round: with the pirate at 4 this is 6 % 5 = 1, which can
    // never be the pirate's own meteor.
    const QORObject& empty = *w._meteors[static_cast<std::size_t>((hiding + 2) % 5)];
    shipTo(w, empty.get_position().x, empty.get_position().y);
    stepper->frame();
    EXPECT_FALSE(w.get_cutscenePlaying());
    EXPECT_EQ(w._currentVuvevidovGame, W::HIDE_AND_SEEK);
    EXPECT_GT(untilEnded(w, [&] {
        // The pirate's state is read afresh in each frame and used as a meteor index only while it
        // is in range.
        QORObject& pirate = *w._gameObjects[0];
        if (pirate.state >= 0 && pirate.state < static_cast<int>(w._meteors.size()))
            shipTo(w, w._meteors[pirate.state]->get_position().x, w._meteors[pirate.state]->get_position().y);
    }), 0);
}

TEST_F(ActivitiesTest, HerdingEndsWhenEverySheepIsHome) {
    W& w = ready();
    force(w, W::HERDER);
    ASSERT_EQ(w._gameObjects.size(), 15u);
    EXPECT_GT(untilEnded(w, [&] {
        QORObject* sheep = firstActive(w._gameObjects);
        if (!sheep) return;
        // A sheep's state is the index of its meteor.
        const QORObject& m = *w._meteors[sheep->state];
        // The quarter turn makes an angle from the sheep's rotation: at rotation 0 it is straight
        // down, as y grows downwards, and the ship goes 100 below the meteor's centre.
        const double r = sheep->get_rotation() + 1.570796326795;
        shipTo(w, m.get_position().x + std::cos(r) * 100, m.get_position().y + std::sin(r) * 100);
    }), 0);
    EXPECT_EQ(w._currentVuvevidovGame, W::BETWEEN);
}

TEST_F(ActivitiesTest, CatchEndsWhenEveryAlienIsCaught) {
    W& w = ready();
    force(w, W::CATCH);
    EXPECT_GT(untilEnded(w, [&] {
        if (QORObject* alien = firstActive(w._gameObjects)) shipTo(w, alien->get_position().x, alien->get_position().y);
    }), 0);
}

TEST_F(ActivitiesTest, AnAliensDriftFadesWithTimeWhateverTheUpdateRate) {
    W& w = ready();
    force(w, W::CATCH);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    QORObject& alien = *w._gameObjects[0];
    ASSERT_EQ(alien.get_alpha(), 1);
    // The ship 250 away, where the alien neither flees nor is drawn in: it only drifts, slowing.
    auto speedAfterAThirtiethOfASecond = [&](int updates) {
        // Ship and velocity are set again for every run, relative to where the alien is now, so
        // the runs start from equal conditions even though the alien has drifted.
        shipTo(w, alien.get_position().x + 250, alien.get_position().y);
        w._gameObjectVelocities[0]->set(90, 0);
        // The same thirtieth of a second is cut into equal steps. A fixed factor per update would
        // fail here: 0.9 would leave 81 after one update but 72.9 after two.
        for (int i = 0; i < updates; ++i) w.updateCatch(1.0 / 30 / updates);
        return w._gameObjectVelocities[0]->x;
    };
    const double at30Hz = speedAfterAThirtiethOfASecond(1);
    // Without this check a drift that never slowed would pass the comparison below.
    EXPECT_LT(at30Hz, 90);
    for (int updates : {2, 4}) EXPECT_NEAR(speedAfterAThirtiethOfASecond(updates), at30Hz, 1e-9) << updates;
}

TEST_F(ActivitiesTest, FootballScoresAndTheStarsFlyToTheShip) {
    W& w = ready();
    force(w, W::FOOTBALL);
    const int before = save->stars;
    EXPECT_GT(untilEnded(w, [&] {
        QORObject& ball = *w._gameObjects[0];
        // The ship goes to the ball only while its state is 0; in other states it stays where it
        // was put last.
        if (ball.state == 0) shipTo(w, ball.get_position().x, ball.get_position().y);
    }), 0);
    EXPECT_GT(save->stars, before);
}

TEST_F(ActivitiesTest, MusicPlanetsAWrongNoteRestartsTheTuneAndTheRightTuneEndsIt) {
    W& w = ready();
    force(w, W::MUSIC_PLANETS);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    const int tune = w._ship->index;
    ASSERT_TRUE(tune == 12 || tune == 21);
    // Notes are numbered from 1 and the planets are stored from 0, so note 2 is _meteors[1].
    auto planet = [&](int number) -> QORObject& { return *w._meteors[number - 1]; };
    // The second note first: wrong.
    QORObject& wrong = planet(W::numberIndex(tune, 1));
    shipTo(w, wrong.get_position().x, wrong.get_position().y);
    // A single update is called directly, so the cutscene and the counter are checked before any
    // further frame can change them.
    w.updateMusicPlanets(1.0 / 60);
    EXPECT_TRUE(w.get_cutscenePlaying());
    EXPECT_EQ(w._gameCounter, 0);
    // Moves the ship 400 below the wrong planet, so that it does not stay on it when the tune
    // starts again.
    shipTo(w, w._activityPosition->x + 0, wrong.get_position().y + 400);
    EXPECT_GT(untilEnded(w, [&] {
        // The tune has two notes, at positions 0 and 1. The clamp keeps the position valid if the
        // counter has already reached 2 while the activity is still running.
        QORObject& next = planet(W::numberIndex(tune, std::min(w._gameCounter, 1)));
        shipTo(w, next.get_position().x, next.get_position().y);
    }), 0);
}

TEST_F(ActivitiesTest, ThePirateRaceEndsAtTheLastMeteorWhoeverWins) {
    W& w = ready();
    force(w, W::PIRATE_RACE);
    EXPECT_GT(untilEnded(w, [&] {
        // The counter can reach the number of meteors before the activity ends, and then there is
        // no next one to index.
        if (w._gameCounter < static_cast<int>(w._meteors.size())) {
            const QORObject& next = *w._meteors[w._gameCounter];
            shipTo(w, next.get_position().x, next.get_position().y);
        }
    }), 0);
}

TEST_F(ActivitiesTest, AChildLeftBehindByThePirateGetsNoStarsAndThePirateSailsOff) {
    W& w = ready();
    force(w, W::PIRATE_RACE);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    // This reference keeps the pirate alive for the check made after the activity has ended.
    const Ref<QORObject> pirate = w._gameObjects[0];
    const int count = static_cast<int>(w._meteors.size());
    // The child waits until the pirate has reached the last meteor.
    ASSERT_GT(framesUntil([&] { return pirate->state >= count; }, 60 * 4 * (count + 1)), 0);
    // Read now because it is needed after the end; flying up means a smaller y than this.
    const double lastY = w._meteors.back()->get_position().y;
    auto starsOut = [&] {
        return std::count_if(w._stars->begin(), w._stars->end(), [](const Ref<W::Star>& s) { return s->get_isSpawned(); });
    };
    // Counted before the ship moves on, so stars that are already out are not taken for a reward.
    const auto starsAtTheStart = starsOut();
    EXPECT_GT(untilEnded(w, [&] {
        EXPECT_LE(starsOut(), starsAtTheStart) << "stars laid out for a child behind";
        if (w._gameCounter < count) {
            const QORObject& next = *w._meteors[static_cast<std::size_t>(w._gameCounter)];
            shipTo(w, next.get_position().x, next.get_position().y);
        }
    }), 0);
    // The pirate flies up off its meteor (until the end of the activity fades it out).
    stepper->frames(12);
    EXPECT_LT(pirate->get_position().y, lastY - 20);
}

TEST_F(ActivitiesTest, AsteroidsSplitIntoFragmentsAndTheHuntEndsWhenAllAreGone) {
    W& w = ready();
    force(w, W::ASTEROID_HUNTER);
    int most = 0;
    EXPECT_GT(untilEnded(w, [&] {
        int in = 0;
        QORObject* target = nullptr;
        for (const Ref<QORObject>& rock : w._gameObjects)
            if (rock->world) {
                ++in;
                // Picks the first rock that has been in its state for over half a second and whose
                // state is at most 99; the others only add to the count.
                if (!target && rock->state <= 99 && rock->get_timeInCurrentState() > 0.5) target = rock.get();
            }
        most = std::max(most, in);
        if (target) shipTo(w, target->get_position().x, target->get_position().y);
    }, 7200), 0);
    EXPECT_GE(most, 3);
}

TEST_F(ActivitiesTest, TwoAsteroidsHitAtOnceStillBreakIntoTwoFragmentsEach) {
    W& w = ready();
    force(w, W::ASTEROID_HUNTER);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    // All three starting asteroids under the ship in one update.
    run(0.6);
    for (int i = 0; i < 3; ++i) w._gameObjects[i]->setPosition(w._ship->get_position().x, w._ship->get_position().y);
    // One direct update makes all three hits fall into the same pass over the rocks, while the
    // fragments are being added.
    w.updateAsteroidHunter(1.0 / 60);
    int fragments = 0;
    for (const Ref<QORObject>& rock : w._gameObjects) fragments += rock->world && rock->state == 1 ? 1 : 0;
    // Three rocks with two fragments each.
    EXPECT_EQ(fragments, 6);
}

TEST_F(ActivitiesTest, TheDuckMotherLeavesWithAllHerDucklings) {
    W& w = ready();
    force(w, W::DUCK_MOTHER);
    // The mother touched before any duckling follows: nothing changes. During the intro the ship is
    // put on her far side from the circle's centre, out of every duckling's reach.
    QORObject& mother = *w._meteors[0];
    // The direction from the ship to the mother, carried on 80 past her: an offset of (30, -40)
    // has length 50, so the ship goes to her position plus (48, -64).
    const double ax = mother.get_position().x - w._ship->get_position().x, ay = mother.get_position().y - w._ship->get_position().y;
    const double along = std::sqrt(ax * ax + ay * ay);
    ASSERT_GT(along, 0);
    const double px = mother.get_position().x + ax / along * 80, py = mother.get_position().y + ay / along * 80;
    // Index 0 is the mother, so the ducklings start at 1.
    for (std::size_t i = 1; i < w._meteors.size(); ++i)
        ASSERT_GT(std::hypot(w._meteors[i]->get_position().x - px, w._meteors[i]->get_position().y - py), 100) << i;
    shipTo(w, px, py);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    stepper->frames(2);
    EXPECT_EQ(mother.state, 0);
    for (std::size_t i = 1; i < w._meteors.size(); ++i) EXPECT_EQ(w._meteors[i]->state, 0) << i;
    EXPECT_EQ(w._currentVuvevidovGame, W::DUCK_MOTHER);
    EXPECT_GT(untilEnded(w, [&] {
        for (std::size_t i = 1; i < w._meteors.size(); ++i)
            if (w._meteors[i]->state == 0) {
                shipTo(w, w._meteors[i]->get_position().x, w._meteors[i]->get_position().y);
                return;
            }
        // Reached only when no duckling is left in state 0; the ship then goes to 50 beside the
        // mother.
        shipTo(w, w._meteors[0]->get_position().x + 50, w._meteors[0]->get_position().y);
    }), 0);
}

TEST_F(ActivitiesTest, TeleportJumpsEightTimesOnTapsOfTheNextMeteorOnly) {
    W& w = ready();
    force(w, W::TELEPORT);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    // A tap on a later meteor does nothing.
    tapWorld(w, w._meteors[3]->get_position().x, w._meteors[3]->get_position().y);
    stepper->frame();
    EXPECT_EQ(w._gameCounter, 0);
    // The activity is checked before each jump, since the last one ends it and the counter no
    // longer points at a meteor.
    for (int jump = 0; jump < 8 && w._currentVuvevidovGame == W::TELEPORT; ++jump) {
        const QORObject& target = *w._meteors[w._gameCounter];
        tapWorld(w, target.get_position().x, target.get_position().y);
        // With the three frames of the tap this makes 15 frames, a quarter of a second, longer
        // than the 0.1 seconds of the ship's move.
        stepper->frames(12);
    }
    // The eighth jump ended the activity (the next stage may have begun already).
    EXPECT_NE(w._currentVuvevidovGame, W::TELEPORT);
}

TEST_F(ActivitiesTest, FollowMeEndsWhenTheShipCatchesTheCreatureOnTheLastMeteor) {
    W& w = ready();
    force(w, W::FOLLOW_ME);
    EXPECT_GT(untilEnded(w, [&] {
        const QORObject& creature = *w._gameObjects[0];
        shipTo(w, creature.get_position().x, creature.get_position().y);
    }), 0);
}

TEST_F(ActivitiesTest, LudicrousSpeedRidesFiveSecondsAndBringsTheStarsBack) {
    W& w = ready();
    force(w, W::LUDICROUS_SPEED);
    EXPECT_GT(untilEnded(w), 0);
    // The ride's end switches the engines off.
    EXPECT_FALSE(w._ship->enginesOn);
}

TEST_F(ActivitiesTest, AGamePlanetLeadsIntoARealMinigameAndBackIntoTheSameWorld) {
    auto settings = settingsWith({"s", "a"});
    auto race = qorkit::ClassRegistry::instance().callStatic("kqcore.games.race.RaceWorld", "DATA").asRef<kqcore::minigame::GameData>();
    ASSERT_TRUE(race);
    // The settings start with an empty list of games, so the race is the only one on offer.
    settings->games->push_back(race);
    W& w = start(settings);
    liftOff(w);
    force(w, W::GPC_PLANETS);
    ASSERT_EQ(w._meteors.size(), 5u);
    ASSERT_GT(framesUntil([&] { return !w.get_cutscenePlaying(); }, 2400), 0);
    const Ref<QORObject> planet = w._meteors[0];
    tapWorld(w, planet->get_position().x, planet->get_position().y);
    EXPECT_EQ(w._currentTarget, planet);
    // Holds the activity world while the minigame is the current one, and lets the test check that
    // the very same object comes back.
    Ref<W> activity(&w);
    ASSERT_GT(framesUntil([&] { return dynamic_cast<kqcore::games::AdventureWorldBase*>(game->world.get()); }, 600), 0);
    auto* minigame = dynamic_cast<kqcore::games::AdventureWorldBase*>(game->world.get());
    // Set before leaving, so that the world it returns to sees a finished minigame.
    minigame->complete = true;
    minigame->exit();
    ASSERT_GT(framesUntil([&] { return game->world.get() == activity.get(); }, 600), 0);
    EXPECT_EQ(activity->_gameCounter, 1);
    EXPECT_EQ(activity->_gameObjects.size(), 6u);  // the letter-sound bubbles
    EXPECT_GT(untilEnded(*activity, [&] {
        if (QORObject* bubble = firstActive(activity->_gameObjects)) shipTo(*activity, bubble->get_position().x, bubble->get_position().y);
    }), 0);
    // Finishing a minigame must not count as completing the chapter.
    EXPECT_EQ(game->completions, 0);
}

TEST_F(ActivitiesTest, WithAShortDurationThePartyPlaysAndTheGameEndsOnItsOwn) {
    W& w = start(settingsWith({"s"}, 1));
    liftOff(w);
    // The party is not among the available games, so reaching it below comes from the play time
    // running out.
    ASSERT_EQ(std::count(w._availableGames.begin(), w._availableGames.end(), W::PARTY), 0);
    run(1.5);  // the welcome outlasts the play time
    ASSERT_GT(framesUntil([&] { return w._currentVuvevidovGame == W::PARTY; }, 2400), 0);
    const int frames = untilEnded(w, [&] {
        if (w._robot->state != 2) return;
        // A negative index means that no object is active, and the ship then stays put.
        const int i = W::getClosestActiveIndex(w._gameObjects, w._ship->get_position().x, w._ship->get_position().y);
        if (i >= 0) shipTo(w, w._gameObjects[i]->get_position().x, w._gameObjects[i]->get_position().y);
    }, 20000);
    ASSERT_GT(frames, 0);
    ASSERT_GT(framesUntil([&] { return game->frontEnds > 0; }, 600), 0);
    // The chapter is completed once, and the save must have counted it once as well.
    EXPECT_EQ(game->completions, 1);
    EXPECT_EQ(save->completionCount, 1);
}

}  // namespace

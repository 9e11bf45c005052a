/*
 * Plays the hyperspeed flight from its intro through the slalom and the battle to the outro. The
 * world moves through numbered states: 0 opens the journey, 1 brings the gates, 2 and 3 lead into
 * the battle, and a meteor hit there goes to 4 and back to 2. Stars and meteors come in turn from
 * fixed pools, and the tests read the pool position to find what was placed. Most tests first let
 * the intro cutscene end, then set a state or a timer just short of the event they want.
 */
#include "SpaceFixture.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/HyperspeedWorld.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/world/CameraController.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/support/QORRingPool.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

using kq3::world::galaxy::HyperspeedWorld;
using kq3::world::galaxy::SpaceStar;
using qorkit::Ref;

namespace kq3_test {

// Counts the completions without leaving the world.
class CountingHyperspeed : public HyperspeedWorld {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

struct Hyperspeed : SpaceFixture<CountingHyperspeed> {
    void SetUp() override {
        SpaceFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kq3/assets/images/**/*.json"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/world/galaxy/spaceship.json"});
    }
    // Positions of the last `count` stars taken from the pool, in the order they were placed.
    std::vector<std::pair<double, double>> placedStars(int count) {
        std::vector<std::pair<double, double>> out;
        const int n = space->_stars->get_length();
        for (int k = count - 1; k >= 0; --k) {
            const auto& star = space->_stars->get(((space->_stars->_currentIndex - k) % n + n) % n);
            out.emplace_back(star->get_position().x, star->get_position().y);
        }
        return out;
    }
    // The press reaches the world's input only with a frame, so one is stepped here.
    void holdPointerAt(double x, double y) {
        input->mouseDown(x, y);
        stepper->frame();
    }
};

}  // namespace kq3_test

using kq3_test::CountingHyperspeed;
using kq3_test::Hyperspeed;

TEST_F(Hyperspeed, StartsSlowBehindTheIntroWithPoolsParkedBelowTheScreen) {
    CountingHyperspeed& h = start();
    EXPECT_EQ(h._backgroundStars.size(), 40u);
    EXPECT_EQ(h._scrollingObjects.size(), 40u);
    EXPECT_EQ(h._stars->get_length(), 30);
    EXPECT_EQ(h._meteors->get_length(), 10);
    EXPECT_EQ(h.state, 0);
    EXPECT_TRUE(h.get_cutscenePlaying());
    // The intro zooms in at 2 and out to 1 over 3 s: the world's own controller decides the camera.
    EXPECT_NEAR(h.camera->get_zoom(), 2, 0.05);
    // Parked meteors wait below the screen, where scrolling carries them further away and not into
    // view.
    for (const auto& meteor : *h._meteors) EXPECT_GT(meteor->get_position().y, 1000);  // parked, scrolling down
    ASSERT_NE(framesUntil([&] { return !h.get_cutscenePlaying(); }), -1);
    EXPECT_NEAR(h._ship->get_position().y, h._height - 100, 1e-6);
    run(3);
    EXPECT_NEAR(h.camera->get_zoom(), 1, 1e-6);
}

TEST_F(Hyperspeed, PatternsPlaceTheirStarsAndMeteorsFromThePoolsInTurn) {
    CountingHyperspeed& h = start();
    struct Case {
        std::optional<int> size;
        int stars;
    } cases[] = {{std::nullopt, 5}, {3, 5}, {4, 13}, {5, 13}, {1, 1}};
    for (const Case& c : cases) {
        h.createStarDiamond(400, 300, c.size, 40);
        std::set<std::pair<double, double>> at;
        // The set drops repeated places, so its size equals the count only if no two stars
        // coincide.
        for (const auto& p : placedStars(c.stars)) at.insert(p);
        EXPECT_EQ(static_cast<int>(at.size()), c.stars) << c.size.value_or(-1);  // all distinct places
    }
    h.createStarDiamond(400, 300);
    // Rows run from top to bottom, each from left to right, 40 points apart by default. The order
    // matters, since the vectors are compared element by element.
    const std::vector<std::pair<double, double>> diamond = {{400, 260}, {360, 300}, {400, 300}, {440, 300}, {400, 340}};
    EXPECT_EQ(placedStars(5), diamond);
    h.createStarTrail(3, 100, 500, 25);
    const std::vector<std::pair<double, double>> line = {{100, 500}, {100, 475}, {100, 450}};
    EXPECT_EQ(placedStars(3), line);
    h.createGate(250, -100);
    // A gate has one meteor 100 points to either side of its centre, and a diamond of five stars
    // between them. The first star is the diamond's top, 40 above the centre: -100 - 40 = -140.
    EXPECT_EQ(h._meteors->get(0)->get_position().x, 150);
    EXPECT_EQ(h._meteors->get(1)->get_position().x, 350);
    EXPECT_EQ(h._meteors->get(1)->get_position().y, -100);
    EXPECT_EQ(placedStars(5).front(), std::make_pair(250.0, -140.0));
}

TEST_F(Hyperspeed, ASineTrailWeavesUpwardsAndOneWithoutLengthPlacesNothing) {
    CountingHyperspeed& h = start();
    h.createSineStarTrail(20, 400, 0, 150, 100, 40);
    auto trail = placedStars(20);
    for (std::size_t k = 1; k < trail.size(); ++k) {
        EXPECT_LT(trail[k].second, trail[k - 1].second);  // upwards
        EXPECT_LE(std::abs(trail[k].first - 400), 150 + 1e-9);
    }
    h.createSineStarTrail(4, 400, 0, 0, 100, 40);  // no amplitude: a straight line up
    for (const auto& p : placedStars(4)) EXPECT_NEAR(p.first, 400, 1e-9);
    // The index moves with each star taken, so an unchanged index shows that neither call touched
    // the pool.
    const int before = h._stars->_currentIndex;
    h.createSineStarTrail(4, 400, 0, 0, 0, 40);  // no length at all: returns, with no star placed
    h.createSineStarTrail(0, 400, 0);
    EXPECT_EQ(h._stars->_currentIndex, before);
}

TEST_F(Hyperspeed, SteeringSnapsUnderTheFingerAndGainsAlikeAt30And60Hz) {
    CountingHyperspeed& h = start();
    const double x = h._ship->get_position().x;
    holdPointerAt(x, 300);
    // Cleared after the frame has been stepped, so that only the direct calls below add to the
    // velocity.
    h._shipVelX = 0;
    h.updateHorizontalShipControls(1.0 / 60);
    EXPECT_EQ(h._shipVelX, 0);
    EXPECT_NEAR(h._ship->get_position().x, x, 1e-9);
    EXPECT_NEAR(h._ship->get_rotation(), -1.5707963267948966, 1e-9);

    input->mouseMove(x + 300, 300);
    stepper->frame();
    h._shipVelX = 0;
    h.updateHorizontalShipControls(1.0 / 60);
    h.updateHorizontalShipControls(1.0 / 60);
    const double at60 = h._shipVelX;
    // The two short steps have moved the ship, so it goes back to give the single long step the
    // same distance to the pointer.
    h._ship->setPosition(x, h._ship->get_position().y);
    h._shipVelX = 0;
    h.updateHorizontalShipControls(1.0 / 30);
    EXPECT_NEAR(h._shipVelX, at60, 1e-9);
    EXPECT_NEAR(at60, 340, 1e-9);
    // The ship leans with its speed: 340 * 0.0002 = 0.068 radians away from nose up.
    EXPECT_NEAR(h._ship->get_rotation(), 340 * 0.0002 - 1.5707963267948966, 1e-9);
    input->mouseUp(x + 300, 300);
    stepper->frame();
    h.updateHorizontalShipControls(1.0 / 60);
    // Letting go stops the sideways motion at once, with no gliding on.
    EXPECT_EQ(h._shipVelX, 0);
}

TEST_F(Hyperspeed, AMeteorHitSlowsTheShipAndInTheBattleSendsThePrinceUpForTwoSeconds) {
    CountingHyperspeed& h = start();
    ASSERT_NE(framesUntil([&] { return !h.get_cutscenePlaying(); }), -1);
    h.set_state(3);
    // Four seconds of battle are well short of the ten that start the outro, and give a sum to
    // find again after the hit.
    h._totalTimeAvoiding = 4;
    h._prince->set_state(0);  // not yet dropping
    auto meteor = h._meteors->get(0);
    // Exactly on the ship, so the next frame registers the hit.
    meteor->setPosition(h._ship->get_position().x, h._ship->get_position().y);
    stepper->frame();
    EXPECT_EQ(h._speed, 50);
    EXPECT_EQ(h.state, 4);
    EXPECT_LT(meteor->get_position().x, -500);  // parked again
    run(1.0);
    EXPECT_NEAR(h._prince->get_position().y, -50, 5);
    run(1.1);
    // The two seconds are over after 2.1 s, and the world goes back to state 2, so the prince has
    // to come down again before the battle goes on.
    EXPECT_EQ(h.state, 2);
    EXPECT_NEAR(h._totalTimeAvoiding, 4, 0.05);  // the sum is kept
    EXPECT_GT(h._speed, 50);
}

TEST_F(Hyperspeed, TheOutroStartsOnceAndCompletesTheWorldOnce) {
    CountingHyperspeed& h = start();
    ASSERT_NE(framesUntil([&] { return !h.get_cutscenePlaying(); }), -1);
    h.set_state(3);
    // One frame adds about 0.017 s and takes the sum past ten, so the outro starts within the ten
    // frames allowed.
    h._totalTimeAvoiding = 9.99;
    ASSERT_NE(framesUntil([&] { return h.get_cutscenePlaying(); }, 10), -1);
    h.playOutro();  // a second call changes nothing
    ASSERT_NE(framesUntil([&] { return h.completions > 0; }, 60 * 4), -1);
    run(1);
    EXPECT_EQ(h.completions, 1);
    // The flash stays fully on after the completion.
    EXPECT_EQ(h._flashEffectOverlay->get_alpha(), 1);
}

// The whole journey with the ship left in the middle: the trail, five gates and
// the diamond pass by, the prince comes down and drops meteors until ten seconds of battle are done.
TEST_F(Hyperspeed, TheJourneyRunsThroughGatesAndBattleToItsEnd) {
    CountingHyperspeed& h = start();
    std::vector<int> states;
    int gates = 0;
    // Two minutes of frames at most, so a journey that gets stuck fails the check below and does
    // not run forever.
    for (int frame = 0; frame < 60 * 120 && h.completions == 0; ++frame) {
        stepper->frame();
        // Notes a state only when it changes, giving the order of states and not their length.
        if (states.empty() || states.back() != h.state) states.push_back(h.state);
        if (h.state == 1) gates = std::max(gates, h._stateCounter);
    }
    ASSERT_EQ(h.completions, 1) << "the journey did not end";
    ASSERT_GE(states.size(), 4u);
    // Only the first four are fixed. Hits during the battle can add 4, 2 and 3 again, any number
    // of times.
    EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(gates, 6);  // five gates and the diamond
    EXPECT_GE(h._totalTimeAvoiding, 10);
    EXPECT_GT(save->stars, 0);  // stars of the trail and the diamond were collected
}

TEST_F(Hyperspeed, InTheSlalomTheShipPassesAGateBetweenItsMeteors) {
    CountingHyperspeed& h = start();
    ASSERT_NE(framesUntil([&] { return !h.get_cutscenePlaying(); }), -1);
    h.set_state(1);
    // Just past the distance at which a gate is due, so the next frame places one using the first
    // two meteors.
    h._stateDistance = 601;
    stepper->frame();
    // The gate's place is read back from its meteors, as the mean of the two, and the ship is then
    // put in line with it so that it passes through without a hit.
    const double gateX = (h._meteors->get(0)->get_position().x + h._meteors->get(1)->get_position().x) / 2;
    h._ship->setPosition(gateX, h._ship->get_position().y);
    run(0.8);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "hyperspeed.png"));
}

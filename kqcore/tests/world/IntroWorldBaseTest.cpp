/*
 * Checks the parts of the intro world one by one: the scrolling stars, the passing planets, and
 * the ship with the monster in it. Time moves only as the tests step frames, 60 to a second, so
 * speeds and durations are checked by counting frames. The world under test counts its
 * completions, and the fixture's helpers measure bounds and find the clip the monster sits in.
 */
#include "ExploringFixture.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/world/IntroWorldBase.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"

#include <filesystem>
#include <numbers>

using kqcore::world::IntroWorldBase;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

// Counts the calls to completed and does nothing else, so an intro can end without leaving the
// test.
class CountingIntro : public IntroWorldBase {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

struct Intro : world_test::ExploringFixture<CountingIntro> {
    Ref<CountingIntro> makeWorld() override {
        qorkit::assets::QORAssets::preloadDefinitions({"kqworld/assets/objects/spaceship.json"});
        return qorkit::make<CountingIntro>(save);
    }
    static qorkit::geom::QORRect boundsOf(QORObject& o) {
        qorkit::geom::QORRect r;
        o.getBounds(r);
        return r;
    }
    // Steps from the ship's clip to its side and on to the seat, and gives null when one of these
    // clips is missing. It needs createShip first, since spaceshipSide is used unchecked.
    qorkit::display::QORClip* cockpit() {
        auto* ship = dynamic_cast<qorkit::display::QORClip*>(explorer->spaceshipSide->visual->asset.get());
        qorkit::display::QORClip* side = ship ? ship->getChildClip(IntroWorldBase::SHIP_SIDE) : nullptr;
        return side ? side->getChildClip(IntroWorldBase::MONSTER_CONTAINER) : nullptr;
    }
};

TEST_F(Intro, TwoStarLayersScrollAtTwoSpeedsAndWrap) {
    EXPECT_EQ(explorer->backgroundColor, 0);
    EXPECT_EQ(explorer->camera->viewportScaleMode, 0);
    ASSERT_EQ(explorer->_starLayers.size(), 2u);
    QORObject& front = *explorer->_starLayers[0];
    QORObject& back = *explorer->_starLayers[1];
    EXPECT_EQ(front.get_zIndex(), -5);
    EXPECT_DOUBLE_EQ(back.get_position().y, -300);
    EXPECT_DOUBLE_EQ(back.get_alpha(), 0.5);
    // 256-point tiles from the corner over twice the 800-point viewport and its height: 7 across, 3 down.
    qorkit::geom::QORRect covered = boundsOf(front);
    EXPECT_DOUBLE_EQ(covered.x, 0);
    EXPECT_DOUBLE_EQ(covered.y, 0);
    // Twice 800 is 1600, and 1600 / 256 is 6.25, which takes 7 whole tiles.
    EXPECT_DOUBLE_EQ(covered.width, 7 * 256);
    EXPECT_DOUBLE_EQ(covered.height, 3 * 256);

    stepper->frames(60);
    // One second at 200 points a second, and half that for the back layer.
    EXPECT_NEAR(front.get_position().x, -200, 1e-6);
    EXPECT_NEAR(back.get_position().x, -100, 1e-6);
    // Past the wrap point a layer is back at 0 in the same frame, the back one at its offset.
    front.setPosition(-1023, 0);
    // The back layer moves 100 / 60, about 1.67 points a frame, so -1023 becomes about -1024.67,
    // just past four tiles of 256.
    back.setPosition(-1023, -300);
    stepper->frame();
    EXPECT_DOUBLE_EQ(front.get_position().x, 0);
    EXPECT_DOUBLE_EQ(back.get_position().x, 0);
    EXPECT_DOUBLE_EQ(back.get_position().y, -300);

    explorer->scrollingStars = false;
    stepper->frames(10);
    // Both layers were at 0 when the scrolling stopped, and ten frames later they still are.
    EXPECT_DOUBLE_EQ(front.get_position().x, 0);
    EXPECT_DOUBLE_EQ(back.get_position().x, 0);
}

TEST_F(Intro, PlanetsCrossFourTimesTheLaterOnesSlower) {
    // An empty list is allowed and adds no planets.
    explorer->createPlanets({});
    EXPECT_TRUE(explorer->planets.empty());
    std::vector<Ref<QORObject>> list;
    for (int i = 0; i < 2; ++i)
        list.push_back(qorkit::make<QORObject>(
            qorkit::assets::QORAssets::getGraphic(std::string("kqgames/assets/space/planet1.png"))));
    explorer->createPlanets(list);
    ASSERT_EQ(explorer->planets.size(), 2u);
    int entries[2] = {0, 0};
    // Starts far to the left, so that the first position seen counts as an entry.
    double last[2] = {-1e9, -1e9};
    // Four passes take 4 * 2 = 8 seconds for the first planet and 4 * 3 = 12 for the second; 13
    // seconds cover both and would show a fifth entry.
    for (int frame = 0; frame < 60 * 13; ++frame) {
        stepper->frame();
        for (int i = 0; i < 2; ++i) {
            const qorkit::geom::QORVector2D& at = list[static_cast<std::size_t>(i)]->get_position();
            // Planets drift to the left, so x grows only when one is put back at the start of a
            // pass.
            if (at.x > last[i] + 1) {  // placed off the right edge again
                ++entries[i];
                EXPECT_GT(at.x, 1190);  // 1.5 viewports out, moved by this frame's share of the pass
                EXPECT_GE(at.y, 0);
                EXPECT_LT(at.y, 600);
            }
            last[i] = at.x;
        }
        // Frame 150 is 2.5 seconds in, halfway between the second entry at 2 seconds and the third
        // at 4.
        if (frame == 60 * 2 + 30) {
            EXPECT_EQ(entries[0], 2) << "two-second passes";
        }
        // Frame 210 is 3.5 seconds in, after the second planet's entry at 3 seconds and before the
        // one at 6.
        if (frame == 60 * 3 + 30) {
            EXPECT_EQ(entries[1], 2) << "three-second passes";
        }
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(entries[i], 4) << i;
        // A pass covers 4000 points from 1200, so it ends at -2800.
        EXPECT_NEAR(last[i], 1200 - 4000, 1e-6) << "the last pass ends off the left edge";
        const double turn = list[static_cast<std::size_t>(i)]->get_metadata().get("rotation").asFloat();
        // The turn lies within two full circles either way, with the upper end left out.
        EXPECT_GE(turn, -4 * std::numbers::pi);
        EXPECT_LT(turn, 4 * std::numbers::pi);
    }
}

TEST_F(Intro, TheShipCarriesTheMonsterFacingEast) {
    explorer->createShip();
    ASSERT_TRUE(explorer->spaceshipSide);
    EXPECT_EQ(explorer->spaceshipSide->world, explorer.get());
    EXPECT_DOUBLE_EQ(explorer->spaceshipSide->get_position().x, 200);
    EXPECT_DOUBLE_EQ(explorer->spaceshipSide->get_position().y, 240);
    EXPECT_DOUBLE_EQ(explorer->spaceshipSide->get_scale().x, 0.8);
    EXPECT_FALSE(explorer->spaceshipSide->visual->get_playing());
    ASSERT_TRUE(cockpit());
    auto* rider = dynamic_cast<kqcore::monster::MonsterVisual*>(cockpit()->getLayer(0)->content.get());
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->_facing, 6);
    // The rider shows the save's own monster data, the same object and not a copy.
    EXPECT_EQ(rider->_data.get(), save->monster.get());
    stepper->frames(2);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "intro_ship.png"));
    // The world moves its own camera controller.
    explorer->cameraController->setPosition(qorkit::geom::QORVector2D(700, 300), 0.5);
    // The camera move takes half a second, or 30 frames; ten more make sure it has ended.
    stepper->frames(40);
    EXPECT_NEAR(explorer->cameraController->get_position().x, 700, 1e-6);
    explorer->endIntro();
    EXPECT_EQ(explorer->completions, 1);
}

TEST_F(Intro, WithoutASaveTheShipFliesEmpty) {
    // A null save means there is no monster to seat.
    Ref<CountingIntro> empty = qorkit::make<CountingIntro>(Ref<kqcore::session::Save>());
    game->set_world(empty);
    empty->createShip();
    ASSERT_TRUE(empty->spaceshipSide);
    auto* ship = dynamic_cast<qorkit::display::QORClip*>(empty->spaceshipSide->visual->asset.get());
    qorkit::display::QORClip* seat = ship->getChildClip(IntroWorldBase::MONSTER_CONTAINER);
    ASSERT_TRUE(seat);
    // The seat is still there, but what it holds is not a monster.
    EXPECT_FALSE(dynamic_cast<kqcore::monster::MonsterVisual*>(seat->getLayer(0)->content.get()));
    // The fixture's own world goes back into the game before the other is disposed, so the game is
    // not left with a disposed world and TearDown finds the one it expects.
    game->set_world(explorer);
    empty->dispose();
}

}  // namespace

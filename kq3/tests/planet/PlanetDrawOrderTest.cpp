// What a planet draws in front, on the bundle's "ea" and "ay" planets: a jellyfish drifting in the
// foreground is drawn by where its middle shows on the screen, in front of what stands above it and
// behind what stands below, whatever its tentacles reach or however it is turned, but never over a
// balloon or a sign showing its text; a balloon floating free is drawn behind what stands among it,
// and its picture over the monster wherever she stands by it; the challenge door's key stands on its
// foot, in front of the monster behind it and behind the monster in front of it, while its magic
// circle lies flat under her wherever she stands on it.
#include "PlanetFixture.h"
#include "kq3/world/critters/FloatingCritter.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/missions/ChallengeDoor.h"
#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/SignPost.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqtest/DrawnOver.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/text/QORText.h"

#include <numbers>
#include <string>

using namespace kq3::world;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

struct DrawOrder : kq3_test::PlanetFixture {
    void landOn(const std::string& gpc, const std::string& theme) {
        preloadMissionClips();
        land("kq3/data/planets/" + gpc + "-map.json", gpc + "-map", theme);
    }
    bool over(const qorkit::QORObject& top, const qorkit::QORObject& below) {
        return kqtest::drawnOver(*planet, below, top) != nullptr;
    }
    // One visual of an object (a balloon's envelope and string) drawn over any part of another.
    bool partOver(const qorkit::display::QORVisual& part, const qorkit::QORObject& below) {
        return kqtest::drawnAfter(*planet, below, [&](const qorkit::display::QORVisual& v) { return &v == &part; }) != nullptr;
    }
    // Nothing of the balloon hides the monster but its picture, and nothing of her hides the picture.
    void expectSeenTogether(const objects::Balloon& balloon, const char* where) {
        EXPECT_FALSE(partOver(*balloon.visual, monster())) << where << ": the balloon hides her";
        EXPECT_FALSE(over(monster(), *balloon.view)) << where << ": she hides the balloon's picture";
    }
    // The monster standing at a place, the view settled on her.
    void stand(double x, double y) {
        put(x, y);
        stepper->frames(60);
    }
    // The jellyfish moved so that its middle shows at a world point: its parallax shows it away from
    // the view's centre by its scroll ratio times its distance from it.
    void showAt(critters::FloatingCritter& jelly, double x, double y) {
        const QORVector2D& c = qorkit::QORCamera::get_main()->get_position();
        const double r = jelly.get_scrollRatio();
        jelly.setPosition(c.x + (x - c.x) / r, c.y + (y - c.y) / r);
        stepper->frames(2);
    }
    critters::FloatingCritter& jellyfish() {
        auto jellies = all<critters::FloatingCritter>();
        EXPECT_FALSE(jellies.empty());
        return *jellies.front();
    }
    // The half height the jellyfish shows at.
    double halfHeight(critters::FloatingCritter& jelly) { return jelly.getBounds()->height / 2; }
};

struct PlanetDrawOrder : DrawOrder {
    void SetUp() override {
        DrawOrder::SetUp();
        landOn("ea", "plant");
    }
};

struct BalloonGateDrawOrder : DrawOrder {
    void SetUp() override {
        DrawOrder::SetUp();
        landOn("ay", "octopus");
    }
};

TEST_F(PlanetDrawOrder, AJellyfishIsDrawnByWhereItShowsAndNeverOverWhatAChildReads) {
    const Ref<objects::SignPost> sign = all<objects::SignPost>().front();  // the first room's plain sign
    ASSERT_GT(sign->message->get_alpha(), 0) << "the sign shows its text";
    const QORVector2D foot = sign->get_position();
    stand(foot.x + 260, foot.y + 20);
    critters::FloatingCritter& jelly = jellyfish();
    const double h = halfHeight(jelly);
    const QORVector2D feet = monster().get_position();
    const Ref<objects::Balloon> balloon = qorkit::make<objects::Balloon>(nullptr, word("sun"), 1);
    balloon->setPosition(feet.x + 150, feet.y);
    planet->add(balloon.get());
    stepper->frames(2);

    struct Case {
        const char* where;
        double x, y;  // where its middle shows
        const qorkit::QORObject* front;
        const qorkit::QORObject* back;
        const qorkit::display::QORVisual* frontPart = nullptr;  // the part of `front` that must cover it too
    };
    const Case cases[] = {
        {"over the monster's head, its lowest point above her feet", feet.x, feet.y - 60 - h, &monster(), &jelly},
        {"at the monster's feet, its lowest point below them", feet.x, feet.y + h - 20, &jelly, &monster()},
        {"over the sign's board", foot.x, foot.y + objects::SignPost::TEXT_Y, sign.get(), &jelly},
        {"over the sign's foot, its lowest point below it", foot.x, foot.y + h - 20, sign.get(), &jelly},
        {"over the balloon's picture", feet.x + 150, feet.y + objects::Balloon::VIEW_OFFSET, balloon.get(), &jelly,
         balloon->visual},
        {"over the balloon's string, its lowest point below its foot", feet.x + 150, feet.y + h - 30, balloon.get(), &jelly,
         balloon->visual},
    };
    for (const Case& c : cases) {
        showAt(jelly, c.x, c.y);
        EXPECT_TRUE(over(*c.front, *c.back)) << c.where;
        if (c.frontPart) {
            EXPECT_TRUE(partOver(*c.frontPart, *c.back)) << c.where << ": its envelope and string too";
        }
    }
}

TEST_F(PlanetDrawOrder, AJellyfishSortsByItsMiddleNotByTheTipsOfItsTentaclesOrHowItIsTurned) {
    const QORVector2D feet(monster().get_position().x + 200, monster().get_position().y - 40);
    const Ref<critters::Prince> prince = qorkit::make<critters::Prince>();
    planet->add(prince.get());
    prince->setPosition(feet.x, feet.y);
    critters::FloatingCritter& jelly = jellyfish();
    jelly.stopScript();  // held as placed: no turn or stroke of its own
    stepper->frames(70);
    const double h = halfHeight(jelly);
    struct Case {
        const char* where;
        double rotation;
        double dy;  // where its middle shows, below the prince's feet
        bool inFront;
    };
    const Case cases[] = {
        {"over his body, the tips of its tentacles below his feet", 0, -h / 2, false},
        {"turned on its side over his legs", std::numbers::pi / 2, -10, false},
        {"upside down over his legs", std::numbers::pi, -10, false},
        {"its middle below his feet", 0, 10, true},
    };
    for (const Case& c : cases) {
        jelly.set_rotation(c.rotation);
        showAt(jelly, feet.x, feet.y + c.dy);
        EXPECT_EQ(over(jelly, *prince), c.inFront) << c.where;
        EXPECT_EQ(over(*prince, jelly), !c.inFront) << c.where;
    }
}

TEST_F(PlanetDrawOrder, TheChallengeDoorsKeyStandsOnItsFootAndItsCircleLiesUnderTheMonster) {
    const Ref<missions::ChallengeDoor> door = all<missions::ChallengeDoor>().front();
    door->detectionRadius = 0;  // not started: the monster is placed, not walked to it
    // Drawn as part of the door unless it lies on the floor apart from the key.
    Ref<qorkit::QORObject> circle = door;
    for (const auto& o : *planet->objects)
        if (o->name == "magic_circle") circle = o;
    const QORVector2D key = door->get_position();  // the key's foot, the circle's middle
    struct Case {
        const char* where;
        double dy;
        bool inFrontOfTheKey;
    };
    const Case cases[] = {
        {"on the circle in front of the key", 20, true},
        {"on the circle behind the key", -20, false},
        {"before the circle", 60, true},
    };
    for (const Case& c : cases) {
        put(key.x + 10, key.y + c.dy);
        EXPECT_EQ(over(monster(), *door), c.inFrontOfTheKey) << c.where;
        EXPECT_EQ(over(*door, monster()), !c.inFrontOfTheKey) << c.where;
        EXPECT_TRUE(over(monster(), *circle)) << c.where << ": the circle covers her";
    }
}

TEST_F(PlanetDrawOrder, TheMonsterWalkedToTheChallengeDoorStandsInFrontOfItsKey) {
    const Ref<missions::ChallengeDoor> door = all<missions::ChallengeDoor>().front();
    put(door->get_position().x - 120, door->get_position().y);
    ASSERT_EQ(door->_missionState, missions::ChallengeDoor::ACTIVATED);
    ASSERT_TRUE(runUntil([&] { return door->_monsterInPosition; }, 10));
    stepper->frames(2);
    EXPECT_GT(monster().get_position().y, door->get_position().y) << "she stops in front of the key's foot";
    EXPECT_TRUE(over(monster(), *door)) << "the key covers her";
}

TEST_F(PlanetDrawOrder, TheMonsterAtTheChallengeDoorIsSeenWithItsBalloonsAndTheirPictures) {
    const Ref<missions::ChallengeDoor> door = all<missions::ChallengeDoor>().front();
    put(door->get_position().x - 120, door->get_position().y);
    ASSERT_TRUE(runUntil([&] { return door->_monsterInPosition; }, 10));
    ASSERT_TRUE(door->_objects && !door->_objects->empty());
    stepper->frames(2);
    for (const Ref<objects::Balloon>& balloon : *door->_objects) expectSeenTogether(*balloon, "on the circle");
}

TEST_F(BalloonGateDrawOrder, TheMonsterAmongTheGatesBalloonsIsSeenAndSoAreTheirPictures) {
    Ref<doors::ObjectDoor> gate;
    for (const Ref<doors::ObjectDoor>& d : all<doors::ObjectDoor>())
        if (d->_objects) gate = d;
    ASSERT_TRUE(gate) << "the planet has a balloon gate";
    const std::vector<Ref<objects::Balloon>>& balloons = *gate->_objects;
    ASSERT_EQ(balloons.size(), 3u);
    const QORVector2D middle = balloons[1]->get_position();  // the end of its string
    struct Case {
        const char* where;
        double dx, dy;  // her feet from the middle balloon's string's end
    };
    const Case cases[] = {
        {"between two balloons, behind their strings", -60, -45},
        {"behind the middle balloon's picture", 0, -40},
        {"just in front of the strings, her head at the pictures", 0, 15},
    };
    for (const Case& c : cases) {
        put(middle.x + c.dx, middle.y + c.dy);
        for (const Ref<objects::Balloon>& balloon : balloons) expectSeenTogether(*balloon, c.where);
    }
}

}  // namespace

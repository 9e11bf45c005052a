// What a planet draws in front, on the bundle's "ea" planet: a jellyfish drifting in the foreground
// is drawn by where it shows on the screen, in front of what stands above its lowest point there and
// behind what stands below, but never over a balloon or a sign showing its text; the challenge door's
// key stands on its foot, in front of the monster behind it and behind the monster in front of it,
// while its magic circle lies flat under her wherever she stands on it.
#include "PlanetFixture.h"
#include "kq3/world/critters/FloatingCritter.h"
#include "kq3/world/missions/ChallengeDoor.h"
#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/SignPost.h"
#include "kqtest/DrawnOver.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/text/QORText.h"

#include <string>

using namespace kq3::world;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

struct PlanetDrawOrder : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        preloadMissionClips();
        land("kq3/data/planets/ea-map.json", "ea-map", "plant");
    }
    bool over(const qorkit::QORObject& top, const qorkit::QORObject& below) {
        return kqtest::drawnOver(*planet, below, top) != nullptr;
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
    };
    const Case cases[] = {
        {"over the monster's head, its lowest point above her feet", feet.x, feet.y - 60 - h, &monster(), &jelly},
        {"at the monster's feet, its lowest point below them", feet.x, feet.y + h - 20, &jelly, &monster()},
        {"over the sign's board", foot.x, foot.y + objects::SignPost::TEXT_Y, sign.get(), &jelly},
        {"over the sign's foot, its lowest point below it", foot.x, foot.y + h - 20, sign.get(), &jelly},
        {"over the balloon's picture", feet.x + 150, feet.y + objects::Balloon::VIEW_OFFSET, balloon.get(), &jelly},
        {"over the balloon's string, its lowest point below its foot", feet.x + 150, feet.y + h - 30, balloon.get(), &jelly},
    };
    for (const Case& c : cases) {
        showAt(jelly, c.x, c.y);
        EXPECT_TRUE(over(*c.front, *c.back)) << c.where;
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

}  // namespace

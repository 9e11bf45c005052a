// Phonics carriers on an empty planet: carried by the monster, sent home, taken over by a mission,
// banished; and the goblin henchman.
#include "PlanetFixture.h"
#include "kqcore/Chapter.h"
#include "kq3/world/critters/Henchman.h"
#include "kq3/world/objects/PhonicsCarrier.h"
#include "kqcore/phonics/CapsuleView.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

using kq3::world::critters::Henchman;
using kq3::world::objects::PhonicsCarrier;
using qorkit::Ref;

namespace {

struct Carriers : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/world/match_cast.json"});
        land();
    }
    // A marble-like carrier of the word at (x, y) that the monster picks up by walking onto it.
    Ref<PhonicsCarrier> carrier(const std::string& text, double x, double y) {
        Ref<qorkit::sys::flash::Draw> disc = qorkit::make<qorkit::sys::flash::Draw>(0x008888u);
        disc->circle(0, 0, 50);
        Ref<PhonicsCarrier> c = qorkit::make<PhonicsCarrier>(disc, word(text), qorkit::Dynamic(), -1, 80);
        c->set_autoActivate(true);
        c->set_carriable(true);
        c->detectionRadius = 60;
        c->setPosition(x, y);
        planet->add(c.get());
        return c;
    }
    bool home(const PhonicsCarrier& c, double x, double y) {
        return c.get_position().x == x && std::fabs(c.get_position().y - y) <= 15;
    }
};

TEST_F(Carriers, DroppedTheyDriftBackToWhereTheyWereFirstPickedUp) {
    monster().setPosition(300, 500);
    stepper->frames(2);
    Ref<PhonicsCarrier> ant = carrier("ant", 500, 500);
    ASSERT_TRUE(leadMonsterTo(500, 500));
    ASSERT_EQ(monster().carrying, ant);
    EXPECT_EQ(ant->behaviour, PhonicsCarrier::HELD);
    EXPECT_EQ(ant->homePosition.x, 500);
    // Held by the monster it hangs 100 above it, whatever its motor does.
    EXPECT_EQ(ant->parent, &monster());
    EXPECT_EQ(ant->get_position().x, 0);
    EXPECT_EQ(ant->get_position().y, -100);

    ASSERT_TRUE(leadMonsterTo(300, 650));
    EXPECT_EQ(monster().carrying, ant);
    monster().set_carrying(nullptr);
    EXPECT_EQ(ant->behaviour, PhonicsCarrier::DRIFT_TO_HOME_POSITION);
    EXPECT_TRUE(ant->busy);  // not caught again on its way
    ASSERT_TRUE(runUntil([&] { return ant->behaviour == PhonicsCarrier::IDLE; }));
    EXPECT_FALSE(ant->busy);
    EXPECT_TRUE(home(*ant, 500, 500)) << ant->get_position().x << "," << ant->get_position().y;

    // Picked up elsewhere, it still goes back to the first place.
    ant->setPosition(200, 300);
    monster().set_carrying(ant.get());
    monster().set_carrying(nullptr);
    ASSERT_TRUE(runUntil([&] { return ant->behaviour == PhonicsCarrier::IDLE; }));
    EXPECT_TRUE(home(*ant, 500, 500));
    // Unless a mission has moved its home.
    ant->homePosition.set(400, 400);
    monster().set_carrying(ant.get());
    monster().set_carrying(nullptr);
    ASSERT_TRUE(runUntil([&] { return ant->behaviour == PhonicsCarrier::IDLE; }));
    EXPECT_TRUE(home(*ant, 400, 400));
}

TEST_F(Carriers, AMissionCanHangThemTakeThemOverAndBanishThem) {
    Ref<PhonicsCarrier> sun = carrier("sun", 600, 300);
    EXPECT_EQ(sun->text(), std::optional<std::string>("sun"));
    // Hung from an object, it chases a point 100 above it.
    Ref<qorkit::QORObject> hook = qorkit::make<qorkit::QORObject>();
    hook->setPosition(900, 500);
    planet->add(hook.get());
    sun->behaviour = PhonicsCarrier::HELD;
    sun->attachedTo = hook.get();
    ASSERT_TRUE(runUntil([&] { return std::hypot(sun->get_position().x - 900, sun->get_position().y - 400) <= 20; }));
    stepper->frames(4);
    EXPECT_EQ(sun->get_rotation(), 0);

    // Taken over, it stays the mission's when dropped, but busy until the mission enables it.
    sun->attachedTo = nullptr;
    sun->behaviour = PhonicsCarrier::CONTROLLED;
    sun->motor->set_velocity(qorkit::geom::QORVector2D(0, 0));  // the mission moves it now
    sun->set_rotation(0.5);
    sun->dropped(&monster());
    stepper->frames(2);
    EXPECT_EQ(sun->behaviour, PhonicsCarrier::CONTROLLED);
    EXPECT_TRUE(sun->busy);
    EXPECT_EQ(sun->view->get_rotation(), -0.5);  // its text stays upright
    sun->enable();
    EXPECT_FALSE(sun->busy);

    // Banished, even by "false": after a second's pause it rises a screen height while it fades.
    const double y = sun->get_position().y;
    sun->set_banished(false);
    EXPECT_TRUE(sun->banished);
    stepper->frames(50);
    EXPECT_EQ(sun->get_alpha(), 1);
    ASSERT_TRUE(runUntil([&] { return sun->get_alpha() == 0; }, 3));
    EXPECT_EQ(sun->get_position().y, y - 600);
    EXPECT_EQ(sun->world, planet.get());  // gone from sight, not from the world

    sun->view.reset();
    EXPECT_FALSE(sun->text());
}

TEST_F(Carriers, AHenchmanIsAGoblinHoldingItsCapsule) {
    Ref<Henchman> goblin = qorkit::make<Henchman>(word("pan"), qorkit::Dynamic(0));
    auto* clip = dynamic_cast<qorkit::display::QORClip*>(goblin->visual->asset.get());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->data->className, std::optional<std::string>(Henchman::CLIP));
    EXPECT_EQ(goblin->view->width(), 80);
    EXPECT_EQ(goblin->view->height(), 80);
    goblin->setPosition(400, 400);
    planet->add(goblin.get());
    EXPECT_EQ(goblin->view->get_position().x, -38);
    EXPECT_EQ(goblin->view->get_position().y, -46);
    EXPECT_EQ(goblin->text(), std::optional<std::string>("pan"));
    goblin->flip();
    EXPECT_TRUE(goblin->get_flipHorizontal());
    EXPECT_TRUE(goblin->view->get_flipHorizontal());
}

}  // namespace

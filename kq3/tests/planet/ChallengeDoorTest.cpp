/*
 * Tests the challenge gate: what its first activation in a run does, and how later ones are
 * shortened. The fixture lands on a planet, and door() creates a gate from a small JSON definition
 * and adds it to that planet. The first gate is set off by standing the monster near it and is
 * followed through narration, completion and the freeing of its balloons. In the second test two
 * gates are activated by direct calls, to show that the narration belongs to the first one alone.
 */
#include "PlanetFixture.h"
#include "kq3/world/missions/ChallengeDoor.h"
#include "kq3/world/objects/Balloon.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"

#include <cmath>

using kq3::world::missions::ChallengeDoor;
using kq3::world::objects::Balloon;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

struct ChallengeDoors : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        land();
    }
    // Goes through the general object factory with a class name, the way a gate described in data
    // would be made, and not through a constructor. The message asks for two of the three words,
    // so one balloon is not asked for.
    Ref<ChallengeDoor> door(double x = 900, double y = 500) {
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(
            R"({"class": "kq3.world.missions.ChallengeDoor", "attributes": "auto_activate", "detection_radius": 150,
                "properties": {"text": "Bring the sun and the ant.", "words": ["sun", "ant", "tap"]}})"));
        type->link(kqcore::Content::data());
        Ref<ChallengeDoor> d = qorkit::cast<ChallengeDoor>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
        d->setPosition(x, y);
        planet->add(d.get());
        return d;
    }
    bool locked() { return planet->monsterController->_controlState == kqcore::world::MonsterController::LOCKED; }
    // Judged by where the container is, not by a flag. It takes time to slide into view, so the
    // tests step some frames before asking.
    bool notificationShown() { return planet->ui->_notificationContainer->get_position().y < 600; }
    std::size_t chests() {
        std::size_t n = 0;
        for (const auto& o : *planet->objects) n += dynamic_cast<kqcore::objects::TreasureChest*>(o.get()) != nullptr;
        return n;
    }
};

TEST_F(ChallengeDoors, TheFirstOfARunExplainsItselfWhileItsBalloonsWaitOnAHalfRing) {
    Ref<ChallengeDoor> d = door();
    // 120 left of the gate and so inside its detection radius of 150; with auto_activate nothing
    // else is needed to set it off.
    monster().setPosition(900 - 120, 500);
    stepper->frames(3);
    ASSERT_EQ(d->_missionState, ChallengeDoor::ACTIVATED);
    EXPECT_FALSE(d->givesTreasure);
    EXPECT_TRUE(locked());
    ASSERT_TRUE(d->_objects);
    ASSERT_EQ(d->_objects->size(), 3u);
    // Right of, straight below and left of the gate, 220 points from its centre.
    const double expected[][2] = {{900 + 220, 500}, {900, 500 + 220}, {900 - 220, 500}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Balloon& b = *(*d->_objects)[i];
        EXPECT_NEAR(b.get_position().x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(b.get_position().y, expected[i][1], 1e-9) << i;
        EXPECT_TRUE(b.busy) << i;
        EXPECT_EQ(b.delegate, d.get());
        EXPECT_EQ(b.world, planet.get());
    }
    EXPECT_EQ((*d->_objects)[1]->view->data, word("ant"));
    EXPECT_EQ(planet->ui->_notificationCapsuleView->get_text(), std::optional<std::string>("Bring the sun and the ant."));
    // After a second the camera has finished zooming while the narration is still going, so the
    // monster stays locked and the message hidden.
    stepper->frames(60);
    EXPECT_NEAR(planet->cameraController->get_zoom(), ChallengeDoor::ZOOM, 1e-6);
    EXPECT_FALSE(notificationShown());
    EXPECT_TRUE(locked());
    EXPECT_FALSE(d->get_complete());
    // After the narration: complete, the message shown, the balloons free, no treasure.
    ASSERT_TRUE(runUntil([&] { return d->get_complete(); }, 30));
    EXPECT_FALSE(locked());
    EXPECT_FALSE(d->interactionLock);
    for (const auto& b : *d->_objects) EXPECT_FALSE(b->busy);
    stepper->frames(40);
    EXPECT_TRUE(notificationShown());
    EXPECT_EQ(chests(), 0u);
    // A caught balloon that is dropped drifts back to its place on the half ring.
    Balloon& sun = *(*d->_objects)[0];
    // Carried to (1000, 700), about 233 from the balloon's place at (1120, 500), so it has a real
    // way to go back.
    monster().setPosition(1000, 700);
    monster().set_carrying(&sun);
    stepper->frames(30);
    monster().set_carrying(nullptr);
    // Both conditions count: the balloon must be free to catch again and within 20 of its place,
    // as it drifts there and need not stop on the exact point.
    ASSERT_TRUE(runUntil([&] { return !sun.busy && std::hypot(sun.get_position().x - 1120, sun.get_position().y - 500) < 20; }, 10));
}

TEST_F(ChallengeDoors, LaterOnesInTheSameRunSkipTheNarration) {
    Ref<ChallengeDoor> first = door(900, 500);
    Ref<ChallengeDoor> second = door(1700, 500);
    // The monster isn't moved to either gate. The direct call sets off the one that is meant,
    // whatever the distance.
    first->activate(&monster());
    EXPECT_FALSE(first->get_complete());
    // The count belongs to the class and not to one gate, so a 1 here also shows that it stood at
    // 0 when the test began.
    EXPECT_EQ(ChallengeDoor::playCount(), 1);
    second->activate(&monster());
    // Read with no frame stepped in between: the second gate is complete by the time activate()
    // returns, while the first one is left in its narration.
    EXPECT_TRUE(second->get_complete());
    EXPECT_EQ(ChallengeDoor::playCount(), 2);
    for (const auto& b : *second->_objects) EXPECT_FALSE(b->busy);
    stepper->frames(40);
    EXPECT_TRUE(notificationShown());
    EXPECT_EQ(chests(), 0u);
}

}  // namespace

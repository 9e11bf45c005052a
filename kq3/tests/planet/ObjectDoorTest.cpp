/*
 * Tests gates in a room's east wall that open for words, either by tapping balloons hung in a row
 * above the gate or by bringing balloons to it. Each test lands first, builds a room from JSON and
 * takes its only door, then feeds it taps or arrivals and waits for busy to clear between
 * narrations. Progress is kept in _orderedIndex, the number of words given in order so far. A
 * wrong tap sets it back to zero, while a wrong delivery leaves it alone.
 */
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/RoomProperties.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kq3/world/objects/Balloon.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/geom/QORPolygon.h"

using kq3::world::Room;
using kq3::world::doors::ObjectDoor;
using kq3::world::objects::Balloon;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

struct Gates : kq3_test::PlanetFixture {
    // The east gate of a room at (800, 500) described by the JSON.
    Ref<ObjectDoor> gate(const std::string& door) {
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(
            R"({"class": "kq3.world.Room", "properties": {"door_style": "crystal", "doors": {"e": )" + door + "}}}"));
        type->link(kqcore::Content::data());
        room = qorkit::cast<Room>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
        room->setPosition(800, 500);
        planet->add(room.get());
        return qorkit::cast<ObjectDoor>(room->_doors[0]);
    }
    Ref<Balloon> carried(const std::string& text) {
        Ref<Balloon> b = qorkit::make<Balloon>(nullptr, word(text), 1);
        b->setPosition(monster().get_position().x, monster().get_position().y);
        // The balloon joins the planet before it is carried, so a null world later shows that the
        // gate took it away.
        planet->add(b.get());
        monster().set_carrying(b.get());
        return b;
    }
    // Stands in for walking up. Clearing the flag first makes each call a fresh entry, so the
    // monster can arrive repeatedly without moving.
    void arrive(ObjectDoor& door) {
        door.monsterInRadius = false;
        door.monsterEnteredRadius(&monster());
    }
    bool locked() { return planet->monsterController->_controlState == kqcore::world::MonsterController::LOCKED; }
    std::optional<std::string> notificationText() { return planet->ui->_notificationCapsuleView->get_text(); }
    // The panel slides, so tests run some frames before asking; its text can be set while it is
    // out of sight.
    bool notificationShown() { return planet->ui->_notificationContainer->get_position().y < 600; }
    Ref<Room> room;
};

TEST_F(Gates, ABalloonGateOpensWhenItsBalloonsAreTappedInOrder) {
    land();
    // Three words hang above the gate but only two are in the sequence; "sun" is there to be
    // tapped wrongly.
    Ref<ObjectDoor> door = gate(R"({"text": "Tap the ant, then the tap.", "door_words": ["sun", "ant", "tap"],
                                    "correct_sequence": ["ant", "tap"]})");
    const double gx = door->get_position().x, gy = door->get_position().y;
    ASSERT_TRUE(door->_objects);
    ASSERT_EQ(door->_objects->size(), 3u);
    EXPECT_EQ(door->detectionRadius, 100);
    for (int i = 0; i < 3; ++i) {
        const Balloon& b = *(*door->_objects)[static_cast<std::size_t>(i)];
        // The row is centred on the gate in the order of door_words: "sun" at gx - 120, "ant" at
        // gx, "tap" at gx + 120.
        EXPECT_EQ(b.get_position().x, gx - 120 + 120 * i);
        EXPECT_EQ(b.get_position().y, gy - ObjectDoor::BALLOON_RISE);
        EXPECT_TRUE(b.busy);  // not tappable before the gate has explained itself
        EXPECT_FALSE(b.get_detector());
        EXPECT_TRUE(b.get_directlyActivatable());
    }
    monster().setPosition(gx - 60, gy);
    stepper->frames(3);
    ASSERT_TRUE(door->_monster);
    EXPECT_TRUE(locked());
    // The intro and the reminder play, then the message shows and the balloons wake.
    ASSERT_TRUE(runUntil([&] { return door->busy; }, 30));
    ASSERT_TRUE(runUntil([&] { return !(*door->_objects)[0]->busy; }, 30));
    EXPECT_FALSE(door->busy);
    EXPECT_EQ(notificationText(), std::optional<std::string>("Tap the ant, then the tap."));
    stepper->frames(40);
    EXPECT_TRUE(notificationShown());

    Balloon& sun = *(*door->_objects)[0];
    Balloon& ant = *(*door->_objects)[1];
    Balloon& tap = *(*door->_objects)[2];
    // A right word out of turn resets the row and restarts the sequence.
    door->tappedBalloon(&ant, &monster());
    EXPECT_EQ(door->_orderedIndex, 1);
    // "sun" is not in the sequence at all, and tapping it costs the "ant" already counted: the
    // index drops from 1 to 0.
    door->tappedBalloon(&sun, &monster());
    EXPECT_EQ(door->_orderedIndex, 0);
    // No frame has run since the tap, so the balloon is back in its place at once and does not
    // drift there.
    EXPECT_EQ(ant.get_position().x, gx);
    EXPECT_EQ(ant.get_position().y, gy - ObjectDoor::BALLOON_RISE);
    EXPECT_TRUE(door->busy);  // the wrong-answer narration and the reminder
    ASSERT_TRUE(runUntil([&] { return !door->busy; }, 30));
    // A wrong tap does not release the monster; this gate holds it until it opens.
    EXPECT_TRUE(locked());
    // Tapped on screen, in order: the gate opens after the last one and lets the monster go.
    stepper->frames(20);
    // The tap lands 60 above the balloon's position and must still hit it.
    tapWorld(ant.get_position().x, ant.get_position().y - 60);
    EXPECT_EQ(door->_orderedIndex, 1);
    EXPECT_FALSE(door->open);
    stepper->frames(30);
    tapWorld(tap.get_position().x, tap.get_position().y - 60);
    EXPECT_TRUE(door->open);
    EXPECT_EQ(door->collisionShape, nullptr);
    EXPECT_FALSE(door->_objects);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(door->busy);
}

TEST_F(Gates, ADeliveryGateTakesItsWordsInOrderAndKeepsWhatWasDelivered) {
    land();
    Ref<ObjectDoor> door = gate(R"({"text": "Bring the ant and the tap.", "correct_sequence": ["ant", "tap"]})");
    // Without door_words there is no row of balloons; the words have to be brought.
    EXPECT_FALSE(door->_objects);
    EXPECT_TRUE(door->orderedRequirements);
    monster().setPosition(door->get_position().x - 150, door->get_position().y);
    // Empty-handed: a reminder, and the monster is let go again.
    arrive(*door);
    EXPECT_TRUE(locked());
    ASSERT_TRUE(runUntil([&] { return !door->busy; }, 30));
    EXPECT_FALSE(locked());
    // The first word counts; a wrong second delivery keeps it counted.
    Ref<Balloon> ant = carried("ant");
    arrive(*door);
    EXPECT_EQ(door->_orderedIndex, 1);
    // The gate takes a right word out of the world and out of the monster's hands.
    EXPECT_EQ(ant->world, nullptr);
    EXPECT_FALSE(monster().carrying);
    Ref<Balloon> sun = carried("sun");
    arrive(*door);
    EXPECT_EQ(door->_orderedIndex, 1);
    EXPECT_FALSE(door->open);
    // The narration must end before the next delivery is tried.
    ASSERT_TRUE(runUntil([&] { return !door->busy; }, 30));
    Ref<Balloon> tap = carried("tap");
    arrive(*door);
    EXPECT_TRUE(door->open);
    EXPECT_EQ(door->collisionShape, nullptr);
}

TEST_F(Gates, AOneWordGateOpensForThatWordFromAnySource) {
    land();
    // A plain string in place of an object is short for a gate with that one word as its
    // requirement.
    Ref<ObjectDoor> door = gate(R"("pan")");
    ASSERT_EQ(door->requirements.size(), 1u);
    EXPECT_EQ(door->requirements[0], word("pan"));
    // With no word offered the answer is a plain no, so a null word must be accepted.
    EXPECT_TRUE(door->isRequirementMet(&monster(), nullptr) == false);
    Ref<Balloon> pan = carried("pan");
    EXPECT_TRUE(door->isRequirementMet(&monster(), word("pan").get()));
    arrive(*door);
    EXPECT_TRUE(door->open);
}

TEST_F(Gates, LaterWeeksSkipTheWontOpenNarrationAndKeepTheMessageHidden) {
    land();
    Ref<ObjectDoor> door = gate(R"({"text": "Look for clues.", "correct_sequence": ["ant"], "inWeeks9_31": true})");
    Ref<Balloon> sun = carried("sun");
    arrive(*door);
    // The wrong answer goes straight to the reminder: poke, then the later-weeks narration.
    ASSERT_TRUE(runUntil([&] { return !door->busy; }, 30));
    // The text is set even though the panel stays hidden, so the text alone does not prove that a
    // message is showing.
    EXPECT_EQ(notificationText(), std::optional<std::string>("Look for clues."));
    // As many frames as the balloon gate's message was given to appear; checking sooner could miss
    // a panel still on its way in.
    stepper->frames(40);
    EXPECT_FALSE(notificationShown());
}

}  // namespace

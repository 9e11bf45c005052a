// A hint the sage gives in one room leaves with it: come into the next room, the notification tells
// that room's task (its balloon gate's note, once she is near enough for the gate's balloons to be
// seen; the planet's task until then), or the planet's own task from its intro where the room asks
// nothing of its own, and a gate without a note of its own never brings the old hint back.
#include "PlanetFixture.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/Mission.h"

using kq3::world::Room;
using qorkit::Ref;

namespace {

struct RoomHint : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        preloadMissionClips();
    }
    std::optional<std::string> hint() { return planet->ui->_notificationCapsuleView->get_text(); }
    bool shown() { return planet->ui->_notificationContainer->get_position().y < 600; }
};

TEST_F(RoomHint, LeavesWithItsRoom) {
    // Rooms in a row: the intro, the message book and balloon gate, the super jump, the knowledge
    // tree, the recipe book with a gate that needs "mice", the spellbook end.
    land("kq3/data/planets/c2-map.json", "c2-map", "crystal");
    const auto rooms = all<Room>();
    ASSERT_EQ(rooms.size(), 6u);
    const Ref<kqcore::world::missions::Mission> intro = rooms[0]->currentMission;
    put(intro->get_position().x, intro->get_position().y);
    ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 120));
    const std::optional<std::string> planetTask = hint();
    ASSERT_TRUE(planetTask);
    // The balloon gate's note once she has walked on towards it, its balloons coming into view.
    auto* balloonGate = dynamic_cast<kq3::world::doors::ObjectDoor*>(rooms[1]->_doors[0].get());
    ASSERT_TRUE(balloonGate && balloonGate->_ownsBalloons);
    put(rooms[1]->get_position().x - 300, rooms[1]->get_position().y - 15);
    stepper->frames(40);
    EXPECT_EQ(hint(), planetTask);
    put(balloonGate->get_position().x - 150, balloonGate->get_position().y);
    stepper->frames(40);
    EXPECT_EQ(hint(), std::optional<std::string>("Tap the circus, then tap the pencil."));
    EXPECT_TRUE(shown());
    const std::string treeHint = "Go up to the tree, and hear it.";
    struct Case {
        const char* room;
        std::size_t index;
        std::optional<std::string> task;
    };
    for (const Case& c : {Case{"the balloon gate's room", 1, planetTask}, Case{"the recipe book's room", 4, planetTask}}) {
        SCOPED_TRACE(c.room);
        // The knowledge tree's hint up in its room, away from the tree's reach.
        put(rooms[3]->get_position().x - 300, rooms[3]->get_position().y - 15);
        planet->ui->showNotification(treeHint);
        stepper->frames(10);
        // Come in through the room's west gate.
        put(rooms[c.index]->get_position().x - 300, rooms[c.index]->get_position().y - 15);
        stepper->frames(40);
        EXPECT_EQ(hint(), c.task);
        EXPECT_TRUE(shown());
    }
    // The recipe room's gate, reached without the mice, reminds the child and shows the room's hint.
    auto* gate = dynamic_cast<kq3::world::doors::ObjectDoor*>(rooms[4]->_doors[0].get());
    ASSERT_TRUE(gate);
    put(gate->get_position().x - 60, gate->get_position().y);
    ASSERT_TRUE(runUntil([&] { return gate->busy; }, 3));
    ASSERT_TRUE(runUntil([&] { return !gate->busy; }, 30));
    EXPECT_EQ(hint(), planetTask);
    EXPECT_TRUE(shown());
}

}  // namespace

// The henchmen mission played through the pointer: the goblins stand on a half ring round the
// mission, the message names the one to tap each round, a wrong goblin lunges and the narrator asks
// for the message to be read again, and after the last round the others leave and the gate opens.
// Records whose rounds cannot all be won end the mission instead of holding the monster for ever.
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/critters/Henchman.h"
#include "kq3/world/doors/Door.h"
#include "kq3/world/missions/Henchmen.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/UIController.h"

#include <cmath>

using kq3::world::Room;
using kq3::world::critters::Henchman;
using kq3::world::missions::Henchmen;
using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

constexpr double RX = 1300, RY = 500;  // where the room and its mission stand

struct HenchmenMission : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/world/match_cast.json"});
        land();
    }
    // A room holding a henchmen mission with these properties, its goblins fallen into place.
    Ref<Henchmen> place(const std::string& properties) {
        room = addRoom(R"({"door_style": "creepy", "doors": {"e": 0},
                           "missions": {"class": "kq3.world.missions.Henchmen", "properties": )" + properties + "}}",
                       RX, RY);
        Ref<Henchmen> h = qorkit::cast<Henchmen>(room->currentMission);
        EXPECT_TRUE(h);
        stepper->frames(90);  // every goblin has dropped onto its place
        return h;
    }
    // Activated and walked into place; with `settle`, also waits until taps count.
    Ref<Henchmen> start(const std::string& properties, bool settle = true) {
        Ref<Henchmen> h = place(properties);
        monster().setPosition(RX, RY + 100);
        h->activate(&monster());
        if (settle) {
            EXPECT_TRUE(runUntil([&] { return h->_missionState == Henchmen::STARTED && !h->interactionLock; }, 60));
        }
        return h;
    }
    static std::string textOf(const Henchman& g) {
        return g.view && g.view->data ? g.view->data->get_text().value_or("") : std::string();
    }
    Ref<Henchman> goblin(const Henchmen& h, const std::string& text) {
        for (const auto& g : h._objects) {
            if (textOf(*g) == text) return g;
        }
        throw std::runtime_error("no goblin " + text);
    }
    // Taps the goblin's body; the place is read before the tap, as the child sees it.
    void tap(Henchman& g) {
        Ref<QORVector2D> at = g.convertLocalToWorld(QORVector2D(20, -40));
        tapWorld(at->x, at->y);
    }
    bool notificationShown() { return planet->ui->_notificationContainer->get_position().y < 600; }
    Ref<Room> room;
};

TEST_F(HenchmenMission, GoblinsStandOnTheUpperHalfRingFromTheLeft) {
    struct Case { std::string words; std::vector<std::pair<double, double>> places; };
    const double r = Henchmen::OBJECT_RADIUS_FROM_PLAYER;
    for (const Case& c : {Case{R"(["cat"])", {{-r, 50}}},
                          Case{R"(["cat", "sun", "hat"])", {{-r, 50}, {0, 50 - r}, {r, 50}}}}) {
        Ref<Henchmen> h = place(R"({"words": )" + c.words + R"(, "correct_words": ["cat"]})");
        ASSERT_EQ(h->_objects.size(), c.places.size()) << c.words;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_NEAR(h->_objects[i]->get_position().x, c.places[i].first, 1e-6) << c.words << " " << i;
            EXPECT_NEAR(h->_objects[i]->get_position().y, c.places[i].second, 1e-6) << c.words << " " << i;
            EXPECT_EQ(h->_objects[i]->parent, h.get());
        }
        EXPECT_EQ(h->_correctObject, h->_objects[0]);
        EXPECT_TRUE(h->_objects[0]->visual && h->_objects[0]->visual->asset) << "the goblin clip is in the bundle";
        room->kill();
    }
}

TEST_F(HenchmenMission, ARoundPerCorrectWordWhileWrongGoblinsOnlyCostTime) {
    Ref<Henchmen> h = start(R"({"text": "Scare the sun, then the hat.", "words": ["cat", "sun", "hat"],
                                "correct_words": ["sun", "hat"]})", false);
    EXPECT_EQ(h->type, std::optional<std::string>("henchmen"));
    Ref<Henchman> cat = goblin(*h, "cat"), sun = goblin(*h, "sun"), hat = goblin(*h, "hat");
    // A tap during the intro is ignored; the message shows once it has been told.
    ASSERT_TRUE(runUntil([&] { return h->_missionState == Henchmen::STARTED; }, 20));
    ASSERT_TRUE(h->interactionLock);
    EXPECT_FALSE(notificationShown());
    tap(*sun);
    ASSERT_TRUE(runUntil([&] { return !h->interactionLock; }, 60));
    EXPECT_EQ(h->_roundsCompleted, 0);
    EXPECT_FALSE(sun->banished);
    EXPECT_EQ(h->_roundsRequired, 2);
    EXPECT_EQ(planet->ui->_notificationCapsuleView->get_text(), std::optional<std::string>("Scare the sun, then the hat."));
    stepper->frames(30);
    EXPECT_TRUE(notificationShown());

    // The monster keeps turning towards the finger.
    for (const double dx : {-300.0, 300.0}) {
        QORVector2D s;
        planet->camera->worldToViewport(QORVector2D(monster().get_position().x + dx, monster().get_position().y), s);
        input->mouseMove(s.x, s.y);
        stepper->frames(3);
        EXPECT_EQ(monster().facing, dx < 0 ? 2 : 6) << dx;  // west, east
    }

    // A wrong goblin lunges at the monster and goes back; the round stays.
    const QORVector2D catHome = cat->get_position();
    tap(*cat);
    EXPECT_TRUE(h->interactionLock);
    ASSERT_TRUE(runUntil([&] { return std::hypot(cat->get_position().x, cat->get_position().y) < 20; }, 2)) << "no lunge";
    tap(*sun);  // ignored while the reminder runs
    EXPECT_FALSE(sun->banished);
    ASSERT_TRUE(runUntil([&] { return !h->interactionLock; }, 60));
    EXPECT_NEAR(cat->get_position().x, catHome.x, 1);
    EXPECT_NEAR(cat->get_position().y, catHome.y, 5);  // give or take the shiver
    EXPECT_EQ(h->_roundsCompleted, 0);
    EXPECT_FALSE(cat->banished);

    // The right goblin is banished; the next round begins half a second later.
    tap(*sun);
    EXPECT_TRUE(sun->banished);
    EXPECT_EQ(h->_roundsCompleted, 1);
    tap(*hat);  // ignored during the pause
    EXPECT_FALSE(hat->banished);
    ASSERT_TRUE(runUntil([&] { return !h->interactionLock; }, 2));
    EXPECT_EQ(h->_correctObject, hat);
    tap(*sun);  // still standing scared where it was: gone for the game
    EXPECT_FALSE(h->interactionLock);
    EXPECT_EQ(h->_roundsCompleted, 1);

    // The last round: the goblin never asked for rises away, then the ceremony and the gate.
    tap(*hat);
    EXPECT_TRUE(hat->banished);
    ASSERT_TRUE(runUntil([&] { return cat->get_alpha() == 0; }, 2));
    EXPECT_FALSE(h->get_complete());
    ASSERT_TRUE(runUntil([&] { return h->get_complete(); }, 5));
    EXPECT_TRUE(h->_objects.empty());
    EXPECT_FALSE(h->_correctObject);
    EXPECT_EQ(cat->world, nullptr);
    EXPECT_TRUE(room->_doors[0]->open);
    EXPECT_TRUE(planet->monsterController->get_userControlled());
}

TEST_F(HenchmenMission, TheIntroPlaysForTheFirstMissionOfTheRunOnly) {
    Ref<Henchmen> first = start(R"({"words": ["cat"], "correct_words": ["cat"]})");
    tap(*first->_objects[0]);
    ASSERT_TRUE(runUntil([&] { return first->get_complete(); }, 10));
    room->kill();
    Ref<Henchmen> second = start(R"({"text": "Again!", "words": ["cat", "sun"], "correct_words": ["sun"]})", false);
    ASSERT_TRUE(runUntil([&] { return second->_missionState == Henchmen::STARTED; }, 20));
    EXPECT_FALSE(second->interactionLock) << "taps count at once";
    stepper->frames(30);
    EXPECT_TRUE(notificationShown());
}

// Each round needs a goblin still standing that shows its word; a round without one ends the
// mission, with the rounds won so far.
TEST_F(HenchmenMission, RoundsWithoutAStandingGoblinOfTheirWordEndTheMission) {
    struct Case { const char* properties; int taps; int roundsWon; };
    for (const Case& c : {
             // Two goblins of one word: the second round takes the one left, not the banished one.
             Case{R"({"words": ["sun", "cat", "sun"], "correct_words": ["sun", "sun"]})", 2, 2},
             // One goblin asked for twice: once banished it is never the answer again.
             Case{R"({"words": ["cat", "sun"], "correct_words": ["sun", "sun"]})", 1, 1},
             Case{R"({"words": ["cat", "sun"], "correct_words": ["sun", "dog"]})", 1, 1},
             Case{R"({"words": ["cat", "sun"], "correct_words": ["dog"]})", 0, 0},
             Case{R"({"words": ["cat", "sun"]})", 0, 0},
             Case{R"({"correct_words": ["sun"]})", 0, 0},
         }) {
        SCOPED_TRACE(c.properties);
        Ref<Henchmen> h = start(c.properties, c.taps > 0);
        for (int i = 0; i < c.taps; ++i) {
            ASSERT_TRUE(h->_correctObject);
            ASSERT_FALSE(h->_correctObject->banished);
            tap(*h->_correctObject);
            ASSERT_TRUE(runUntil([&] { return !h->interactionLock || h->get_complete(); }, 5));
        }
        ASSERT_TRUE(runUntil([&] { return h->get_complete(); }, 10)) << "the mission waits for ever";
        EXPECT_EQ(h->_roundsCompleted, c.roundsWon);
        EXPECT_TRUE(planet->monsterController->get_userControlled());
        room->kill();
    }
}

}  // namespace

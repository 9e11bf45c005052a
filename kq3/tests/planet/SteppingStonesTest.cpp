// The stepping-stones crossing played through injected taps: the turtles' layout and the hidden
// word, right and wrong jumps in both modes, meanies knocking the monster back, the far bank that
// completes the room's mission, and records that hold nothing to spell.
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kqcore/Chapter.h"
#include "kq3/world/doors/Door.h"
#include "kq3/world/missions/SteppingStones.h"
#include "kq3/world/missions/SteppingStonesProperties.h"
#include "kq3/world/objects/Balloon.h"
#include "kqcore/Log.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/tween/QORTween.h"

#include <filesystem>

using kq3::world::Room;
using kq3::world::missions::SteppingStones;
using qorkit::Dynamic;
using qorkit::Ref;
using Turtle = SteppingStones::Turtle;

namespace {

constexpr double ROOM_X = 800, ROOM_Y = 500;

struct Crossing : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/objects/stepping_stones.json"});
    }
    // A room at (800, 500) whose mission is the crossing the properties describe.
    Ref<SteppingStones> mission(const std::string& properties) {
        if (!planet) land();
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(
            R"({"class": "kq3.world.Room", "properties": {"door_style": "crystal", "doors": {"e": 0},
                "missions": {"class": "kq3.world.missions.SteppingStones", "attributes": "auto_activate",
                             "detection_radius": 150, "properties": )" + properties + "}}}"));
        type->link(kqcore::Content::data());
        room = qorkit::cast<Room>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
        room->setPosition(ROOM_X, ROOM_Y);
        planet->add(room.get());
        stones = qorkit::cast<SteppingStones>(room->currentMission);
        return stones;
    }
    // Into the mission's radius, then up to the entry point, until the first column can be chosen.
    void walkIn() {
        put(ROOM_X - 100, ROOM_Y);
        ASSERT_EQ(stones->_missionState, SteppingStones::ACTIVATED);
        put(ROOM_X + 300, ROOM_Y);
        ASSERT_TRUE(runUntil([&] { return choosable(0); }, 60)) << "the intro never ended";
    }
    std::vector<Turtle> column(int c) {
        std::vector<Turtle> out;
        for (const Turtle& t : *stones->_objects)
            if (t->index == c) out.push_back(t);
        return out;
    }
    Turtle right(int c) { return (*stones->_correctObjects)[static_cast<std::size_t>(c)]; }
    Turtle wrong(int c) {
        for (const Turtle& t : column(c))
            if (t != right(c)) return t;
        return nullptr;
    }
    bool choosable(int c) {
        return stones->_objects && !stones->interactionLock && !stones->_jumping && right(c)->get_alpha() == 1;
    }
    // Held for a few game updates, so the press is seen however the frames fall on the game's step.
    void tap(const Turtle& t) {
        qorkit::geom::QORVector2D s;
        planet->camera->worldToViewport(t->get_position(), s);
        input->mouseDown(s.x, s.y);
        stepper->frames(6);
        input->mouseUp(s.x, s.y);
        stepper->frames(2);
    }
    // A tap on the turtle, then until the landing has been judged and the next choice is open.
    void jump(const Turtle& t, int nextColumn) {
        ASSERT_TRUE(choosable(t->index) || !stones->_landingStone);
        tap(t);
        ASSERT_TRUE(stones->_jumping || stones->get_complete());
        ASSERT_TRUE(runUntil([&] { return stones->get_complete() || choosable(nextColumn); }, 60));
    }
    bool matchesGolden(const char* name) {
        return kqtest::matchesGolden(*stepper->host().captureFrame(), std::filesystem::path(KQ_TEST_DIR) / "golden" / name);
    }
    std::string balloonText() { return stones->_balloon->view->get_text().value_or(""); }
    bool onto(const qorkit::QORObject& o, double within = 1) {
        return std::abs(monster().get_position().x - o.get_position().x) < within &&
               std::abs(monster().get_position().y - o.get_position().y) < within;
    }

    Ref<Room> room;
    Ref<SteppingStones> stones;
};

TEST_F(Crossing, LaysOutItsTurtlesAndHidesTheWordInLookMode) {
    mission(R"({"words": ["lamp"], "correctgpcs": ["l", "a", "m", "p"],
                "gpcs": ["l", "s", "t",  "n", "a", "d",  "i", "g", "m",  "p", "c", "k"]})");
    ASSERT_TRUE(stones);
    EXPECT_EQ(*stones->type, "stepping_stones");
    ASSERT_TRUE(stones->_steppingStoneProperties);
    EXPECT_EQ(stones->_steppingStoneProperties->lookOrSound, "look");
    EXPECT_EQ(stones->_steppingStoneProperties->meanieCount, 0);
    EXPECT_FALSE(stones->givesTreasure);
    put(ROOM_X - 100, ROOM_Y);
    ASSERT_TRUE(stones->_objects);
    ASSERT_EQ(stones->_objects->size(), 12u);
    ASSERT_EQ(stones->_correctObjects->size(), 4u);
    EXPECT_EQ(stones->_spacing, 187.5);
    const double ex = ROOM_X + 350;
    EXPECT_EQ(stones->_entryPoint->get_position().x, ex);
    EXPECT_EQ(stones->_exitPoint->get_position().x, ROOM_X + 1250);
    const double columns[] = {170, 357.5, 545, 732.5};
    for (std::size_t i = 0; i < 12; ++i) {
        const Turtle& t = (*stones->_objects)[i];
        EXPECT_EQ(t->index, static_cast<int>(i / 3));
        EXPECT_EQ(t->get_position().x, ex + columns[i / 3]);
        EXPECT_EQ(t->get_position().y, ROOM_Y - 100 + 100.0 * static_cast<double>(i % 3));
        EXPECT_EQ(t->get_alpha(), 0);
        EXPECT_NE(t->get_text(), std::optional<std::string>("."));  // look mode shows the graphemes
    }
    EXPECT_EQ(right(1), (*stones->_objects)[4]);
    EXPECT_EQ(balloonText(), "....");
    EXPECT_FALSE(stones->_balloonBreaker);  // no split digraph
    EXPECT_TRUE(stones->_meanies->empty());
    // Walked back out and in, it is not laid out twice.
    put(ROOM_X - 400, ROOM_Y);
    put(ROOM_X - 100, ROOM_Y);
    EXPECT_EQ(stones->_objects->size(), 12u);
}

TEST_F(Crossing, IsSpelledByJumpingOnTheRightTurtlesAndAWrongOneSendsTheMonsterBack) {
    mission(R"({"words": ["tap"], "correctgpcs": ["t", "a", "p"],
                "gpcs": ["s", "t", "m",  "a", "i", "o",  "n", "d", "p"]})");
    walkIn();
    EXPECT_TRUE(onto(*stones->_entryPoint, 35));  // walked there, as near as walking comes
    EXPECT_EQ(monster().carrying.get(), stones->_balloon.get());
    EXPECT_FALSE(stones->_balloon->get_detector());
    EXPECT_TRUE(monster().get_drone());
    EXPECT_TRUE(stones->_introHasBeenPlayedForThisInstance);
    for (const Turtle& t : column(1)) EXPECT_EQ(t->get_alpha(), 0);
    EXPECT_TRUE(matchesGolden("stepping_stones.png"));

    // A turtle of a hidden column cannot be chosen; a wrong one of the first sends the monster back.
    tap(right(1));
    EXPECT_FALSE(stones->_jumping);
    jump(right(0), 1);
    EXPECT_TRUE(onto(*right(0)));
    EXPECT_EQ(balloonText(), "t..");
    EXPECT_EQ(wrong(0)->get_alpha(), 0);
    EXPECT_EQ(stones->_lastCorrectStone, right(0));
    jump(wrong(1), 0);
    EXPECT_TRUE(onto(*stones->_entryPoint));
    EXPECT_FALSE(stones->_landingStone);
    EXPECT_EQ(balloonText(), "...");
    for (const Turtle& t : column(1)) EXPECT_EQ(t->get_alpha(), 0);
    for (const Turtle& t : column(0)) EXPECT_EQ(t->get_alpha(), 1);

    // Spelled out: each right landing shows one more GPC; then the far bank completes the room.
    jump(right(0), 1);
    jump(right(1), 2);
    EXPECT_EQ(balloonText(), "ta.");
    // The column to choose from next lies on the screen, framed with her.
    stepper->frames(60);
    for (const Turtle& t : column(2)) {
        qorkit::geom::QORRect r;
        t->getBoundsWorld(r, true);
        qorkit::geom::QORVector2D a, b;
        planet->camera->worldToViewport(qorkit::geom::QORVector2D(r.x, r.y), a);
        planet->camera->worldToViewport(qorkit::geom::QORVector2D(r.x + r.width, r.y + r.height), b);
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= planet->camera->viewportWidth && b.y <= planet->camera->viewportHeight)
            << "a turtle at (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ")";
    }
    tap(right(2));
    ASSERT_TRUE(runUntil([&] { return stones->get_complete(); }, 30));
    EXPECT_TRUE(onto(*stones->_exitPoint));
    EXPECT_FALSE(stones->_objects);
    EXPECT_FALSE(monster().get_drone());
    EXPECT_EQ(monster().carrying.get(), nullptr);
    EXPECT_TRUE(room->_doors[0]->open);
    stepper->frames(30);
    for (const auto& o : *planet->objects) EXPECT_FALSE(dynamic_cast<kqcore::objects::TreasureChest*>(o.get()));
}

TEST_F(Crossing, InSoundModeTheTurtlesSpeakAndOnATouchDeviceTheSecondTouchJumps) {
    ASSERT_TRUE(qorkit::input::QORInput::get_isTouch()) << "the test's pointer stands for a finger";
    mission(R"({"words": ["tap"], "correctgpcs": ["t", "a", "p"], "look_or_sound": "sound",
                "gpcs": ["s", "t", "m",  "a", "i", "o",  "n", "d", "p"]})");
    walkIn();
    EXPECT_EQ(balloonText(), "tap");
    for (const Turtle& t : *stones->_objects) EXPECT_EQ(t->get_text(), std::optional<std::string>("."));
    // The first touch on a turtle of the first column selects and lights it; the second jumps.
    tap(right(0));
    EXPECT_FALSE(stones->_jumping);
    EXPECT_EQ(stones->_mouseOver, right(0));
    EXPECT_EQ(right(0)->backgroundState, 1);
    jump(right(0), 1);
    EXPECT_EQ(balloonText(), "tap");  // landings leave the shown word alone
    // A, then B, then A: each touch on another turtle selects and lights it and jumps nowhere.
    const Turtle a = wrong(1), b = right(1);
    for (const Turtle& t : {a, b, a}) {
        tap(t);
        EXPECT_FALSE(stones->_jumping);
        EXPECT_EQ(stones->_mouseOver, t);
        EXPECT_EQ(t->backgroundState, 1);
        EXPECT_EQ((t == a ? b : a)->backgroundState, 0);
    }
    tap(a);  // the second touch on the selected turtle jumps
    EXPECT_TRUE(stones->_jumping);
    ASSERT_TRUE(runUntil([&] { return choosable(0) && !stones->_landingStone; }, 60));
    EXPECT_TRUE(onto(*stones->_entryPoint));
    EXPECT_EQ(balloonText(), "tap");
}

TEST_F(Crossing, AMeanieKnocksTheMonsterBackOnlyOnceThereIsARightTurtleToFallBackTo) {
    mission(R"({"words": ["tap"], "correctgpcs": ["t", "a", "p"], "meanies": 2,
                "gpcs": ["s", "t", "m",  "a", "i", "o",  "n", "d", "p"]})");
    put(ROOM_X - 100, ROOM_Y);
    ASSERT_EQ(stones->_meanies->size(), 2u);
    for (const auto& m : *stones->_meanies) {
        EXPECT_TRUE(std::isfinite(m->get_position().x) && std::isfinite(m->get_position().y));
        EXPECT_EQ(m->get_alpha(), 0);
    }
    put(ROOM_X + 300, ROOM_Y);
    ASSERT_TRUE(runUntil([&] { return choosable(0); }, 60));
    // Out of their cycles, so only the test moves them.
    for (const auto& m : *stones->_meanies) {
        m->stopScript(stones->_meanieScript.get());
        planet->tween->removeTweensForObject(&m->get_position());
        planet->tween->removeTweensForObject(m.get());
        m->setPosition(-5000, 0);
    }
    const Ref<kqcore::world::WorldObject> meanie = stones->_meanies->front();
    auto inTheWay = [&] { meanie->setPosition(monster().get_position().x + 20, monster().get_position().y); };

    // No right turtle yet: the meanie passes.
    tap(right(0));
    inTheWay();
    stepper->frames(2);
    EXPECT_FALSE(stones->_recentlyHitMeanie);
    ASSERT_TRUE(runUntil([&] { return choosable(1); }, 30));
    EXPECT_TRUE(onto(*right(0)));
    // Their cycle now starts below the middle of the next gap.
    for (const auto& m : *stones->_meanies) {
        const auto reset = m->get_metadata().get("resetPosition").asRef<qorkit::geom::QORVector2D>();
        EXPECT_EQ(reset->x, right(0)->get_position().x + stones->_spacing * 0.5);
        EXPECT_EQ(reset->y, right(0)->get_position().y + 300);
    }

    // In the way of the next jump: back onto the right turtle, with the narration.
    tap(right(1));
    stepper->frames(10);
    inTheWay();
    stepper->frames(2);
    EXPECT_TRUE(stones->_recentlyHitMeanie);
    EXPECT_EQ(stones->_landingStone, right(0));
    ASSERT_TRUE(runUntil([&] { return !stones->_jumping; }, 5));
    EXPECT_TRUE(onto(*right(0)));
    ASSERT_TRUE(runUntil([&] { return !stones->_recentlyHitMeanie && choosable(1); }, 30));
    // A meanie to the left of the monster never hits it.
    meanie->setPosition(-5000, 0);
    tap(right(1));
    stepper->frames(10);
    meanie->setPosition(monster().get_position().x - 20, monster().get_position().y);
    stepper->frames(2);
    EXPECT_FALSE(stones->_recentlyHitMeanie);
}

TEST_F(Crossing, ARecordWithNothingToSpellIsSkipped) {
    const char* records[] = {
        R"({"words": ["tap"], "gpcs": ["s", "t", "m"]})",                  // no correct GPCs
        R"({"correctgpcs": ["t", "a", "p"], "gpcs": ["s", "t", "m"]})",    // no word
        R"({})",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        if (room) room->kill();
        mission(record);
        put(ROOM_X - 100, ROOM_Y);
        EXPECT_TRUE(stones->get_complete());
        EXPECT_FALSE(stones->_objects);
        EXPECT_FALSE(stones->_balloon);
        EXPECT_TRUE(room->_doors[0]->open);
        put(ROOM_X + 300, ROOM_Y);
        stepper->frames(5);
        put(ROOM_X - 400, ROOM_Y);
    }
}

TEST_F(Crossing, AWordWithASplitDigraphIsBrokenUpAtTheFarBank) {
    mission(R"({"words": ["cake"], "correctgpcs": ["c", "a_e", "k"],
                "gpcs": ["c", "s", "t",  "i", "a_e", "o",  "n", "k", "p"]})");
    walkIn();
    ASSERT_TRUE(stones->_balloonBreaker);
    EXPECT_EQ(stones->_balloonBreaker->get_alpha(), 0);
    jump(right(0), 1);
    jump(right(1), 2);
    tap(right(2));
    ASSERT_TRUE(runUntil([&] { return stones->_balloonBreaker->get_alpha() == 1; }, 10));
    EXPECT_FALSE(stones->get_complete());
    ASSERT_TRUE(runUntil([&] { return stones->get_complete(); }, 20));
}

}  // namespace
